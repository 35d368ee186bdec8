// Menu resources opened by the closing, plotting and help questions (1041-1078).

#include "menus.h"

namespace res {

using plat::MenuCommand;
using plat::MenuPopup;
using plat::MenuSeparator;

std::vector<MenuResource> MenusOfClosingAndPlotting() {
    return {
        // 284: the tools menu of the file dialogs; the questions accept only
        // "安全选项(&S)..." from it.
        {284,
         {MenuPopup("IDR_SAVETOOL",
                    {
                        MenuCommand(33771, "删除(&D)"),
                        MenuCommand(33772, "重命名(&R)"),
                        MenuCommand(33773, "添加到收藏夹(&F)"),
                        MenuSeparator(),
                        MenuCommand(33758, "选项(&O)..."),
                        MenuCommand(33777, "安全选项(&S)..."),
                    })}},
    };
}

}  // namespace res
