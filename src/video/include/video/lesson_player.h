#pragma once
// The lesson player: plays the lessons the lesson list hands it, one section
// at a time, in a media graph whose video lies over the left 800 x 600 of the
// pane. A progress tick every 100 ms follows the position; the learner can
// play, pause, stop, seek, change the volume and move to the previous, the
// next or a numbered section. Every watching span is recorded (a tb_op_video
// row) and the lesson's study state follows the position (saved with
// tb_st_video at each section change, at the return and at exit).
//
// The window (its skin, picture buttons, labels and fields) is built in
// lesson_player_window.cpp; the playback logic is here.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/media.h"
#include "platform/window.h"
#include "simkit/controls_ex.h"

class CVideo;
class CButtonST;

inline constexpr UINT WM_GRAPHNOTIFY = WM_APP + 2001;
inline constexpr UINT IDT_VIDEO_PROGRESS = 1234;

// The state of a drag of the position slider, between its first step and its
// end: whether the next step is the first, and the graph state found then.
extern BOOL g_bSeekArmed;
extern int g_nSeekSavedState;

namespace video {

inline constexpr char kPlayFailedText[] = "播放失败，请与技术支持人员联系";
inline constexpr char kMissingFileSuffix[] = " 不存在，无法播放！";
inline constexpr char kPlayedToEndFormat[] = "文件%s播放完毕！";
inline constexpr char kFirstSectionText[] = "已到第一节!";
inline constexpr char kLastSectionText[] = "已到最后一节!";
inline constexpr char kImportantCaption[] = "重要提示";
inline constexpr char kNotAnIntegerText[] = "请输入一个整数。";
inline constexpr char kPositionFormat[] = "正在播放 %02d:%02d/%02d:%02d";

// Slider positions 0..100 to hundredths of a decibel. Not monotonic.
inline constexpr int kVolumeLevels = 101;
extern const std::array<long, kVolumeLevels> kVolumeTable;
// The slider position that shows a graph's volume: the first level at or
// above it; kVolumeLevels when none is.
int VolumeSliderPos(long volume);
// The level the volume slider sets for a position (clamped to 0..99).
long VolumeAtSliderPos(int pos);

// A lesson counts as watched to the end within this many seconds of it.
inline constexpr int kEndToleranceSeconds = 3;
// Control ids of the player's window.
inline constexpr UINT IDC_SEEK = 1078;
inline constexpr UINT IDC_VOLUME = 1079;
inline constexpr UINT IDC_POSITION = 1148;
inline constexpr UINT IDC_TITLE = 1150;
inline constexpr UINT IDC_AUTONEXT = 1152;
inline constexpr UINT IDC_CURSECTION = 1155;
inline constexpr UINT IDC_SECTIONCOUNT = 1146;
inline constexpr UINT IDC_GOTOSECTION = 1159;
inline constexpr UINT IDC_VIDEO_HOST = 0xE909;

// Puts the drag state back to its start (tests).
void ResetSeekState();

}  // namespace video

namespace pages {
class ShellHost;
}
namespace video {
class LessonHost;
}

class CVideoPlayDlg : public CDialog {
public:
    // The shell whose play mode it plays in on the 600-high window, and the
    // lesson host its return button goes back through (either may be null).
    explicit CVideoPlayDlg(pages::ShellHost* shell = nullptr, video::LessonHost* lessons = nullptr);
    ~CVideoPlayDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void ClearLessons() { m_arrPlayList.clear(); }
    void AddLesson(CVideo* lesson) { m_arrPlayList.push_back(lesson); }
    // Records the lesson left, makes section n current and plays it; the
    // callers keep n within 1..number of sections.
    void PlaySection(int n);
    // Builds the graph for a file of dat\video and starts it; 1 on the
    // failures the caller reports, else 0.
    int PlayFile(const std::string& strFile);
    void ReleaseGraph();
    void RunGraph();
    void PauseGraph();
    void StopGraph();
    void UpdateProgress();
    void ShowPosition(std::int64_t position);

    void OnPrevSection();
    void OnNextSection();
    void OnGotoSection();
    void OnPlay();
    void OnPause();
    void StopLesson();
    void OnReturn();
    void OnGraphNotify();

    // The window's controls and their members (the framework's data exchange):
    // false after "请输入一个整数。" when a field does not hold an integer.
    bool ReadControls();
    void WriteControls();

    CSliderCtrl m_sliderVolume;
    CSliderCtrl m_sliderSeek;
    CStaticTrans m_stcPosition;
    CStaticTrans m_stcTitle;
    int m_nCurSection = 1;
    int m_nSectionCount = 0;
    int m_nGotoSection = 1;
    CButtonST* m_pBtnPrevSec = nullptr;
    CButtonST* m_pBtnNextSec = nullptr;
    CButtonST* m_pBtnTurn = nullptr;
    CButtonST* m_pBtnReturn = nullptr;
    CButtonST* m_pBtnPlay = nullptr;
    CButtonST* m_pBtnPause = nullptr;
    CButtonST* m_pBtnStop = nullptr;
    BOOL m_bPlaying = FALSE;
    BOOL m_bLoaded = FALSE;
    BOOL m_bAutoNext = FALSE;
    UINT_PTR m_nTimer = 0;
    CVideo* m_pCurLesson = nullptr;
    std::vector<CVideo*> m_arrPlayList;          // section n is element n-1 (not owned)
    CWnd* m_pPlayer = nullptr;                   // hosts the video
    std::unique_ptr<plat::MediaGraph> m_pGraph;  // of the current file
    std::int64_t m_llDuration = 0;               // 100-nanosecond units
    HBITMAP m_bmpBack = nullptr;
    int m_nGraphState = plat::kGraphStopped;  // as the player last set it

    // The window's fields and check box.
    CEdit m_edCurSection;
    CEdit m_edSectionCount;
    CEdit m_edGotoSection;
    CButton m_chkAutoNext;

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnDestroy() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The window (lesson_player_window.cpp).
    void BuildWindow();
    void FreeWindow();
    // The watching-span row of the current lesson, then its span cleared.
    void WriteSpanRow();
    // The graph broke off while playing: the end of what can be played.
    void OnGraphFailed();

    pages::ShellHost* m_pShell;
    video::LessonHost* m_pLessons;
    std::vector<HBITMAP> m_buttonPictures;  // owned; the buttons only show them
    CFont m_fontTitle;
    CFont m_fontPosition;
    CBrush m_brPanel;
};
