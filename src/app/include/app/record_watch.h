#pragma once
// Tells the learner when the study records cannot be stored for now: another
// program keeps the record file locked for longer than a statement waits, or
// the disk is full. The connection's writer keeps those writes and stores
// them once it can; the learner hears of it once until then. Damage a
// statement meets in the file while the program runs is told once, as at
// start-up: the study state then goes to the status files.

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/window.h"

// Posted by the connection's writer: wParam a plat::WriteHold.
inline constexpr UINT WM_RECORDS_HELD = WM_USER + 110;

namespace app {

inline constexpr char kRecordsNotSavedText[] =
    "学习记录暂时无法保存：记录文件正被其他程序占用，或磁盘已满。程序会在可以写入时自动补存。";

// At the end, when what is still waiting can be neither stored nor kept for
// the next start (the disk is full).
inline constexpr char kRecordsLostAtEndText[] =
    "磁盘已满，本次尚未保存的学习记录（练习、考试成绩和学习进度）无法保存。\n"
    "请腾出磁盘空间后点击“重试”；点击“取消”将退出程序，这些记录将丢失。";

class RecordWatch {
public:
    // Asks the learner at the end whether to wait for space and try again.
    static bool AskToTryAgainAtEnd();

    RecordWatch() = default;
    ~RecordWatch() { Stop(); }
    RecordWatch(const RecordWatch&) = delete;
    RecordWatch& operator=(const RecordWatch&) = delete;

    // Hears the program's connection from now on, reporting to `owner`.
    void Start(CWnd& owner);
    void Stop();
    // Handles WM_RECORDS_HELD; false for any other message.
    bool OnMessage(UINT message, WPARAM wParam);

private:
    void Tell();

    plat::TimerId m_lockTimer = 0;
    bool m_bTold = false;
    bool m_bToldDamaged = false;
};

}  // namespace app
