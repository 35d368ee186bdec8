#include "app/app_resources.h"

#include "engine/templates.h"
#include "menus.h"
#include "pages/resources.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "questions/catalog.h"
#include "video/lesson_host.h"

namespace app {

void RegisterProgramResources() {
    plat::RegisterStandardControls();
    engine::RegisterDialogTemplates();
    res::RegisterMenus();
    pages::RegisterPageResources();
    video::RegisterLessonResources();
    questions::RegisterQuestionClasses();
    // The main window draws its own caption and frame: no system caption.
    // Its title is what the taskbar shows and what another copy looks for.
    plat::RegisterDialogTemplate(
        IDD_MAIN,
        DialogTemplate{
            WS_POPUP | WS_MINIMIZEBOX | DS_SETFONT, 0, 678, 459, "Tessaly", "MS Shell Dlg", 8, {}});
}

}  // namespace app
