#include "app/korvel_dlg.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "app/app_resources.h"
#include "app/korvel_app.h"
#include "app/locale_ids.h"
#include "app/splash.h"
#include "data/globals.h"
#include "engine/frame_mgr.h"
#include "pages/home_page.h"
#include "pages/htmldlg.h"
#include "pages/page_text.h"
#include "pages/resources.h"
#include "platform/msgbox.h"
#include "platform/paintdc.h"
#include "platform/screen_hold.h"
#include "platform/start_trace.h"
#include "platform/text.h"

namespace {

constexpr COLORREF kFrameColor = RGB(8, 90, 192);
// The caption buttons: 34 x 25 pixels, 3 pixels below the frame, the quit
// button 6 pixels from the right frame, the minimise button 4 pixels to its left.
constexpr int kButtonWidth = 34;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 3;
constexpr int kQuitRightGap = 6;
constexpr int kButtonGap = 4;
// The about item of a system menu; choosing it does nothing.
constexpr WPARAM kAboutCommand = 0x0010;
// Play mode leaves this much of the caption band above the screen.
constexpr int kPlayModeCaptionHidden = 42;
// A question's frames and a lesson's video are this high: play mode keeps
// them whole on the screen.
constexpr int kPlayersHeight = 600;

// Where each pane lies in the client area, and the session-log line its
// creation writes; a content pane is one ShowPane switches (all but the left
// menu pane). In creation order: each pane lies above the ones made before it.
// `kept`: how many of the pages it showed a page pane keeps ready while it
// shows, so that asking for one again shows it at once: the left pane one menu
// for each feature with a menu (practice, examination, lessons, reports,
// guide), the right pane the reports and the guide's pages, the exercise,
// review and paper lists their list (shown again as it was when the learner
// comes back from another pane), the practice player its page for the next
// question. `whole`: the pane keeps its whole size where it reaches past the
// painted frame (the two players of play mode, where the client area covers
// the screen); every other pane is cut to the client area, so that the frame
// painted beneath it shows beside and below it. `wholeLow`: the same on the
// 600-high window only, where the pane shows in play mode alone (the lesson
// player; on the 688-high window it fits the client area but for its right
// edge, and the frame shows beside it), and lies at the client area's top,
// so that its video's rows all lie on a screen as high as the video.
struct PanePlace {
    int x, y, cx, cy;
    const char* logLine;
    bool content;
    int kept;
    bool whole = false;
    bool wholeLow = false;
};
// The home page and the page of play mode.
constexpr int kMainPagesKept = 2;

constexpr PanePlace kPanePlaces[] = {
    {4, 42, 248, 562, "Globals::m_pLeftHtmlDlg();!", false, 5},
    {250, 42, 763, 562, "Globals::m_pRightHtmlDlg();!", true, 4},
    {2, 42, 1013, 562, "Globals::m_pIndexDlg();!", true, 0},
    {2, 42, 1013, 562, "Globals::m_pPlanDlg();!", true, 0},
    {250, 42, 763, 562, "Globals::m_pVideoDlg();!", true, 0},
    {4, 4, 1013, 602, "Globals::m_pVideoPlayDlg();!", true, 0, false, true},
    {250, 42, 763, 562, "Globals::m_pExerDlg();!", true, 1},
    {250, 42, 763, 562, "Globals::m_pExamDlg();!", true, 1},
    {4, 2, 1013, 602, "Globals::m_pTestPlayDlg();!", true, 0, true},
    {4, 0, 1013, 600, "Globals::m_pExerPlayDlg();!", true, 1, true},
    {4, 42, 1013, 562, "Globals::m_pStatDlg();!", true, 0},
    {4, 42, 1013, 562, "Globals::m_pErrorDlg();!", true, 1},
};

CKM* SubjectWithId(int id) {
    for (const auto& km : g_arrKM) {
        if (km->m_nId == id) return km.get();
    }
    return nullptr;
}

}  // namespace

