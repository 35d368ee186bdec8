#pragma once
// The splash window: the skin's picture img\prepare.bmp in a borderless
// window while the main window loads the catalogue and the study state. It
// closes on its first timer tick (750 ms after it was made, once the main
// window's loop runs) or at the first key or mouse press, whichever comes
// first. At most one exists; it deletes itself when its window goes.

#include "platform/gdi.h"
#include "platform/window.h"

inline constexpr UINT IDT_SPLASH = 1;
inline constexpr UINT kSplashMs = 750;

class CSplashWnd : public CWnd {
public:
    ~CSplashWnd() override;

    static void EnableSplashScreen(BOOL bEnable = TRUE);
    // Shows a splash when enabled and none shows yet (pParent may be null).
    static void ShowSplashScreen(CWnd* pParent = nullptr);
    // A press while a splash shows closes it: TRUE, the caller consumes the message.
    static BOOL PreTranslateAppMessage(MSG* pMsg);
    // The splash that shows, or nullptr.
    static CSplashWnd* Current() { return c_pSplashWnd; }

    // Destroys the splash (the object goes with it) and repaints the main window.
    void HideSplashScreen();

protected:
    CSplashWnd() = default;
    BOOL Create(CWnd* pParent);
    int OnCreate() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void PostNcDestroy() override;

    CBitmap m_bitmap;

    static BOOL c_bShowSplashWnd;
    static CSplashWnd* c_pSplashWnd;
};
