// The question base class: construction and destruction, frame loading,
// navigation with completion status and automatic help, method recording.

#include "engine/frame_mgr.h"

#include "data/globals.h"
#include "data/pack.h"
#include "data/records.h"
#include "engine/bkdialog.h"
#include "engine/buttonst.h"
#include "engine/constants.h"
#include "engine/frame.h"
#include "engine/frame_script.h"
#include "engine/helpdlg.h"
#include "engine/observer.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "platform/text.h"

// Windows, frames, help lines, figures and popups register with this question while they are being
// constructed. When it is null they register nowhere, and nothing here will delete them.
CFrameMgr* g_pCurQuestion = nullptr;
// Set by GotoFrame when it shows a frame; a frame number out of range leaves it as it was.
CFrame* g_pCurFrameWnd = nullptr;
// Created by the question's constructor and deleted by its destructor; the windows only borrow it.
CFont* g_pQuestionFont = nullptr;

namespace engine {
namespace {
Observer* g_observer = nullptr;
}
void SetObserver(Observer* observer) { g_observer = observer; }
Observer* CurrentObserver() { return g_observer; }
}  // namespace engine

namespace {
template <class F>
void Tell(F&& f) {
    if (engine::Observer* o = engine::CurrentObserver()) f(*o);
}

// The record is marked dirty even when the status stays the same, but the observer hears only of
// real changes. Setting TM_STATUS_STARTED twice therefore reports once.
void SetStatus(CTM* tm, int status) {
    int before = tm->m_nStatus;
    tm->m_nStatus = status;
    tm->m_bDirty = TRUE;
    if (before != status) Tell([&](engine::Observer& o) { o.StatusChanged(status); });
}

// Registration hands over ownership, as the question's destructor deletes these objects. They must
// therefore be created with new while a question is current, and never deleted elsewhere.
void RegisterObject(CObject* p) {
    if (g_pCurQuestion) g_pCurQuestion->AddObject(p);
}
}  // namespace

CHelpLine::CHelpLine() { RegisterObject(this); }
CFrameInfo::CFrameInfo(int nFrame) : m_nFrame(nFrame) { RegisterObject(this); }
CFigure::CFigure() { RegisterObject(this); }
CPopupInfo::CPopupInfo(int x, int y, CWnd* pWnd) : m_nX(x), m_nY(y), m_pWnd(pWnd) { RegisterObject(this); }

void CFigure::Draw(CDC* pDC) const {
    CPen pen(PS_SOLID, 3, m_crColor);
    CPen* oldPen = pDC->SelectObject(&pen);
    CGdiObject* prevBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    // Kind 0 outlines a rectangle and kind 1 draws an open line, which needs at least two points.
    // Other kinds draw nothing.
    if (m_nKind == 0) {
        pDC->Rectangle(m_rect);
    } else if (m_nKind == 1 && m_nPoints > 1) {
        pDC->Polyline(m_pPoints.data(), m_nPoints);
    }
    pDC->SelectObject(oldPen);
    pDC->SelectObject(prevBrush);
}


// ---- construction and destruction --------------------------------------------

CFrameMgr::CFrameMgr() {
    g_pQuestionFont = new CFont();
    if (!g_pQuestionFont->CreateFont(12, 0, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_SWISS, "宋体")) {
        AfxMessageBox("字体创建失败", MB_OK);
    }
}

CFrameMgr::~CFrameMgr() {
    delete g_pQuestionFont;
    g_pQuestionFont = nullptr;
    // Windows first, in registration order: a window is destroyed, then deleted.
    for (CWnd* w : m_arrWindows) {
        // A child whose window went down with its parent has no handle left to destroy, but its
        // object must still be deleted.
        if (w->m_hWnd) w->DestroyWindow();
        delete w;
    }
    m_arrWindows.clear();
    for (CObject* o : m_arrObjects) delete o;
    m_arrObjects.clear();
    // The images go after the windows, because the frames show these bitmaps without owning them.
    m_arrImages.clear();
    m_mapImages.clear();
    if (m_pTM && m_pTM->m_pKM) m_pTM->m_pKM->FreeDecodedImages();
}

// Called with 0 once all frame windows exist, and with a frame's number when that frame is first
// shown. Here it does nothing.
void CFrameMgr::InitFrame(int) {}
void CFrameMgr::SpareHook() {}

