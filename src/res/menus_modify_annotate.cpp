// Menu resources opened by the modify, block, text, dimension, reference, options and coordinate-system questions (1162-1320).

#include "menus.h"

namespace res {
namespace {

using plat::MenuCommand;
using plat::MenuPopup;
using plat::MenuSeparator;

}  // namespace

// Builds the list anew on each call and returns it by value; each entry pairs a menu number with
// one popup, and a popup nested in another's rows is a cascade. Command ids are not unique across
// these menus: 33814 and 32933 stand in both 292 and 297, and 32890 in both 294 and 297, while the
// delete row of 292 has 33812. An id alone therefore does not tell which menu was open, and
// renumbering a row in one menu leaves its twin behind. The numbers skip 298, so an entry's
// position does not follow from its number.
std::vector<MenuResource> MenusOfModifyAndAnnotate() {
    return {
        // 291: the drawing area's right-click menu while a command waits for its objects.
        {291,
         {MenuPopup("IDR_LACHANG",
                    {
                        MenuCommand(33808, "确认(&E)"),
                        MenuCommand(33804, "取消(&C)"),
                        MenuSeparator(),
                        MenuCommand(33805, "放弃(&U)"),
                        MenuSeparator(),
                        MenuCommand(33806, "平移(&P)"),
                        MenuCommand(33807, "缩放(&Z)"),
                    })}},
        // 292: a row of the coordinate-system list.
        {292,
         {MenuPopup("UCS",
                    {
                        MenuCommand(33814, "置为当前 (&C)"),
                        MenuCommand(32933, "重命名 (&R)"),
                        MenuCommand(33812, "删除 (&D)"),
                        MenuCommand(33813, "详细信息 (&T) . . ."),
                    })}},
        // 293: the design centre's folder tree.
        {293,
         {MenuPopup("SJZX",
                    {
                        MenuCommand(33815, "浏览 (&E)"),
                        MenuCommand(33816, "搜索 (&S) . . ."),
                        MenuSeparator(),
                        MenuCommand(33817, "添加到收藏夹 (&D)"),
                        MenuCommand(33819, "组织收藏夹 (&Z) . . ."),
                    })}},
        // 294: a file in the file dialog's list.
        {294,
         {MenuPopup("QS",
                    {
                        MenuCommand(33820, "打开 (&O)"),
                        MenuCommand(33821, "打印 (&P)"),
                        MenuCommand(33822, "启用/禁用数字签名图标"),
                        MenuCommand(33823, "用记事本打开"),
                        MenuCommand(33824, "打开方式 (&H) . . ."),
                        MenuSeparator(),
                        MenuPopup("发送到 (&N)",
                                  {
                                      MenuCommand(33826, "压缩 (zipped) 文件夹"),
                                      MenuCommand(33827, "我的文档"),
                                      MenuCommand(33828, "桌面快捷方式"),
                                      MenuCommand(33829, "邮件接收者"),
                                      MenuCommand(33830, "3.5 软盘 (A: )"),
                                      MenuCommand(33831, "DVD-RAM 驱动器 (D:)"),
                                  }),
                        MenuSeparator(),
                        MenuCommand(33832, "剪切 (&T)"),
                        MenuCommand(33833, "复制 (&C)"),
                        MenuSeparator(),
                        MenuCommand(33834, "创建快捷方式 (&S)"),
                        MenuCommand(32890, "删除 (&D)"),
                        MenuCommand(33836, "重命名 (&M)"),
                        MenuSeparator(),
                        MenuCommand(33837, "属性 (&R)"),
                    })}},
        // 295: a drawing shown in the design centre.
        {295,
         {MenuPopup("ZXWJ",
                    {
                        MenuCommand(33838, "浏览 (&E)"),
                        MenuCommand(33839, "添加到收藏夹 (&D)"),
                        MenuCommand(33840, "组织收藏夹 (&Z) . . ."),
                        MenuCommand(33841, "附着为外部参照 (&A) . . ."),
                        MenuSeparator(),
                        MenuCommand(33842, "复制 (&C)"),
                        MenuSeparator(),
                        MenuCommand(32793, "在应用程序窗口中打开 (&Q)"),
                        MenuSeparator(),
                        MenuCommand(33844, "插入为块 (&I) . . ."),
                        MenuSeparator(),
                        MenuCommand(33845, "创建工具选项板"),
                        MenuCommand(33846, "设置为主页"),
                    })}},
        // 296: the drawing area's right-click menu while a command offers its settings.
        {296,
         {MenuPopup("YX",
                    {
                        MenuCommand(33852, "确认 (&E)"),
                        MenuCommand(33848, "取消 (&C)"),
                        MenuSeparator(),
                        MenuCommand(32831, "设置 (&S)"),
                        MenuSeparator(),
                        MenuCommand(33850, "平移 (&P)"),
                        MenuCommand(33851, "缩放 (&Z)"),
                    })}},
        // 297: a row of a style list.
        {297,
         {MenuPopup("BZ",
                    {
                        MenuCommand(33814, "置为当前"),
                        MenuCommand(32933, "重命名"),
                        MenuCommand(32890, "删除"),
                    })}},
        // 299: the text editor's right-click menu.
        {299,
         {MenuPopup("WZ",
                    {
                        MenuCommand(33856, "放弃 (&U)"),
                        MenuCommand(33857, "重做 (&R)"),
                        MenuSeparator(),
                        MenuCommand(33858, "剪切 (&T)"),
                        MenuCommand(33859, "复制 (&C)"),
                        MenuCommand(33860, "粘贴 (&P)"),
                        MenuSeparator(),
                        MenuCommand(33888, "缩进和制表位 . . ."),
                        MenuPopup("对正",
                                  {
                                      MenuCommand(33872, "左上   TL"),
                                      MenuCommand(33873, "左中   ML"),
                                      MenuCommand(33874, "左下   BL"),
                                      MenuCommand(33875, "中上   TC"),
                                      MenuCommand(33889, "正中   MC"),
                                      MenuCommand(33877, "中下   BC"),
                                      MenuCommand(33878, "右上   TR"),
                                      MenuCommand(33879, "右中   MR"),
                                      MenuCommand(33880, "右下   BR"),
                                  }),
                        MenuCommand(33863, "查找和替换 . . ."),
                        MenuSeparator(),
                        MenuCommand(33864, "全部选择 (&A)"),
                        MenuPopup("改变大小写 (&H)",
                                  {
                                      MenuCommand(33881, "大写 (&U)"),
                                      MenuCommand(33882, "小写 (&L)"),
                                  }),
                        MenuCommand(33866, "自动大写"),
                        MenuCommand(33867, "删除格式 (&R)"),
                        MenuCommand(33868, "合并段落 (&O)"),
                        MenuSeparator(),
                        MenuPopup("符号 (&S)",
                                  {
                                      MenuCommand(33883, "度数 (&D)            &&d"),
                                      MenuCommand(33884, "正/负 (&P)            &&p "),
                                      MenuCommand(33885, "直径 (&I)            &&c"),
                                      MenuSeparator(),
                                      MenuCommand(33886, "不间断空格 (&S)"),
                                      MenuSeparator(),
                                      MenuCommand(33887, "其他 (&O) . . ."),
                                  }),
                        MenuCommand(33870, "输入文字 (&T) . . ."),
                        MenuCommand(33871, "帮助"),
                    })}},
    };
}

}  // namespace res
