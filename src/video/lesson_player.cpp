/*
 * Plays lesson files section by section and records how far and how long each was watched.
 * PlaySection closes the watching span of the lesson being left, picks the new one and calls
 * PlayFile, which builds a media graph and starts the progress timer. Ticks go through
 * UpdateProgress, which writes position, status and end time into the current lesson. Graph events
 * arrive as WM_GRAPHNOTIFY and lead to the next section, a stop or the failure path. m_nGraphState
 * is the player's own record of the graph, and m_bPlaying decides whether ticks count. A span is
 * open while the lesson's m_tStart is not 0.
 */
#include "video/lesson_player.h"

#include "data/app_identity.h"
#include "data/globals.h"
#include "data/record_writes.h"
#include "data/records.h"
#include "pages/shell.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "video/lesson_host.h"
#include "video/lesson_list.h"

BOOL g_bSeekArmed = TRUE;
int g_nSeekSavedState = 0;

namespace video {
namespace {

constexpr UINT kProgressMs = 100;
constexpr int kSeekStateWaitMs = 10;
constexpr int kStopStateWaitMs = 500;
constexpr int kSecondsPerMinute = 60;
constexpr int kPercent = 100;
constexpr long kLastVolumeIndex = 99;     // 99 and 100 both give full volume
constexpr UINT kNcPaintMessage = 0x0085;  // the frame repaints (a child pane has none)

// The framework's reading of an integer field: blanks around an optional
// sign and digits, nothing else.
bool ParseInteger(const std::string& text, int* value) {
    const std::string trimmed = plat::Trim(text);
    std::size_t i = 0;
    if (i < trimmed.size() && (trimmed[i] == '-' || trimmed[i] == '+')) ++i;
    // Blank text and a lone sign are refused here, as "1.5" and "1 2" are by the loop below. On a
    // refusal *value keeps what it had.
    if (i == trimmed.size()) return false;
    for (std::size_t j = i; j < trimmed.size(); ++j) {
        if (trimmed[j] < '0' || trimmed[j] > '9') return false;
    }
    *value = plat::ToInt(trimmed);
    return true;
}

int StatusAt(int endPos, int length) {
    // With a length of 600 seconds, 597 and later give 1 and 596 gives -1. It does not return 0,
    // the list's mark for a lesson not watched.
    return endPos >= length - kEndToleranceSeconds ? 1 : -1;
}

}  // namespace

const std::array<long, kVolumeLevels> kVolumeTable = {
    -10000, -6418, -6147, -6000, -5892, -4826, -4647, -4540, -4477, -4162, -3876, -3614, -3500,
    -3492,  -3374, -3261, -3100, -3153, -3048, -2947, -2849, -2755, -2700, -2663, -2575, -2520,
    -2489,  -2406, -2325, -2280, -2246, -2170, -2095, -2050, -2023, -1952, -1900, -1884, -1834,
    -1820,  -1800, -1780, -1757, -1695, -1636, -1579, -1521, -1500, -1464, -1436, -1420, -1408,
    -1353,  -1299, -1246, -1195, -1144, -1096, -1060, -1049, -1020, -1003, -957,  -912,  -868,
    -800,   -774,  -784,  -760,  -744,  -705,  -667,  -630,  -610,  -594,  -570,  -558,  -525,
    -493,   -462,  -432,  -403,  -375,  -348,  -322,  -297,  -285,  -273,  -250,  -228,  -207,
    -187,   -176,  -168,  -150,  -102,  -75,   -19,   -10,   0,     0};

int VolumeSliderPos(long volume) {
    // The table dips in places, so it has to be searched from the front and not by halving.
    // Position 17 sets -3153, which reads back as 16, because the -3100 there is already above it.
    // Volume 0 gives 99.
    for (int i = 0; i < kVolumeLevels; ++i) {
        if (kVolumeTable[i] >= volume) return i;
    }
    return kVolumeLevels;
}

long VolumeAtSliderPos(int pos) {
    // Position 100 is read as 99, which holds the same level, and a negative position as 0.
    return kVolumeTable[std::clamp<long>(pos, 0, kLastVolumeIndex)];
}

void ResetSeekState() {
    g_bSeekArmed = TRUE;
    g_nSeekSavedState = 0;
}

}  // namespace video