HBITMAP CFrameMgr::GetImage(const std::string& key) const {
    // The lookup uses the lower-case key, so "12\Back.JPG" finds "12\back.jpg"; entries must be
    // stored under lower-case keys. An unknown key gives null.
    auto it = m_mapImages.find(plat::AsciiLower(key));
    return it == m_mapImages.end() ? nullptr : it->second->m_hBitmap;
}

static CHelpLine* HintLine(const std::vector<CFrameInfo*>& frames, int nFrame, int nLine) {
    if (nFrame < 1 || nFrame > static_cast<int>(frames.size())) return nullptr;
    auto& lines = frames[nFrame - 1]->m_HelpInfo.m_arrLines;
    if (nLine < 1 || nLine > static_cast<int>(lines.size())) return nullptr;
    return lines[nLine - 1];
}

int CFrameMgr::GetHintLineCount(int nFrame) const {
    if (nFrame < 1 || nFrame > static_cast<int>(m_arrFrames.size())) return 0;
    return static_cast<int>(m_arrFrames[nFrame - 1]->m_HelpInfo.m_arrLines.size());
}

void CFrameMgr::MarkHintLineUsed(int nFrame, int nLine) {
    if (CHelpLine* line = HintLine(m_arrFrames, nFrame, nLine)) {
        // The two flags serve different ends: m_bDone counts towards mastery in GotoFrame, while
        // m_bSaved keeps SaveMethod from writing the method's state again.
        line->m_bDone = TRUE;
        line->m_bSaved = TRUE;
    }
}

// ---- loading -------------------------------------------------------------------

void CFrameMgr::LinkRecord() {
    // The pointer stays null if the catalogue has no such id. The question still runs then, but
    // GotoFrame keeps no status or counts for it.
    m_pTM = nullptr;
    for (auto& tm : g_arrTM) {
        if (tm->m_nTmId == m_nId) {
            // The record still belongs to g_arrTM, so it must outlive the question.
            m_pTM = tm.get();
            break;
        }
    }
}

std::string QuestionPackPath(int id) {
    return plat::Format("%s\\dat\\tmdb\\%d.dat", g_strAppDir.c_str(), id);
}

// Must run before ReadFrames and CreateFrames: it fills the image map they look pictures up in and
// writes the frame script that ReadFrames loads. Each early return leaves the question refused.
void CFrameMgr::ExtractQuestionData() {
    const std::string pack = QuestionPackPath(m_nId);
    // Refused until the whole pack has been read: a question part of whose
    // pack is missing would end early, and reaching that end would count as
    // solving it.
    m_bRefused = TRUE;
    if (!plat::FileExists(pack)) {
        AfxMessageBox(pack + " 不存在，请与技术支持联系！", MB_OK);
        return;
    }
    CExtractFiles extract(pack);
    extract.SetQuestionImages(m_mapImages, m_arrImages);
    std::vector<FileInfo> table;
    if (!extract.ReadFileList(table)) {
        AfxMessageBox("读取文件列表失败，请与技术支持联系！", MB_OK);
        return;
    }
    const bool extracted = extract.ExtractFiles(table, PACK_PREFIX_NOTUSED);
    // The collected reports are shown before the result is tested, so they also appear when
    // extraction fails.
    AfxMessageBoxes(extract.m_arrReports);
    if (!extracted) {
        AfxMessageBox("Extra files error .", MB_OK);
        return;
    }
    // Without a script of its own the question would play the script of
    // the question before it.
    if (!extract.m_bFrameScriptWritten) {
        AfxMessageBox(kFrameScriptReadFailedText, MB_OK);
        return;
    }
    m_bRefused = FALSE;
}

