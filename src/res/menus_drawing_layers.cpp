// Menu resources opened by the drawing-aid, view, layer, selection, move and rotate questions (1079-1161):
// the snap and grid fields' menus of the status bar, the pan menu of the drawing area and the two menus
// of the named views and the aerial view.

#include "menus.h"

namespace res {
namespace {

using plat::MenuCommand;
using plat::MenuPopup;
using plat::MenuSeparator;

constexpr UINT kChecked = MF_STRING | MF_CHECKED;

}  // namespace

std::vector<MenuResource> MenusOfDrawingAndLayers() {
    return {
        // 285: the snap field of the status bar. The questions accept only "设置(&S)...".
        {285,
         {MenuPopup("IDR_BUZHUO",
                    {
                        MenuCommand(33780, "启用极轴捕捉(&P)"),
                        MenuCommand(33781, "启用栅格捕捉(&G)"),
                        MenuCommand(33782, "关(&F)"),
                        MenuSeparator(),
                        MenuCommand(33777, "设置(&S)..."),
                    })}},
        // 286: the grid field of the status bar; the same "设置(&S)..." command as 285.
        {286,
         {MenuPopup("IDR_SHANGE",
                    {
                        MenuCommand(33784, "开(&O)"),
                        MenuCommand(33785, "关(&F)"),
                        MenuSeparator(),
                        MenuCommand(33777, "设置(&S)..."),
                    })}},
        // 287: the drawing area's menu while a real-time pan runs; the pan row is ticked.
        {287,
         {MenuPopup("IDR_PingYi",
                    {
                        MenuCommand(33794, "退出"),
                        MenuSeparator(),
                        MenuCommand(33788, "平移", kChecked),
                        MenuCommand(33789, "缩放"),
                        MenuCommand(33790, "三维动态观察器"),
                        MenuSeparator(),
                        MenuCommand(33791, "窗口缩放"),
                        MenuCommand(33792, "缩放为原窗口"),
                        MenuCommand(33793, "范围缩放"),
                    })}},
        // 288: a row of the named-view list.
        {288,
         {MenuPopup("IDR_SHITU",
                    {
                        MenuCommand(33799, "置为当前(&C)"),
                        MenuCommand(33768, "重命名(&R)"),
                        MenuCommand(33779, "删除(&D)"),
                        MenuCommand(33770, "详细信息(&T)..."),
                    })}},
        // 289: the aerial view window.
        {289,
         {MenuPopup("IDR_SHIT",
                    {
                        MenuCommand(33762, "放大(&I)"),
                        MenuCommand(33801, "缩小(&O)"),
                        MenuCommand(33802, "全局(&G)"),
                    })}},
    };
}

}  // namespace res