CVideoPlayDlg::CVideoPlayDlg(pages::ShellHost* shell, video::LessonHost* lessons)
    : CDialog(video::IDD_VIDEO_PLAY, nullptr), m_pShell(shell), m_pLessons(lessons) {}

CVideoPlayDlg::~CVideoPlayDlg() {
    // Destroyed here, while the object is still a CVideoPlayDlg, so that this class's OnDestroy
    // runs; from a base destructor the call would not reach it. FreeWindow comes after, when the
    // buttons no longer show the pictures.
    if (m_hWnd) DestroyWindow();
    FreeWindow();
}

void CVideoPlayDlg::OnDestroy() {
    KillTimer(IDT_VIDEO_PROGRESS);
    // The graph is let go before the base handler runs, while it can still be detached from its
    // windows.
    ReleaseGraph();
    CDialog::OnDestroy();
}

// ---- data exchange ----------------------------------------------------------------

bool CVideoPlayDlg::ReadControls() {
    // Without a window there is nothing to read: the members stand as they are, and callers may go
    // on.
    if (!m_hWnd) return true;
    const struct {
        CEdit* edit;
        int* member;
    } fields[] = {{&m_edCurSection, &m_nCurSection},
                  {&m_edSectionCount, &m_nSectionCount},
                  {&m_edGotoSection, &m_nGotoSection}};
    // Fields are stored one by one, so a bad one leaves those before it already taken over, and
    // those after it and the check box unread.
    for (const auto& field : fields) {
        if (!video::ParseInteger(field.edit->GetWindowText(), field.member)) {
            AfxMessageBox(video::kNotAnIntegerText, MB_OK);
            field.edit->SetFocus();
            return false;
        }
    }
    m_bAutoNext = m_chkAutoNext.GetCheck() == BST_CHECKED;
    return true;
}

void CVideoPlayDlg::WriteControls() {
    if (!m_hWnd) return;
    m_edCurSection.SetWindowText(plat::Format("%d", m_nCurSection));
    m_edSectionCount.SetWindowText(plat::Format("%d", m_nSectionCount));
    m_edGotoSection.SetWindowText(plat::Format("%d", m_nGotoSection));
    m_chkAutoNext.SetCheck(m_bAutoNext ? BST_CHECKED : BST_UNCHECKED);
}

// ---- sections and files -------------------------------------------------------------

void CVideoPlayDlg::WriteSpanRow() {
    // The caller makes sure that there is a current lesson.
    CVideo* lesson = m_pCurLesson;
    const AppIdentity* app = AppIdentity::Current();
    const std::string start = Globals::DateTimeText(lesson->m_tStart);
    Globals::ExecuteSQL(record_writes::kInsertOpVideo,
                        app ? app->m_strUserId : std::string("default"),
                        app ? app->m_strSessionId : std::string(), "video" + start, lesson->m_nKmId,
                        lesson->m_nZjId, lesson->m_nZsdId, lesson->m_strFileName,
                        lesson->m_nStartPos, lesson->m_nEndPos, start,
                        Globals::DateTimeText(lesson->m_tEnd), 1, lesson->m_nStatus, "play video");
    // Clearing both times marks the span as written, so a section change after a stop does not
    // write it a second time.
    lesson->m_tStart = 0;
    lesson->m_tEnd = 0;
}