void CFrameMgr::ReadFrames() {
    m_nFrameCount = 0;
    // The frame script left behind is another question's.
    if (m_bRefused) return;
    // The frame script's folder is fixed, whatever the skin folder is called.
    const std::string script = plat::Format("%s\\pf_blue\\.course.dat", g_strAppDir.c_str());
    plat::IniFile ini;
    ini.Load(script);
    auto value = [&](const std::string& key) {
        // A key missing from the script is treated like one with an empty value.
        return engine::KeptScriptValue(ini.Get("Course", key).value_or(""));
    };
    for (int n = 1; n <= kMaxFrames; ++n) {
        // The record is made before it is known whether the frame exists. One abandoned by the
        // break below is not added to m_arrFrames, but it is registered with the current question
        // and deleted along with it.
        auto* frame = new CFrameInfo(n);
        const std::string picture = value(plat::Format("backG_%d", n));
        // Pictures are keyed by question: picture "a.jpg" of question 12 is looked up as
        // "12\a.jpg".
        frame->m_strImageKey = plat::Format("%d\\%s", m_nId, picture.c_str());
        if (!GetImage(frame->m_strImageKey)) {
            // The script ends where it names no further picture; a picture it
            // names that the pack lacks would cut the question short, and a
            // script that names none (garbled) leaves nothing to show.
            if (!picture.empty()) {
                RefuseFrames(plat::Format(kFramePictureMissingText,
                                          QuestionPackPath(m_nId).c_str(), n, picture.c_str()));
            } else if (n == 1) {
                RefuseFrames(kFrameScriptReadFailedText);
            }
            break;
        }
        // The count grows in step with m_arrFrames, since navigation uses it as the bound when
        // indexing that list.
        ++m_nFrameCount;
        frame->m_strFigures = value(plat::Format("focus_%d", n));
        engine::HintPlacement hp = engine::ParseHintPlacement(value(plat::Format("TISHI_%d", n)));
        frame->m_HelpInfo.m_nX = hp.x;
        frame->m_HelpInfo.m_nY = hp.y;
        frame->m_HelpInfo.m_nWidth = hp.width;
        frame->m_HelpInfo.m_nHeight = hp.height;
        int lines = plat::ToInt(value(plat::Format("TISHI_%d_LC", n)));
        for (int k = 1; k <= lines; ++k) {
            // Line numbers in the script start at 1, so TISHI_2_LINE_3 becomes entry 2 in the list
            // of frame 2.
            engine::HintLineValue lv = engine::ParseHintLine(value(plat::Format("TISHI_%d_LINE_%d", n, k)));
            auto* line = new CHelpLine();
            line->m_crColor = lv.color;
            line->m_strText = std::move(lv.text);
            frame->m_HelpInfo.m_arrLines.push_back(line);
        }
        m_arrFrames.push_back(frame);
    }
}

// Drops all frames read so far, not just the bad one. With a count of 0, GotoFrame returns before
// it can show a frame or record a status.
void CFrameMgr::RefuseFrames(const std::string& text) {
    m_bRefused = TRUE;
    m_arrFrames.clear();  // the records stay owned by the question
    m_nFrameCount = 0;
    AfxMessageBox(text, MB_OK);
}

// Builds every frame window in advance and leaves it hidden; GotoFrame then merely shows and hides
// them. After a refusal the list is empty and no windows are made.
void CFrameMgr::CreateFrames() {
    const int count = static_cast<int>(m_arrFrames.size());
    for (int i = 0; i < count; ++i) {
        CFrameInfo* info = m_arrFrames[i];
        auto* wnd = new CFrame();
        info->m_pFrameWnd = wnd;
        wnd->Create(IDD_SKIN_CHILD, m_pHostWnd);
        // Passed as not owned, because the bitmap belongs to the question's image store and the
        // dialog must not delete it.
        wnd->SetBkBitmap(GetImage(info->m_strImageKey), FALSE, TRUE);
        wnd->SizeToBkBitmap();
        wnd->ShowWindow(SW_HIDE);
        // Above the host's own controls (such as its browser), at the question's place.
        wnd->SetWindowPos(&CWnd::wndTop, m_nX, m_nY, 0, 0, SWP_NOSIZE);
        wnd->SetFont(g_pQuestionFont, TRUE);
        // Reaching the last frame completes the question, so that frame alone carries the finish
        // banner.
        if (i == count - 1) {
            auto* banner = new CFinishDlg();
            banner->Create(IDD_SKIN_CHILD, wnd);
            banner->SetWindowPos(nullptr, 200, 200, 400, 100, SWP_NOZORDER | SWP_NOACTIVATE);
            HBITMAP finish = g_pCurKM ? g_pCurKM->GetImage("menu_smenu\\bk_finish.jpg") : nullptr;
            banner->SetBkBitmap(finish, FALSE, TRUE);
            // Replaces the provisional 400 by 100 size with that of the picture and keeps the
            // position.
            banner->SizeToBkBitmap();
            banner->ShowWindow(SW_HIDE);
            wnd->m_pFinishDlg = banner;
            wnd->m_arrControls.push_back(banner);
        }
        for (const engine::FigureValue& fv : engine::ParseFigures(info->m_strFigures)) {
            auto* fig = new CFigure();
            fig->m_crColor = fv.color;
            fig->m_nKind = fv.kind;
            fig->m_rect = fv.rect;
            fig->m_pPoints = fv.points;
            fig->m_nPoints = static_cast<int>(fv.points.size());
            wnd->m_arrFigures.push_back(fig);
        }
    }
    InitFrame(0);
    for (CFrameInfo* info : m_arrFrames) {
        // Clearing the flag makes GotoFrame call InitFrame with the frame's own number on its
        // first visit, in addition to the general call with 0 above.
        info->m_bSetUp = FALSE;
        info->m_pFrameWnd->MoveChildren();
    }
    // Comes last, when the frames and their help lines are already in place.
    AfxMessageBoxes(Globals::loadTMMethod(m_nId, *this));
}