CKorvelDlg::CKorvelDlg(CWnd* pParent) : CDHtmlDialog(app::IDD_MAIN, 0, pParent) {
    m_nCustomerID = pages::ReadSetting(pages::Setting::CustomerID);
    if (CWinApp* app = AfxGetApp()) m_hIcon = app->LoadIcon(app::IDR_MAINFRAME);
    BindField("category", &m_strCategory);
    auto on = [this](const char* id, void (CKorvelDlg::*handler)()) {
        OnClickId(id, [this, handler](const std::string&) { (this->*handler)(); });
    };
    on("ButtonUpdate", &CKorvelDlg::OnButtonUpdate);
    on("ButtonDownload", &CKorvelDlg::OnButtonUpdate);
    on("ButtonKSDG", &CKorvelDlg::OnButtonKSDG);
    on("ButtonPlan", &CKorvelDlg::OnButtonPlan);
    on("ButtonVideo", &CKorvelDlg::OnButtonVideo);
    on("ButtonExer", &CKorvelDlg::OnButtonExer);
    on("ButtonTest", &CKorvelDlg::OnButtonTest);
    on("ButtonErrors", &CKorvelDlg::OnButtonErrors);
    on("ButtonStat", &CKorvelDlg::OnButtonStat);
    on("ButtonHelp", &CKorvelDlg::OnButtonHelp);
    OnChangeId("category", [this](const std::string&) { OnCategoryChange(); });
    // Function keys and Ctrl combinations typed into the home page belong to
    // the question; the browser never acts on them (no reload, no printing).
    SetKeyHook([](UINT vk) {
        pages::HandKeyToQuestion(vk);
        return true;
    });
}

CKorvelDlg::~CKorvelDlg() {
    if (m_hWnd) DestroyWindow();
    for (HBITMAP b : {m_pBmpMinIn, m_pBmpMinOut, m_pBmpQuitIn, m_pBmpQuitOut, m_pBmpTitle}) {
        DeleteBitmap(b);
    }
}

// ---- start-up ----------------------------------------------------------------

int CKorvelDlg::OnCreate() {
    const std::string img = g_strAppDir + "\\" + g_strSkinFolder + "\\img\\";
    m_pBmpMinIn = Globals::LoadBitmapFile(img + "btn_min_in.jpg");
    m_pBmpMinOut = Globals::LoadBitmapFile(img + "btn_min_out.jpg");
    m_pBmpQuitIn = Globals::LoadBitmapFile(img + "btn_quit_in.jpg");
    m_pBmpQuitOut = Globals::LoadBitmapFile(img + "btn_quit_out.jpg");
    m_pBmpTitle = Globals::LoadBitmapFile(img + "bk_title.jpg");
    if (CDHtmlDialog::OnCreate() == -1) return -1;
    ModifyStyle(WS_SYSMENU, 0);
    return 0;
}

