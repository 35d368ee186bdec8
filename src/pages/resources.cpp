/*
 * Registers the dialog templates and HTML resources of the page windows with the platform layer
 * under their ids. RegisterPageResources is the one entry point: it registers the panes and
 * popups, gives four page ids the same placeholder, then hands over to the practice and exam
 * registrations.
 */
#include "pages/resources.h"

#include "pages/exam.h"
#include "pages/practice.h"
#include "platform/htmldialog.h"
#include "platform/window.h"

namespace pages {
namespace {

// What a page window shows until its owner navigates it: an empty blue page.
constexpr char kPlaceholderPage[] =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
    "</head><body id=\"CHtmlDlg\" style=\"background-color:#085ac0\"></body></html>";

// DS_SETFONT goes with the font name and point size given here. Without WS_VISIBLE the template
// itself does not ask for the pane to be shown.
DialogTemplate Child(int cx, int cy) {
    return DialogTemplate{WS_CHILD | DS_SETFONT, 0, cx, cy, "", "MS Shell Dlg", 8, {}};
}

}  // namespace

void RegisterPageResources() {
    // Panes are resized by their owner after creation.
    plat::RegisterDialogTemplate(IDD_HTML_CHILD, Child(319, 200));
    plat::RegisterDialogTemplate(IDD_STAT, Child(319, 200));
    plat::RegisterDialogTemplate(IDD_PLAN, Child(319, 200));
    plat::RegisterDialogTemplate(IDD_INDEX, Child(319, 200));
    // It has no caption or system menu, unlike the help popup below, so there is no title bar to
    // close it by.
    plat::RegisterDialogTemplate(
        IDD_HTML_POPUP,
        DialogTemplate{WS_POPUP | DS_SETFONT, 0, 187, 94, "", "MS Shell Dlg", 8, {}});
    // 763 x 562 pixels, the list pages' content area.
    plat::RegisterDialogTemplate(IDD_HELP_POPUP,
                                 DialogTemplate{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
                                                0,
                                                508,
                                                374,
                                                "帮助",
                                                "MS Shell Dlg",
                                                8,
                                                {}});
    for (UINT id : {IDR_HTML_PLACEHOLDER, IDR_STAT, IDR_PLAN, IDR_INDEX}) {
        plat::RegisterHtmlResource(id, kPlaceholderPage);
    }
    RegisterPracticeResources();
    RegisterExamResources();
}

}  // namespace pages
