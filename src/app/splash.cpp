/*
 * Shows a picture window while the program starts, until a key press, a mouse press or its timer
 * removes it. EnableSplashScreen must come before ShowSplashScreen, which otherwise does nothing.
 * The one window is kept in c_pSplashWnd; it owns itself and is deleted when its window is
 * destroyed.
 */
#include "app/splash.h"

#include "data/globals.h"
#include "platform/app.h"
#include "platform/paintdc.h"
#include "platform/start_trace.h"

BOOL CSplashWnd::c_bShowSplashWnd = FALSE;
CSplashWnd* CSplashWnd::c_pSplashWnd = nullptr;

CSplashWnd::~CSplashWnd() {
    // Clearing the pointer here covers every way of deletion, so PreTranslateAppMessage never
    // reaches a dead window.
    if (c_pSplashWnd == this) c_pSplashWnd = nullptr;
}

void CSplashWnd::EnableSplashScreen(BOOL bEnable) {
    c_bShowSplashWnd = bEnable;
}

void CSplashWnd::ShowSplashScreen(CWnd* pParent) {
    if (!c_bShowSplashWnd || c_pSplashWnd) return;
    c_pSplashWnd = new CSplashWnd;
    if (!c_pSplashWnd->Create(pParent)) {
        delete c_pSplashWnd;
        return;
    }
    c_pSplashWnd->UpdateWindow();
    // The start-up that follows keeps the loop busy: let the window reach the
    // screen now, as it would at once on the framework.
    plat::ProcessPendingMessages();
}

BOOL CSplashWnd::PreTranslateAppMessage(MSG* pMsg) {
    if (!c_pSplashWnd) return FALSE;
    // The window layer delivers no middle-button or caption-area presses of
    // their own: these are every press there is.
    switch (pMsg->message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            c_pSplashWnd->HideSplashScreen();
            // TRUE marks the press as handled: it closes the splash and does nothing else.
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CSplashWnd::Create(CWnd* pParent) {
    const std::string path = g_strAppDir + "\\" + g_strSkinFolder + "\\img\\prepare.bmp";
    // Without the picture there is no size for the window, so none is created.
    if (!m_bitmap.Attach(LoadPictureFile(path))) return FALSE;
    const CSize size = m_bitmap.GetBitmapSize();
    return CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), pParent, 0);
}

int CSplashWnd::OnCreate() {
    if (CWnd::OnCreate() == -1) return -1;
    CenterWindow();
    SetTimer(IDT_SPLASH, kSplashMs);
    return 0;
}

BOOL CSplashWnd::OnEraseBkgnd(CDC*) {
    // Reports the background as erased, since OnPaint covers the window with the picture; erasing
    // first would only flicker.
    return TRUE;
}

void CSplashWnd::OnPaint() {
    CPaintDC dc(this);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) return;
    const CSize size = m_bitmap.GetBitmapSize();
    memory.SelectObject(m_bitmap.GetSafeHandle());
    dc.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    // The bitmap is taken out of the memory context before that context goes, as m_bitmap still
    // owns it for later paints.
    memory.SelectObject(static_cast<HBITMAP>(nullptr));
}

void CSplashWnd::OnTimer(UINT_PTR) {
    HideSplashScreen();
}

void CSplashWnd::HideSplashScreen() {
    plat::MarkStartPart("splash gone");
    // This ends in PostNcDestroy, which deletes the object: no member may be used after this line.
    DestroyWindow();
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->UpdateWindow();
}

void CSplashWnd::PostNcDestroy() {
    delete this;
}
