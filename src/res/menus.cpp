// The program's menu resources as data rows.

#include "menus.h"

#include <algorithm>

namespace res {
namespace {

using plat::MenuCommand;
using plat::MenuPopup;
using plat::MenuSeparator;

// The outer popup has an empty text because it is only the container: scripts load the resource
// and then take sub-menu 0, so the visible items must sit one level down. A row placed directly in
// the top-level list would not be part of that popup.
std::vector<MenuResource> MakeMenuResources() {
    return {
        // 230: the context menu of the program's icon on the recorded desktop.
        {230,
         {MenuPopup("",
                    {
                        MenuCommand(32793, "打开(&O)"),
                        MenuCommand(33315, "运行方式(&A)..."),
                        MenuCommand(33316, "用记事本打开"),
                        MenuCommand(33332, "附到[开始]菜单(I)"),
                        MenuPopup("上传工具",
                                  {
                                      MenuCommand(33325, "连接向导"),
                                      MenuSeparator(),
                                  }),
                        MenuSeparator(),
                        MenuPopup("发送到(&N)",
                                  {
                                      MenuCommand(33326, "压缩(zipped)文件夹"),
                                      MenuCommand(33327, "我的文档"),
                                      MenuCommand(33328, "桌面快捷方式"),
                                      MenuCommand(33329, "邮件接收者"),
                                      MenuCommand(33330, "3.5 软盘 (A:)"),
                                  }),
                        MenuSeparator(),
                        MenuCommand(33319, "剪切(&T)"),
                        MenuCommand(33320, "复制(&C)"),
                        MenuSeparator(),
                        MenuCommand(33321, "创建快捷方式(&S)"),
                        MenuCommand(33322, "删除(&D)"),
                        MenuCommand(33323, "重命名(&M)"),
                        MenuSeparator(),
                        MenuCommand(33324, "属性(R)"),
                    })}},
    };
}

}  // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls cost nothing.
const std::vector<MenuResource>& MenuResources() {
    static const std::vector<MenuResource> resources = [] {
        std::vector<MenuResource> all = MakeMenuResources();
        // A new group of menus takes effect only once its function is added here. All entries need
        // the same signature, or the pointer type cannot be deduced.
        for (auto* block : {&MenusOfToolbarsAndFiles, &MenusOfClosingAndPlotting, &MenusOfDrawingAndLayers,
                            &MenusOfModifyAndAnnotate}) {
            // Kept in a local so that begin and end come from one vector; calling the function
            // twice would mix iterators of two temporaries.
            std::vector<MenuResource> more = (*block)();
            all.insert(all.end(), more.begin(), more.end());
        }
        // Sorting makes the order of the groups above irrelevant: 230 precedes 284, and 284
        // precedes 285. Ids should be unique, since std::sort leaves the order of equal ones
        // unspecified.
        std::sort(all.begin(), all.end(), [](const MenuResource& a, const MenuResource& b) { return a.id < b.id; });
        return all;
    }();
    return resources;
}

// This must run before a question opens a menu by number. The rows come from the cached list, so a
// repeated call registers the same content.
void RegisterMenus() {
    for (const MenuResource& r : MenuResources()) plat::RegisterMenuResource(r.id, r.items);
}

}  // namespace res