// ---- navigation ---------------------------------------------------------------

void CFrameMgr::LeaveCurrentFrame() {
    // Before the first frame is shown, or after a jump out of range, there is nothing to leave.
    if (m_nCurFrame < 1 || m_nCurFrame > m_nFrameCount) return;
    CFrame* wnd = m_arrFrames[m_nCurFrame - 1]->m_pFrameWnd;
    wnd->KillTimer(IDT_BLINK);
    wnd->m_bHintOpen = FALSE;
    wnd->m_bBlink = FALSE;
    if (wnd->m_pHelpDlg) wnd->m_pHelpDlg->ShowWindow(SW_HIDE);
    if (!wnd->m_arrFigures.empty()) {
        // Repainted while still visible and with the blink flag already off, so the figures are
        // gone when the frame is shown again.
        wnd->Invalidate(TRUE);
        wnd->UpdateWindow();
    }
    for (CButtonST* b : wnd->m_arrHighlight) {
        b->m_bHighlight = FALSE;
        b->Invalidate(TRUE);
        b->UpdateWindow();
    }
    wnd->ShowWindow(SW_HIDE);
}

void CFrameMgr::GotoFrame(int n) {
    LeaveCurrentFrame();
    // The number is stored even when it is out of range. The old frame is then hidden, no new one
    // appears, and the next call finds nothing to leave.
    m_nCurFrame = n;
    if (n < 1 || n > m_nFrameCount) return;
    CFrameInfo* info = m_arrFrames[n - 1];
    CFrame* wnd = info->m_pFrameWnd;
    wnd->ShowWindow(SW_SHOW);
    // Set before the observer and InitFrame run, so both already see the new frame as current.
    g_pCurFrameWnd = wnd;
    Tell([&](engine::Observer& o) { o.FrameShown(n); });
    if (!info->m_bSetUp) {
        InitFrame(n);
        wnd->MoveChildren();
        info->m_bSetUp = TRUE;
    }
    const bool last = n == m_nFrameCount;
    if (m_pTM) {
        if (last) {
            bool all = true;
            // The last frame's own lines are left out: with 4 frames, entries 0 to 2 are checked.
            // Frames without help lines count as done, and a question with a single frame is
            // mastered at once.
            for (int i = 0; i + 1 < m_nFrameCount; ++i) {
                for (CHelpLine* line : m_arrFrames[i]->m_HelpInfo.m_arrLines) all = all && line->m_bDone;
            }
            SetStatus(m_pTM, all ? TM_STATUS_MASTERED : TM_STATUS_FINISHED);
        } else if (n == 1) {
            SetStatus(m_pTM, TM_STATUS_STARTED);
        }
    }
    if (last) {
        if (m_pTM) {
            // An exam sets a flag, while practice adds one for every arrival at the last frame,
            // including a return to it.
            if (m_bExam) m_pTM->m_bExamDone = TRUE; else m_pTM->m_nPracticeCount += 1;
        }
        if (!m_bExam && wnd->m_pFinishDlg) {
            // AnimateWindow returns only when the slide has finished, so the banner is seen
            // sliding in and is then hidden.
            wnd->m_pFinishDlg->AnimateWindow(kFinishBannerSlideMs, AW_SLIDE | AW_HOR_POSITIVE);
            wnd->m_pFinishDlg->ShowWindow(SW_HIDE);
        }
        // Posted, not sent: the host handles it after this call has returned, so it can act on the
        // question without disturbing code still running here.
        if (m_pHostWnd) m_pHostWnd->PostMessage(WM_QUESTION_DONE, 0, 0);
        Tell([](engine::Observer& o) { o.DonePosted(); });
        return;
    }
    // The last frame has already returned above, so automatic help appears on earlier frames only.
    if (m_bAutoHelp && g_pCurFrameWnd) {
        g_pCurFrameWnd->BeforeShowHelp();
        ShowHint();
    }
}

