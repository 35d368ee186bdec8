/*
 * Registers two dialog layouts under their numbers, giving each its style, size, font and
 * controls. It has to run before a dialog is created from either number.
 */
#include "simkit/templates.h"

#include "platform/controls.h"
#include "platform/window.h"

namespace simkit {

void RegisterDialogTemplates() {
    plat::RegisterDialogTemplate(
        IDD_SKIN_POPUP,
        DialogTemplate{WS_POPUP | DS_SETFONT, 0, 316, 181, "", "Microsoft Sans Serif", 8, {}});

    const DWORD push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    // WS_GROUP is added to the first radio button and next to the OK button, so both radio buttons
    // fall into one group. BS_AUTORADIOBUTTON then unchecks one when the other is clicked, even
    // with a push button listed between them.
    const DWORD radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
    plat::RegisterDialogTemplate(
        IDD_TASK_SM,
        DialogTemplate{
            WS_CHILD | DS_SETFONT,
            0,
            235,
            278,
            "",
            "宋体",
            10,
            {
                {"BUTTON", "[开始]菜单(S)", IDC_TS_RADIO_START, 14, 58, 130, 10,
                 radio | WS_GROUP | WS_TABSTOP},
                {"BUTTON", "自定义(C)...", IDC_TS_CUSTOM_START, 168, 56, 56, 14, push},
                {"BUTTON", "经典[开始]菜单(M)", IDC_TS_RADIO_CLASSIC, 14, 152, 130, 10, radio},
                {"BUTTON", "自定义(C)...", IDC_TS_CUSTOM_CLASSIC, 168, 150, 56, 14, push},
                {"BUTTON", "", IDC_TS_HELP, 202, 1, 14, 14, push},
                {"BUTTON", "", IDC_TS_CLOSE, 218, 1, 14, 14, push},
                {"BUTTON", "确定", IDC_TS_OK, 64, 256, 52, 14, push | WS_GROUP},
                {"BUTTON", "取消", IDC_TS_CANCEL, 121, 256, 52, 14, push},
                {"BUTTON", "应用", IDC_TS_APPLY, 178, 256, 52, 14, push},
            }});
}

}  // namespace simkit