BOOL CKorvelDlg::OnInitDialog() {
    CDHtmlDialog::OnInitDialog();
    // The window has no system menu to add an about item to: the frame and
    // caption are painted. The task bar shows the program's icon.
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Sized before the warning: the box, laid over the window, makes the
    // window system's window of it at the size the window has then, and that
    // window's size would come back over a size set after the box.
    const int height = screenHeight <= kMainLowHeight ? kMainLowHeight : kMainHeight;
    SetWindowPos(nullptr, 0, 0, kMainWidth, height, SWP_NOMOVE | SWP_NOZORDER);
    if (screenWidth < kMinScreenWidth || screenHeight < kMinScreenHeight) {
        AfxMessageBox(kLowResolutionText, MB_OK);
    }
    m_rcWindow = GetWindowRect();
    LayoutBrowser();
    // No theming of a system frame to switch off: the window paints its own.
    SetWindowPos(&wndTop, (screenWidth - kMainWidth) / 2, (screenHeight - height) / 2, 0, 0,
                 SWP_NOSIZE);
    // Shown when the modal loop runs.
    ShowWindow(SW_HIDE);
    plat::MarkStartPart("record writer and marker");
    m_records.Start(*this);
    if (CKorvelApp* app = KorvelApp()) app->WriteInstanceMarker();
    plat::MarkStartPart("splash");
    CSplashWnd::ShowSplashScreen(nullptr);
    plat::MarkStartPart("home page written");
    Refresh();
    Globals::AppendLog("Refresh();!");

    plat::MarkStartPart("catalogue");
    AfxMessageBoxes(Globals::LoadKMFromXML());
    Globals::AppendLog("Globals::LoadKMFromXML();!");
    plat::MarkStartPart("study state");
    AfxMessageBoxes(Globals::loadVideoStatus());
    Globals::AppendLog("Globals::loadVideoStatus();!");
    AfxMessageBoxes(Globals::loadTMStatus());
    Globals::AppendLog("Globals::loadTMStatus();!");
    AfxMessageBoxes(Globals::loadTestStatus());
    Globals::AppendLog("Globals::loadTestStatus();!");
    plat::MarkStartPart("panes");
    ChooseSubject();
    CreatePanes();
    // Every flag that goes back to the settings file on close, as read now;
    // on close the paper list's and the practice player's current values
    // replace their own.
    for (const pages::SettingRow& row : pages::SettingsTable()) {
        if (row.writtenBack) m_settingValues[row.setting] = pages::ReadSetting(row.setting);
    }

    if (app::SystemDefaultLangID() != app::kLangChineseSimplified ||
        app::UserDefaultLCID() != app::kLangChineseSimplified) {
        AfxMessageBox(kNotChineseText, MB_OK);
    }
    plat::MarkStartPart("settings and locale");
    if (!m_update.OpenInternet()) return TRUE;
    // The panes make their pages later, from the event loop: the engine
    // starts before the check's thread reads the environment.
    plat::StartBrowserEngine();
    m_update.StartStartupCheck();
    Globals::AppendLog("Globals::loadTestStatus();!");
    plat::MarkStartPart("main window set up");
    return TRUE;
}

void CKorvelDlg::ChooseSubject() {
    if (g_arrKM.size() == 1) {
        m_pKM = g_arrKM.front().get();
        m_strCategory = plat::Format("%d", m_pKM->m_nId);
    } else {
        m_pKM = SubjectWithId(m_nSubjectId);
    }
    if (!m_pKM) AfxMessageBox(kNoSubjectText, MB_OK);
}

void CKorvelDlg::CreatePanes() {
    // Every host a pane may need is this window; each pane keeps the ones of
    // its feature.
    const pages::PageHosts hosts{this, this, this, this, this};
    // One per row of kPanePlaces, in its order.
    const std::function<CWnd*()> makers[] = {
        [&] {
            return m_pLeftHtmlDlg =
                       app::CreatePane<CHtmlDlg>(pages::IDD_HTML_CHILD, this, hosts, TRUE);
        },
        [&] {
            return m_pRightHtmlDlg =
                       app::CreatePane<CHtmlDlg>(pages::IDD_HTML_CHILD, this, hosts, TRUE);
        },
        [&] { return m_guide.CreateIndex(this); },
        [&] { return m_guide.CreatePlan(this); },
        [&] { return m_lessons.CreateList(this, this); },
        [&] { return m_lessons.CreatePlayer(this, this); },
        [&] { return m_practice.CreateList(this, this); },
        [&] { return m_exam.CreateList(this, hosts); },
        [&] { return m_exam.CreateStage(this); },
        [&] { return m_practice.CreatePlayer(this, this); },
        [&] { return m_reports.CreateStatistics(this); },
        [&] { return m_review.CreateReview(this, this); },
    };
    static_assert(sizeof(makers) / sizeof(makers[0]) == std::size(kPanePlaces));
    for (std::size_t i = 0; i < std::size(kPanePlaces); ++i) AddPane(makers[i](), i);
    // The main window's own page goes between the home page and the page of
    // play mode: both are kept ready, so that leaving play mode (an examination
    // handed in) shows the home page at once, while the page the learner is
    // waiting for loads alone.
    if (CBrowserCtrl* browser = GetBrowser()) browser->KeepPagesReady(kMainPagesKept);
}

