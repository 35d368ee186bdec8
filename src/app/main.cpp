// Start-up of the program. The study shell grows here; for now the program
// shows its main window so the build can be started end to end.

#include "platform/app.h"
#include "platform/gdi.h"
#include "platform/paintdc.h"

namespace {

class StartWindow : public CWnd {
protected:
    void OnPaint() override {
        CPaintDC dc(this);
        CRect rc = GetClientRect();
        dc.FillSolidRect(rc, RGB(236, 242, 250));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(30, 60, 110));
        dc.DrawText("Tessaly", rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    void OnClose() override { DestroyWindow(); }
};

class TessalyApp : public CWinApp {
public:
    TessalyApp() : CWinApp("Tessaly") {}
    BOOL InitInstance() override {
        m_window.CreateEx(0, "Tessaly", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                          CRect(0, 0, 1017, 688), nullptr, 0);
        m_window.CenterWindow();
        m_window.ShowWindow(SW_SHOW);
        m_pMainWnd = &m_window;
        return TRUE;
    }

private:
    StartWindow m_window;
};

}  // namespace

int main(int argc, char** argv) {
    plat::InitPlatform(argc, argv);
    TessalyApp app;
    return app.Run();
}
