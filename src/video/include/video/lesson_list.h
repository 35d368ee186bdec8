#pragma once
// The lesson list: the lessons of one chapter (or all) with how far each was
// watched, from which the learner starts the lesson player at a chosen
// section. The page is generated as .video.htm in the skin folder, in the
// list pages' skeleton.
//
// Three steps, kept apart: which lessons are listed (IsLessonListed), the
// page's bytes (LessonListPageBytes), and the pane that gathers the rows,
// writes the file and shows it (CVideoDlg).

#include <string>
#include <vector>

#include "pages/page_text.h"
#include "platform/htmldialog.h"

class CVideo;

namespace video {

inline constexpr char kLessonListFile[] = ".video.htm";
// Every generated page reports a file it cannot write with the same text.
using pages::kPageFailedText;
inline constexpr char kEmptyPlayListText[] = "播放列表为空，请重新选择！";

// chapter 0 lists every lesson.
bool IsLessonListed(const CVideo& lesson, int chapter);
// The part of a file name between its first and its last "."; "" when the
// name holds fewer than two.
std::string LessonNumber(const std::string& fileName);
// The section a start begins with: a non-empty field replaces the number
// remembered from the last start (its leading digits, 0 without any); a
// number outside 1..count starts at 1.
int StartSection(const std::string& seq, int& remembered, int count);

struct LessonRow {
    std::string number;
    std::string desc;
    int length = 0;  // seconds
    int endPos = 0;  // seconds reached
    int status = 0;  // 0 not watched, 1 to the end, any other in part
};

struct LessonListPage {
    bool lowWindow = false;  // the main window's 600-pixel layout
    std::vector<LessonRow> rows;
};

// The file's bytes (GBK, each CR LF of a piece written as CR CR LF).
std::string LessonListPageBytes(const LessonListPage& page);

}  // namespace video

namespace pages {
class ShellHost;
}
namespace video {
class LessonHost;
}

class CVideoDlg : public CDHtmlDialog {
public:
    // The shell and the lesson host it works with (either may be null).
    explicit CVideoDlg(pages::ShellHost* shell = nullptr, video::LessonHost* lessons = nullptr);
    ~CVideoDlg() override;

    BOOL OnInitDialog() override;

    // Rewrites and shows the page for a chapter (0: all); -1 when the file
    // cannot be created (the pane keeps its page).
    int BuildPage(int nChapter);
    void OnBtnStart();
    void OnBtnHelp();

    int m_nStart = 0;      // start section taken at the last start
    int m_nChapter = 0;    // chapter listed; 0: all
    std::string m_strSeq;  // page field "seq"

private:
    pages::ShellHost* m_pShell;
    video::LessonHost* m_pLessons;
};
