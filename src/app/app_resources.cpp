#include "app/app_resources.h"

#include "engine/templates.h"
#include "menus.h"
#include "pages/resources.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/icons.h"
#include "platform/window.h"
#include "questions/catalog.h"
#include "simkit/templates.h"
#include "video/lesson_host.h"

namespace app {
namespace {

// The program's icon: a white set square on the skin's blue, drawn at the
// size asked for.
HBITMAP DrawProgramIcon(int size) {
    const COLORREF blue = RGB(30, 90, 200);
    const COLORREF white = RGB(255, 255, 255);
    HBITMAP picture = CreateBitmap32(size, size, blue);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(picture);
    dc.Draw3dRect(0, 0, size, size, RGB(120, 170, 240), RGB(10, 40, 110));
    CPen pen(PS_SOLID, size >= 32 ? 2 : 1, white);
    dc.SelectObject(&pen);
    const int a = size / 5;
    const int b = size - size / 5;
    dc.MoveTo(a, a);
    dc.LineTo(a, b);
    dc.LineTo(b, b);
    dc.LineTo(a, a);
    dc.SelectObject(static_cast<CPen*>(nullptr));
    dc.SelectObject(static_cast<HBITMAP>(nullptr));
    return picture;
}

}  // namespace

void RegisterProgramResources() {
    plat::RegisterStandardControls();
    engine::RegisterDialogTemplates();
    simkit::RegisterDialogTemplates();
    res::RegisterMenus();
    pages::RegisterPageResources();
    video::RegisterLessonResources();
    questions::RegisterQuestionClasses();
    HBITMAP big = DrawProgramIcon(32);
    HBITMAP small = DrawProgramIcon(16);
    plat::RegisterIconResource(IDR_MAINFRAME, {big, small});
    DeleteBitmap(big);
    DeleteBitmap(small);
    // The main window draws its own caption and frame: no system caption.
    // Its title is what the taskbar shows and what another copy looks for.
    plat::RegisterDialogTemplate(
        IDD_MAIN,
        DialogTemplate{
            WS_POPUP | WS_MINIMIZEBOX | DS_SETFONT, 0, 678, 459, "Tessaly", "MS Shell Dlg", 8, {}});
}

}  // namespace app