void CKorvelDlg::AddPane(CWnd* pPane, std::size_t place) {
    const PanePlace& at = kPanePlaces[place];
    m_panes.emplace_back(pPane);
    if (at.content) m_contentPanes.push_back(pPane);
    if (auto* page = dynamic_cast<CDHtmlDialog*>(pPane); page && page->GetBrowser())
        page->GetBrowser()->KeepPagesReady(at.kept);
    if (pPane->m_hWnd) {
        CRect place(ClientToWindow(at.x, at.y), CSize(at.cx, at.cy));
        if (at.wholeLow && pages::LowWindow(this)) {
            place = CRect(ClientToWindow(at.x, 0), place.Size());
        } else if (!at.whole) {
            place = PlaceInClient(CRect(CPoint(at.x, at.y), place.Size()));
        }
        // Each pane lies above the ones made before it.
        pPane->SetWindowPos(&wndTop, place.left, place.top, place.Width(), place.Height(), 0);
        pPane->ShowWindow(SW_HIDE);
    }
    Globals::AppendLog(at.logLine);
}

// ---- the home page and the left pane ------------------------------------------

void CKorvelDlg::Refresh() {
    pages::HomePageData data;
    data.lessons = !pages::g_bNoVideo;
    data.databaseOpen = Globals::IsConnected();
    data.windowHeight = m_rcWindow.Height();
    data.customerId = m_nCustomerID;
    data.programVersion = pages::g_nProgramVersion;
    const std::string path = Globals::SkinPath(pages::kHomePageFile);
    if (!pages::WritePageFile(path, pages::HomePageBytes(data))) {
        AfxMessageBox(kHomePageFailedText, MB_OK);
        return;
    }
    Navigate(path);
    UpdateData(FALSE);
    Globals::AppendLog("CKorvelDlg::Refresh()!");
}

bool CKorvelDlg::ShowLeftMenu(const std::string& bytes) {
    if (m_pLeftHtmlDlg) m_pLeftHtmlDlg->ShowWindow(SW_SHOW);
    const std::string path = Globals::SkinPath(pages::kLeftPageFile);
    if (!pages::WritePageFile(path, bytes)) {
        AfxMessageBox(kLeftPageFailedText, MB_OK);
        return false;
    }
    if (m_pLeftHtmlDlg) {
        // The same menu, untouched since it loaded, is what a new load would
        // show: it stays, and the pane shows at once.
        if (bytes != m_strLeftBytes || !m_pLeftHtmlDlg->ShowsUntouched(path)) {
            m_pLeftHtmlDlg->Navigate(path);
            m_strLeftBytes = bytes;
        }
        m_pLeftHtmlDlg->RedrawWindow();
    }
    return true;
}

CWnd* CKorvelDlg::GetLeftPane() {
    return m_pLeftHtmlDlg;
}

void CKorvelDlg::ShowPane(CWnd* pPane) {
    for (CWnd* pane : m_contentPanes) {
        if (pane != pPane) pane->ShowWindow(SW_HIDE);
    }
    if (!pPane) return;
    pPane->ShowWindow(SW_SHOW);
    pPane->RedrawWindow();
}

// ---- toolbar -------------------------------------------------------------------

// The practice player has stopped: back to the list it was started from.
void CKorvelDlg::ReturnToList(int returnTo) {
    switch (returnTo) {
        case pages::kReturnToExerList:
            OnButtonExer();
            break;
        case pages::kReturnToPaperList:
            OnButtonTest();
            break;
        case pages::kReturnToReview:
            OnButtonErrors();
            break;
        default:
            break;
    }
}

