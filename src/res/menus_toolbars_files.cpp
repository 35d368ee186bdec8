// Menu resources opened by the toolbar, options and file questions (1004-1040):
// the toolbars' right-click menu, the drawing area's right-click menu and the two menus of ways to open a
// drawing.

#include "menus.h"

namespace res {
namespace {

using plat::MenuCommand;
using plat::MenuPopup;
using plat::MenuSeparator;

constexpr UINT kChecked = MF_STRING | MF_CHECKED;

}  // namespace

std::vector<MenuResource> MenusOfToolbarsAndFiles() {
    return {
        // 280: the right-click menu of the docked toolbars; the ticked rows are
        // the toolbars the recorded screens show.
        {280,
         {MenuPopup("IDR_TOOL",
                    {
                        MenuCommand(33711, "CAD 标准"),
                        MenuCommand(33712, "UCS"),
                        MenuCommand(33713, "UCS II"),
                        MenuCommand(33714, "Web"),
                        MenuCommand(33743, "标注"),
                        MenuCommand(33742, "标准", kChecked),
                        MenuCommand(33717, "布局"),
                        MenuCommand(33718, "参照"),
                        MenuCommand(33719, "参照编辑"),
                        MenuCommand(33720, "插入"),
                        MenuCommand(33721, "查询"),
                        MenuCommand(33722, "对象捕捉"),
                        MenuCommand(33723, "对象特性", kChecked),
                        MenuCommand(33724, "绘图", kChecked),
                        MenuCommand(33725, "绘图顺序"),
                        MenuCommand(33726, "曲面"),
                        MenuCommand(33727, "三维动态观察器"),
                        MenuCommand(33728, "实体"),
                        MenuCommand(33729, "实体编辑"),
                        MenuCommand(33730, "视口"),
                        MenuCommand(33741, "视图"),
                        MenuCommand(33732, "缩放"),
                        MenuCommand(33733, "图层", kChecked),
                        MenuCommand(33734, "文字"),
                        MenuCommand(33735, "修改", kChecked),
                        MenuCommand(33736, "修改 II"),
                        MenuCommand(33737, "渲染"),
                        MenuCommand(33738, "样式", kChecked),
                        MenuCommand(33739, "着色"),
                        MenuSeparator(),
                        MenuCommand(32926, "自定义(&C)"),
                    })}},
        // 281: the right-click menu of the drawing area. The questions answer
        // only "选项(&O)..."; the other rows keep ids no question accepts.
        {281,
         {MenuPopup("IDR_DRAW",
                    {
                        MenuCommand(33744, "重复(&R)"),
                        MenuCommand(33745, "最近的输入"),
                        MenuSeparator(),
                        MenuCommand(33746, "剪切(&T)"),
                        MenuCommand(33747, "复制(&C)"),
                        MenuCommand(33748, "带基点复制(&B)"),
                        MenuCommand(33749, "粘贴(&P)"),
                        MenuCommand(33750, "粘贴为块(&K)"),
                        MenuCommand(33751, "粘贴到原坐标(&D)"),
                        MenuSeparator(),
                        MenuCommand(33752, "放弃(&U)"),
                        MenuCommand(33753, "重做(&R)"),
                        MenuCommand(33754, "平移(&A)"),
                        MenuCommand(33755, "缩放(&Z)"),
                        MenuSeparator(),
                        MenuCommand(33756, "快速选择(&Q)..."),
                        MenuCommand(33757, "查找(&F)..."),
                        MenuCommand(33758, "选项(&O)..."),
                    })}},
        // 282: the ways to start a new drawing from a template.
        {282,
         {MenuPopup("IDR_OPEN",
                    {
                        MenuCommand(33761, "打开(&O)"),
                        MenuCommand(33762, "无样板打开 - 英制(&I)"),
                        MenuCommand(33763, "无样板打开 - 公制(&M)"),
                    })}},
        // 283: the ways to open a drawing file.
        {283,
         {MenuPopup("IDR_OPEN1",
                    {
                        MenuCommand(33767, "打开(&O)"),
                        MenuCommand(33768, "以只读方式打开(&R)"),
                        MenuCommand(33769, "局部打开(&P)"),
                        MenuCommand(33771, "以只读方式局部打开(&T)"),
                    })}},
    };
}

}  // namespace res