void CVideoPlayDlg::PlaySection(int n) {
    Globals::saveVideoStatus();
    // The old lesson's span is written before m_pCurLesson moves on, since WriteSpanRow works on
    // the current lesson.
    if (m_pCurLesson && m_pCurLesson->m_tStart > 0 && m_pCurLesson->m_tEnd > 0) WriteSpanRow();
    // Takes over the check box and the go-to field before WriteControls overwrites them. The
    // result can be ignored, because the section and the count are set right below.
    ReadControls();
    m_nCurSection = n;
    m_nSectionCount = static_cast<int>(m_arrPlayList.size());
    WriteControls();
    m_pCurLesson = m_arrPlayList[static_cast<std::size_t>(n - 1)];
    if (m_hWnd) m_stcTitle.SetWindowText(m_pCurLesson->m_strDesc);
    // A missing file brings two messages, the one with its path from PlayFile and then this one.
    // PlayFile left the previous section's graph in place in that case, and StopLesson stops it.
    if (PlayFile(m_pCurLesson->m_strFileName) == 1) {
        AfxMessageBox(video::kPlayFailedText, MB_OK);
        StopLesson();
    }
}

int CVideoPlayDlg::PlayFile(const std::string& strFile) {
    if (strFile.empty()) return 1;
    const std::string path = g_strAppDir + "\\dat\\video\\" + strFile;
    if (!plat::FileExists(path)) {
        AfxMessageBox(path + video::kMissingFileSuffix, MB_OK);
        return 1;
    }
    m_pCurLesson->m_tStart = plat::Clock::NowSeconds();
    // The old graph gives up the player window and the notifications before the new one takes
    // them.
    ReleaseGraph();
    m_pGraph = plat::CreateMediaGraph();
    if (!m_pGraph->RenderFile(path)) {
        // A file the media engine cannot play is reported like a missing one,
        // and leaves no graph and no watching span behind.
        m_pGraph.reset();
        m_pCurLesson->m_tStart = 0;
        return 1;
    }
    // Set before Run, so that events from the very start of playback have a window to go to.
    if (!m_pGraph->SetNotifyWindow(m_hWnd, WM_GRAPHNOTIFY)) return 0;
    if (!m_pGraph->SetOwner(m_pPlayer)) return 0;
    if (m_pPlayer) {
        m_pPlayer->ShowWindow(SW_SHOWNORMAL);
        m_pPlayer->UpdateWindow();
        m_pPlayer->SetFocus();
    }
    if (!m_pGraph->Run()) return 0;
    if (m_pPlayer) m_pPlayer->SetFocus();
    m_pGraph->SetVisible(true);
    const CRect host = m_pPlayer ? m_pPlayer->GetClientRect() : CRect();
    if (!m_pGraph->SetWindowPosition(host)) return 1;
    if (m_pPlayer) m_pPlayer->ShowWindow(SW_SHOW);
    if (m_hWnd) {
        UpdateWindow();
        Invalidate(TRUE);
    }
    // Zeroed first, so that a failed query leaves 0, which UpdateProgress checks before it
    // divides.
    m_llDuration = 0;
    m_pGraph->GetDuration(&m_llDuration);
    // Has to be set before UpdateProgress, which compares the position with it. In units of 100
    // nanoseconds, 1,250,000,000 make 125 seconds.
    m_pCurLesson->m_nLength = static_cast<int>(m_llDuration / plat::kMediaUnitsPerSecond);
    long volume = 0;
    // An unknown volume counts as 0, the full level, and puts the slider at 99.
    if (!m_pGraph->GetVolume(&volume)) volume = 0;
    if (m_hWnd) m_sliderVolume.SetPos(video::VolumeSliderPos(volume));
    UpdateProgress();
    // Run was called on the graph directly and not through RunGraph, so the record is set by hand.
    // Left at stopped, it would make PauseGraph and StopGraph do nothing.
    m_nGraphState = plat::kGraphRunning;
    m_bLoaded = TRUE;
    m_bPlaying = TRUE;
    m_nTimer = SetTimer(IDT_VIDEO_PROGRESS, video::kProgressMs);
    if (m_pPlayer) {
        m_pPlayer->ShowWindow(SW_SHOW);
        m_pPlayer->SetFocus();
    }
    return 0;
}