// The hand-over to the updater ends the main loop without the settings a
// close writes back.
void CKorvelDlg::QuitForUpdate() {
    EndDialog(IDCANCEL);
}

void CKorvelDlg::OnCategoryChange() {
    UpdateData(TRUE);
    m_nSubjectId = plat::ToInt(m_strCategory);
    m_pKM = SubjectWithId(m_nSubjectId);
    if (!m_pKM) AfxMessageBox(kNoSubjectText, MB_OK);
}

// ---- keys ----------------------------------------------------------------------

BOOL CKorvelDlg::PreTranslateMessage(MSG* pMsg) {
    const UINT vk = static_cast<UINT>(pMsg->wParam);
    if (pMsg->message == WM_KEYDOWN) {
        pages::HandKeyToQuestion(vk);
        // Enter and Esc go on to the focused window: they neither close the
        // window nor press a default button.
        if (vk == VK_RETURN || vk == VK_ESCAPE) return CWnd::PreTranslateMessage(pMsg);
    } else if (pMsg->message == WM_SYSKEYDOWN) {
        pages::HandKeyToQuestion(vk);
        return TRUE;
    }
    return CDHtmlDialog::PreTranslateMessage(pMsg);
}

// ---- play mode -----------------------------------------------------------------

void CKorvelDlg::EnterPlayMode() {
    // The learner sees the screen as it was until the window covers the
    // screen with its new page drawn, and whatever the step shows with it.
    // The window stays on the screen while it is placed: taken off it, as
    // it was hidden to be placed unseen, the desktop showed in its place
    // until it had painted again.
    plat::HoldScreenUntil(plat::ShownPagesDrawn);
    m_rcWindow = GetWindowRect();
    Navigate(plat::Format("%s\\%s\\TestPlay.htm", g_strAppDir.c_str(), g_strSkinFolder.c_str()));
    // The client area covers the screen; a strip of the caption band stays
    // above it where the screen has room for the strip and the players. On a
    // screen only as high as they are, the strip would push their lowest rows
    // (a question's taskbar, the foot of a lesson's video) below its edge: the
    // whole band goes above the screen there.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int strip = kCaptionHeight - kPlayModeCaptionHidden;
    const int hidden =
        screenHeight < kPlayersHeight + strip ? kCaptionHeight : kPlayModeCaptionHidden;
    SetWindowPos(&wndTop, -kFrameWidth, -kFrameWidth - hidden, screenWidth + 2 * kFrameWidth,
                 screenHeight + 2 * kFrameWidth + hidden, SWP_SHOWWINDOW);
}

void CKorvelDlg::LeavePlayMode() {
    // The home page comes back below the page the step shows next (the
    // result page, a list): the screen keeps its picture until that is drawn.
    plat::HoldScreenUntil(plat::ShownPagesDrawn);
    Refresh();
    SetWindowPos(&wndNoTopMost, m_rcWindow.left, m_rcWindow.top, m_rcWindow.Width(),
                 m_rcWindow.Height(), SWP_SHOWWINDOW);
}

// ---- the painted frame and caption ------------------------------------------------

CRect CKorvelDlg::ClientArea() const {
    const CRect rc = GetClientRect();
    return CRect(kFrameWidth, kFrameWidth + kCaptionHeight, rc.right - kFrameWidth,
                 rc.bottom - kFrameWidth);
}

CPoint CKorvelDlg::ClientToWindow(int x, int y) const {
    return CPoint(x + kFrameWidth, y + kFrameWidth + kCaptionHeight);
}

CRect CKorvelDlg::PlaceInClient(const CRect& place) const {
    return CRect(ClientToWindow(place.left, place.top), place.Size()).Intersect(ClientArea());
}