void CFrameMgr::ShowHint() {
    if (m_nCurFrame < 1 || m_nCurFrame > m_nFrameCount || !g_pCurFrameWnd) return;
    CFrameInfo* info = m_arrFrames[m_nCurFrame - 1];
    CFrame* wnd = g_pCurFrameWnd;
    // The panel is built the first time help is wanted and then kept with its frame. A frame
    // without help lines gets no panel, and the return below also skips its blinking.
    if (!wnd->m_pHelpDlg && !info->m_HelpInfo.m_arrLines.empty()) {
        auto* panel = new CHelpDlg(info, nullptr);
        panel->Create(IDD_HINT_PANEL, wnd);
        wnd->m_pHelpDlg = panel;
        panel->ShowWindow(SW_HIDE);
        wnd->MoveChildren();
    }
    if (!wnd->m_pHelpDlg) return;
    wnd->m_pHelpDlg->AnimateWindow(kHintPanelSlideMs, AW_SLIDE | AW_HOR_POSITIVE);
    wnd->m_pHelpDlg->NavigateToPage();
    // Runs the first tick by hand, so that the figures and highlights appear at once instead of
    // after a full blink period.
    wnd->OnTimer(IDT_BLINK);
    wnd->SetTimer(IDT_BLINK, kBlinkPeriodMs);
}

void CFrameMgr::NextFrame() {
    // On the last frame this does nothing, so the completion steps in GotoFrame are not repeated.
    if (m_nCurFrame < m_nFrameCount) GotoFrame(m_nCurFrame + 1);
}

int CFrameMgr::NextFrameCallback() {
    // Goes through g_pCurQuestion, so the callback needs no question passed to it and does nothing
    // when there is none.
    if (g_pCurQuestion) g_pCurQuestion->NextFrame();
    return 0;
}

void CFrameMgr::PrevFrame() {
    if (m_nCurFrame > 1) GotoFrame(m_nCurFrame - 1);
}

// Both arguments are ignored. The frame itself stays where it is, and its attached windows are
// placed again from its present position.
void CFrameMgr::RepositionCurrentFrame(int, int) {
    if (m_nCurFrame >= 1 && m_nCurFrame <= m_nFrameCount) {
        m_arrFrames[m_nCurFrame - 1]->m_pFrameWnd->MoveChildren();
    }
}

// ---- method recording --------------------------------------------------------

int CFrameMgr::SaveMethod(int nFrame, int nMethod) {
    plat::TextFile log;
    // The log is optional: if it cannot be opened, the database rows are still written.
    const bool logOpen = log.Open(Globals::MethodLogPath(m_nId), plat::TextFile::Mode::Append);
    const std::string opid = Globals::OperationId(m_tStart);
    // A question without a catalogue record has no subject: its rows say 0.
    const int kmid = m_pTM ? m_pTM->m_nKmId : 0;
    // The detail row is added on every call, so repeated use of a method stays countable, whereas
    // the state row below is written once per method.
    Globals::InsertMethodDetail(opid, m_nId, nFrame, nMethod);
    CHelpLine* line = HintLine(m_arrFrames, nFrame, nMethod);
    if (!line) {
        AfxMessageBox("SaveMethod 方法越界", MB_OK);
    } else {
        // GotoFrame reads this flag on the last frame to choose between mastered and finished.
        line->m_bDone = TRUE;
        Tell([&](engine::Observer& o) { o.MethodSaved(nFrame, nMethod); });
        if (!line->m_bSaved) {
            Globals::InsertMethodState(kmid, m_nId, nFrame, nMethod);
            // Set here so that using the same method again adds neither a second state row nor a
            // second log line.
            line->m_bSaved = TRUE;
            if (logOpen) log.WriteString(Globals::MethodLogLine(kmid, m_nId, nFrame, nMethod) + "\n");
        }
    }
    if (logOpen) log.Close();
    return 1;
}