// ---- the graph ------------------------------------------------------------------------

void CVideoPlayDlg::ReleaseGraph() {
    if (!m_pGraph) return;
    // Stopped, silenced and detached from its host window before it is destroyed, so that nothing
    // of it stays tied to the window.
    StopGraph();
    m_pGraph->SetNotifyWindow(0, 0);
    m_pGraph->SetVisible(false);
    m_pGraph->SetOwner(nullptr);
    m_pGraph.reset();
}

void CVideoPlayDlg::RunGraph() {
    // The record changes only when the graph accepts the call, here as in PauseGraph and
    // StopGraph.
    if (m_pGraph && m_pGraph->Run()) m_nGraphState = plat::kGraphRunning;
}

void CVideoPlayDlg::PauseGraph() {
    // Only a running graph is paused, so pausing a stopped lesson leaves it stopped.
    if (m_nGraphState != plat::kGraphRunning || !m_pGraph) return;
    if (m_pGraph->Pause()) m_nGraphState = plat::kGraphPaused;
}

void CVideoPlayDlg::StopGraph() {
    if (m_nGraphState == plat::kGraphStopped || !m_pGraph) return;
    if (m_pGraph->Stop()) m_nGraphState = plat::kGraphStopped;
}

// ---- progress ---------------------------------------------------------------------------

void CVideoPlayDlg::OnTimer(UINT_PTR nIDEvent) {
    // OnPause leaves the timer running; m_bPlaying is what keeps its ticks from touching the
    // lesson.
    if (nIDEvent == IDT_VIDEO_PROGRESS && m_bLoaded && m_bPlaying) UpdateProgress();
    CDialog::OnTimer(nIDEvent);
}

void CVideoPlayDlg::UpdateProgress() {
    std::int64_t p = 0;
    if (!m_pGraph || !m_pGraph->GetCurrentPosition(&p) || !m_pCurLesson) return;
    CVideo* lesson = m_pCurLesson;
    // The position is followed in both directions: seeking back lowers it and can turn a lesson
    // watched to the end into one watched in part.
    lesson->m_nEndPos = static_cast<int>(p / plat::kMediaUnitsPerSecond);
    lesson->m_nStatus = video::StatusAt(lesson->m_nEndPos, lesson->m_nLength);
    lesson->m_bDirty = TRUE;
    if (m_hWnd) {
        // Multiplied before dividing, as whole numbers would otherwise give 0 nearly throughout:
        // 150,000,000 of 600,000,000 units, 15 seconds of 60, give 25.
        m_sliderSeek.SetPos(
            m_llDuration == 0 ? 0 : static_cast<int>(p * video::kPercent / m_llDuration));
    }
    ShowPosition(p);
    // Each tick moves the end of the span along, so a section change in the middle of playing
    // finds both times set and can write the row.
    lesson->m_tEnd = plat::Clock::NowSeconds();
}

void CVideoPlayDlg::ShowPosition(std::int64_t position) {
    // Position 0 means "ask the graph"; if that fails, the label keeps its text. At 75 seconds of
    // 600 it reads 01:15/10:00.
    if (position == 0 && (!m_pGraph || !m_pGraph->GetCurrentPosition(&position))) return;
    const int at = static_cast<int>(position / plat::kMediaUnitsPerSecond);
    const int of = static_cast<int>(m_llDuration / plat::kMediaUnitsPerSecond);
    const std::string text = plat::Format(
        video::kPositionFormat, at / video::kSecondsPerMinute, at % video::kSecondsPerMinute,
        of / video::kSecondsPerMinute, of % video::kSecondsPerMinute);
    // Ticks come ten times a second but the text changes once, so the label is set only when it
    // differs.
    if (m_hWnd && m_stcPosition.GetWindowText() != text) m_stcPosition.SetWindowText(text);
}