CRect CKorvelDlg::QuitButtonRect() const {
    const int width = GetClientRect().Width();
    const int left = width - kFrameWidth - kQuitRightGap - kButtonWidth;
    return CRect(CPoint(left, kFrameWidth + kButtonTop), CSize(kButtonWidth, kButtonHeight));
}

CRect CKorvelDlg::MinButtonRect() const {
    CRect rc = QuitButtonRect();
    rc.OffsetRect(-(kButtonWidth + kButtonGap), 0);
    return rc;
}

void CKorvelDlg::LayoutBrowser() {
    if (CBrowserCtrl* browser = GetBrowser()) browser->MoveWindow(ClientArea());
}

void CKorvelDlg::OnSize(UINT nType, int cx, int cy) {
    // The browser goes straight to its place inside the painted frame. Sized
    // first to the whole client area, as a page dialog sizes its browser,
    // every page it holds (the one shown and those kept ready) would be laid
    // out twice on each change of size, as when play mode ends at a hand-in,
    // in the moments the learner waits for the result.
    CDialog::OnSize(nType, cx, cy);
    LayoutBrowser();
    Invalidate(FALSE);
}

BOOL CKorvelDlg::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CKorvelDlg::OnPaint() {
    CPaintDC dc(this);
    PaintCaption(&dc);
}

void CKorvelDlg::PaintCaption(CDC* pDC) {
    const CRect rc = GetClientRect();
    const int w = rc.Width();
    const int h = rc.Height();
    pDC->FillSolidRect(ClientArea(), RGB(255, 255, 255));
    pDC->FillSolidRect(CRect(0, 0, w, kFrameWidth + 1), kFrameColor);
    pDC->FillSolidRect(CRect(0, 0, kFrameWidth, h), kFrameColor);
    pDC->FillSolidRect(CRect(0, h - kFrameWidth, w, h), kFrameColor);
    pDC->FillSolidRect(CRect(w - kFrameWidth, 0, w, h), kFrameColor);
    if (m_pBmpTitle) {
        CDC memory;
        if (memory.CreateCompatibleDC(pDC)) {
            memory.SelectObject(m_pBmpTitle);
            // A band wider than the picture (play mode: the screen's width)
            // goes on with the picture's last column, not with nothing.
            const int band = w - 2 * kFrameWidth;
            const int picture = std::min(band, GetBitmapSize(m_pBmpTitle).cx);
            pDC->BitBlt(kFrameWidth, kFrameWidth, picture, kCaptionHeight, &memory, 0, 0, SRCCOPY);
            if (picture > 0 && band > picture) {
                pDC->StretchBlt(kFrameWidth + picture, kFrameWidth, band - picture, kCaptionHeight,
                                &memory, picture - 1, 0, 1, kCaptionHeight, SRCCOPY);
            }
            memory.SelectObject(static_cast<HBITMAP>(nullptr));
        }
    }
    DrawCaptionButton(pDC, CaptionButton::Min);
    DrawCaptionButton(pDC, CaptionButton::Quit);
}

void CKorvelDlg::DrawCaptionButton(CDC* pDC, CaptionButton button) {
    const bool hot = m_hotButton == button;
    const bool quit = button == CaptionButton::Quit;
    HBITMAP picture =
        quit ? (hot ? m_pBmpQuitIn : m_pBmpQuitOut) : (hot ? m_pBmpMinIn : m_pBmpMinOut);
    if (!picture) return;
    const CRect rc = quit ? QuitButtonRect() : MinButtonRect();
    pDC->DrawBitmap(picture, rc.left, rc.top);
}

CKorvelDlg::CaptionButton CKorvelDlg::ButtonAt(CPoint point) const {
    if (QuitButtonRect().PtInRect(point)) return CaptionButton::Quit;
    if (MinButtonRect().PtInRect(point)) return CaptionButton::Min;
    return CaptionButton::None;
}

