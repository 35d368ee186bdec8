// The dialog templates the engine's windows are made from.

#include "engine/constants.h"
#include "engine/templates.h"
#include "platform/window.h"

namespace engine {

void RegisterDialogTemplates() {
    // The empty child dialog of every skinned window; sized afterwards to its picture.
    plat::RegisterDialogTemplate(IDD_SKIN_CHILD,
                                 DialogTemplate{WS_CHILD | DS_SETFONT | DS_CENTERMOUSE, 0, 316, 181, "",
                                                "Microsoft Sans Serif", 8, {}});
    // The hint panel: a bordered pop-up filled by its browser control.
    plat::RegisterDialogTemplate(
        IDD_HINT_PANEL,
        DialogTemplate{WS_POPUP | WS_BORDER | WS_SYSMENU | DS_SETFONT, 0, 187, 96, "", "宋体", 12,
                       {DialogControlTemplate{"WebBrowser", "", IDC_HINT_BROWSER, 0, 0, 187, 96,
                                              WS_CHILD | WS_VISIBLE, 0}}});
}

}  // namespace engine