// ---- buttons -------------------------------------------------------------------------------

void CVideoPlayDlg::OnPlay() {
    if (m_nTimer != 0) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    m_nTimer = SetTimer(IDT_VIDEO_PROGRESS, video::kProgressMs);
    if (m_pCurLesson) m_pCurLesson->m_tStart = plat::Clock::NowSeconds();
    RunGraph();
    m_bPlaying = TRUE;
}

void CVideoPlayDlg::OnPause() {
    // Stamps the end of the span without writing a row; that is left to PlaySection or StopLesson.
    if (m_pCurLesson) m_pCurLesson->m_tEnd = plat::Clock::NowSeconds();
    PauseGraph();
    m_bPlaying = FALSE;
}

void CVideoPlayDlg::StopLesson() {
    // No tick may follow the rewind below, or it would record position 0 as the point the lesson
    // reached.
    KillTimer(IDT_VIDEO_PROGRESS);
    StopGraph();
    if (m_pGraph) {
        int state = 0;
        // Gives the graph up to 500 ms to finish stopping before it is moved. The graph is kept
        // and rewound, so OnPlay can start the same file from its beginning.
        m_pGraph->GetState(video::kStopStateWaitMs, &state);
        m_pGraph->SetPosition(0);
        m_pGraph->Stop();
    }
    m_bPlaying = FALSE;
    CVideo* lesson = m_pCurLesson;
    if (!lesson) return;
    lesson->m_tEnd = plat::Clock::NowSeconds();
    // A start of 0 means no open span; subtracting it would add the whole clock reading to the
    // time used.
    if (lesson->m_tStart != 0) {
        lesson->m_nTimeUsed += static_cast<int>(lesson->m_tEnd - lesson->m_tStart);
    }
    // Comes after the sum above, because WriteSpanRow clears both times.
    if (lesson->m_tStart > 0 && lesson->m_tEnd > 0) WriteSpanRow();
}

void CVideoPlayDlg::OnPrevSection() {
    if (m_nCurSection > 1) {
        PlaySection(m_nCurSection - 1);
    } else {
        MessageBox(this, video::kFirstSectionText, video::kImportantCaption, MB_ICONINFORMATION);
    }
}

void CVideoPlayDlg::OnNextSection() {
    if (m_nCurSection < static_cast<int>(m_arrPlayList.size())) {
        PlaySection(m_nCurSection + 1);
    } else {
        MessageBox(this, video::kLastSectionText, video::kImportantCaption, MB_ICONINFORMATION);
    }
}

void CVideoPlayDlg::OnGotoSection() {
    // A field that is not a number was reported by the reading: nothing is
    // gone to (the section read last would start over, and the message show twice).
    if (!ReadControls()) return;
    // A number outside the list is passed over without a message. PlaySection uses it as an index,
    // so it must not get through.
    if (m_nGotoSection < 1 || m_nGotoSection > static_cast<int>(m_arrPlayList.size())) return;
    PlaySection(m_nGotoSection);
    WriteControls();
}

void CVideoPlayDlg::OnReturn() {
    Globals::saveVideoStatus();
    StopLesson();
    // The counterpart of EnterPlayMode in CVideoDlg::OnBtnStart, under the same test.
    if (pages::LowWindow(m_pShell)) m_pShell->LeavePlayMode();
    if (m_pLessons) {
        // Rebuilt after the lesson has stopped, so the page shows the state and time it just
        // reached, for the chapter listed before.
        if (CVideoDlg* list = m_pLessons->GetLessonList()) list->BuildPage(list->m_nChapter);
        m_pLessons->OpenLessonList();
    }
    if (m_hWnd) SendMessage(video::kNcPaintMessage, 0, 0);
}

// ---- sliders and graph events -----------------------------------------------------------------