void CKorvelDlg::OnMouseMove(UINT, CPoint point) {
    if (m_bDragging) {
        CPoint cursor;
        GetCursorPos(&cursor);
        SetWindowPos(nullptr, m_rcDragStart.left + cursor.x - m_ptDragStart.x,
                     m_rcDragStart.top + cursor.y - m_ptDragStart.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const CaptionButton hot = ButtonAt(point);
    if (hot == m_hotButton) return;
    m_hotButton = hot;
    CRect quit = QuitButtonRect();
    CRect min = MinButtonRect();
    InvalidateRect(&quit, FALSE);
    InvalidateRect(&min, FALSE);
    TrackMouseEvent(TME_LEAVE);
}

void CKorvelDlg::OnMouseLeave() {
    if (m_hotButton == CaptionButton::None) return;
    m_hotButton = CaptionButton::None;
    CRect quit = QuitButtonRect();
    CRect min = MinButtonRect();
    InvalidateRect(&quit, FALSE);
    InvalidateRect(&min, FALSE);
}

void CKorvelDlg::OnLButtonDown(UINT, CPoint point) {
    switch (ButtonAt(point)) {
        case CaptionButton::Quit:
            SendMessage(WM_CLOSE);
            return;
        case CaptionButton::Min: {
            CPoint cursor;
            GetCursorPos(&cursor);
            SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, MAKELPARAM(cursor.x, cursor.y));
            return;
        }
        case CaptionButton::None:
            break;
    }
    // The window's own surface (frame, caption, any uncovered client part)
    // moves the window, as a caption does.
    m_bDragging = true;
    GetCursorPos(&m_ptDragStart);
    m_rcDragStart = GetWindowRect();
    SetCapture();
}

void CKorvelDlg::OnLButtonUp(UINT, CPoint) {
    if (!m_bDragging) return;
    m_bDragging = false;
    ReleaseCapture();
}

void CKorvelDlg::OnMove(int x, int y) {
    CDHtmlDialog::OnMove(x, y);
    if (g_pCurQuestion) g_pCurQuestion->RepositionCurrentFrame();
}

// ---- messages and the end -------------------------------------------------------------

LRESULT CKorvelDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            OnSysCommand(static_cast<UINT>(wParam), lParam);
            return 0;
        default:
            if (m_update.OnMessage(message, wParam)) return 0;
            if (m_records.OnMessage(message, wParam)) return 0;
            return CDHtmlDialog::OnMessage(message, wParam, lParam);
    }
}

void CKorvelDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The about item does nothing. Every other command takes its usual
    // course: a close the window manager asks for reaches OnClose, which
    // writes the settings back, as the quit button does; during an
    // examination it is the only way out. (Alt+F4 that reaches the program
    // as a key never gets here: the application object hands system keys
    // to the question first.)
    if ((nID & 0xFFF0) == kAboutCommand) return;
    DefWindowProc(WM_SYSCOMMAND, nID, lParam);
}

void CKorvelDlg::WriteBackSettings() {
    m_practice.WriteBack(m_settingValues);
    m_exam.WriteBack(m_settingValues);
    for (const pages::SettingRow& row : pages::SettingsTable()) {
        if (row.writtenBack) pages::WriteSetting(row.setting, m_settingValues[row.setting]);
    }
}

void CKorvelDlg::OnClose() {
    WriteBackSettings();
    CDHtmlDialog::OnClose();
}

void CKorvelDlg::OnDestroy() {
    // A download still running ends now, before anything it reports to goes.
    m_update.Close();
    CKorvelApp* app = KorvelApp();
    // The current question's frame windows live in this window's panes: the
    // question goes (after the study state is saved) while they still exist.
    if (app) app->SaveStudyStateAndCloseQuestion();
    CDHtmlDialog::OnDestroy();
    if (app) app->DeleteInstanceMarker();
    m_records.Stop();
}

void CKorvelDlg::OnDocumentComplete(const std::string& url) {
    m_startupProbe.OnPageShown(url, *this);
}