void CVideoPlayDlg::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    if (pScrollBar == &m_sliderSeek) {
        const int pos = m_sliderSeek.GetPos();
        if (!m_pGraph) return;
        // The first step of a drag notes the graph's state and then pauses it; asked after the
        // pause, the state would be lost. Later steps only move the position. m_nGraphState is
        // left alone, since the end of the drag puts the graph back.
        if (g_bSeekArmed) {
            m_pGraph->GetState(video::kSeekStateWaitMs, &g_nSeekSavedState);
            g_bSeekArmed = FALSE;
            m_pGraph->Pause();
        }
        // Position 25 of a 600,000,000 unit file gives 150,000,000, which is 15 seconds.
        const std::int64_t t = m_llDuration * pos / video::kPercent;
        m_pGraph->SetPosition(t);
        if (nSBCode == TB_ENDTRACK) {
            // A graph that was paused before the drag matches neither case and simply stays
            // paused.
            if (g_nSeekSavedState == plat::kGraphStopped) {
                m_pGraph->Stop();
            } else if (g_nSeekSavedState == plat::kGraphRunning) {
                m_pGraph->Run();
            }
            g_bSeekArmed = TRUE;
        }
        ShowPosition(t);
    } else if (pScrollBar == &m_sliderVolume) {
        if (!m_pGraph) return;
        m_pGraph->PutVolume(video::VolumeAtSliderPos(m_sliderVolume.GetPos()));
    }
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CVideoPlayDlg::OnGraphNotify() {
    long code = 0;
    // One message may stand for several events, so the queue is emptied. The graph is tested on
    // each pass because handling an event can replace it with the next section's.
    while (m_pGraph && m_pGraph->GetEvent(&code)) {
        if (code == plat::kEventFailed) {
            OnGraphFailed();
            return;
        }
        if (code != plat::kEventComplete) continue;
        StopGraph();
        // Brings in the auto-next box as it is now. If a field is not a number, the box keeps its
        // last read value.
        ReadControls();
        CVideo* lesson = m_pCurLesson;
        if (lesson) {
            // The last tick may have fallen short of the end, so the position is set to the full
            // length, which also makes the status 1.
            lesson->m_nEndPos = lesson->m_nLength;
            lesson->m_nStatus = video::StatusAt(lesson->m_nEndPos, lesson->m_nLength);
            lesson->m_bDirty = TRUE;
        }
        // The lesson is over: ticks that come while the message below shows
        // must not read the position again.
        m_bPlaying = FALSE;
        if (m_bAutoNext) {
            OnNextSection();
        } else {
            AfxMessageBox(plat::Format(video::kPlayedToEndFormat,
                                       lesson ? lesson->m_strFileName.c_str() : ""),
                          MB_OK);
            StopLesson();
        }
    }
}

// A graph that breaks off while playing never plays again: the lesson stops
// where it got to, with its watching span recorded as at a stop, the graph
// goes (the next section builds its own), and only then is the learner told,
// as for a file that cannot be played.
void CVideoPlayDlg::OnGraphFailed() {
    UpdateProgress();  // the position where it broke off
    m_bPlaying = FALSE;
    StopLesson();
    ReleaseGraph();
    // Set by hand, because StopGraph leaves the record unchanged when a broken graph refuses to
    // stop.
    m_nGraphState = plat::kGraphStopped;
    AfxMessageBox(video::kPlayFailedText, MB_OK);
}

LRESULT CVideoPlayDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GRAPHNOTIFY) {
        OnGraphNotify();
        return 0;
    }
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORSCROLLBAR) {
        // The base handler still runs, but its answer is replaced by the panel brush. The address
        // of the member is returned, so m_brPanel has to live as long as the window.
        CDialog::OnMessage(message, wParam, lParam);
        return reinterpret_cast<LRESULT>(&m_brPanel);
    }
    return CDialog::OnMessage(message, wParam, lParam);
}
