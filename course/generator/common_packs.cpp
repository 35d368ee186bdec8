#include "common_packs.h"

#include <string>

#include "canvas.h"
#include "platform/text.h"

namespace course {

namespace {

constexpr int kTextPixels = 12;

// A picture button in its two looks: the highlighted one ("_in") sunk and
// tinted, the normal one raised.
void AddButton(std::vector<PackMember>& out, const std::string& stem, int w, int h,
               const std::string& label, COLORREF face = kFace) {
    for (bool in : {true, false}) {
        Canvas c(w, h, in ? kHighlight : face);
        c.Bevel(CRect(0, 0, w, h), !in);
        c.Text(label, CRect(2, 0, w - 2, h), in ? kWhite : kText, kTextPixels,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        out.push_back({stem + (in ? "_in.jpg" : "_out.jpg"), c.Jpeg()});
    }
}

// A menu background of `items` rows `step` apart, starting at (5, 1).
std::string MenuBack(int w, int items, int step, const std::string& title) {
    const int h = 1 + items * step + 3;
    Canvas c(w, h, kMenuFace);
    c.Frame(CRect(0, 0, w, h), kDarkShadow);
    if (!title.empty())
        c.Text(title, CRect(5, 1, w - 5, 1 + step), kShadow, kTextPixels,
               DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return c.Jpeg();
}

struct SubMenu {
    const char* key;  // the background's name without "bk_" and ".jpg"
    int items;
    int step;
};

// The cascades of the start menu, with their item counts and row steps.
const SubMenu kStartSubMenus[] = {
    {"smenu_09", 4, 22},   {"prog", 18, 22},      {"prog_05", 5, 23},    {"prog_06", 15, 23},
    {"prog_06_01", 4, 22}, {"prog_06_02", 6, 23}, {"prog_06_03", 9, 23}, {"prog_06_04", 3, 23},
    {"prog_07", 1, 22},    {"prog_13", 1, 22},    {"prog_14", 3, 22},    {"prog_16", 1, 22},
    {"prog_17", 3, 22},    {"prog_18", 2, 22},
};
constexpr int kSubMenuWidth = 170;

}  // namespace

std::vector<PackMember> DrawToolbarFlyout() {
    std::vector<PackMember> out;
    // The toolbar button is 17 pixels high: its fly-out opens 17 pixels below
    // its top, with four buttons 18 pixels apart from (2, 2).
    AddButton(out, "btn_check", 25, 17, "▼");
    {
        Canvas c(28, 2 + 4 * 18 + 2, kFace);
        c.Bevel(CRect(0, 0, 28, 76), true);
        out.push_back({"bk_check.jpg", c.Jpeg()});
    }
    for (int k = 1; k <= 4; ++k)
        AddButton(out, plat::Format("btn_check_%02d", k), 24, 18, std::to_string(k));
    return out;
}

std::vector<PackMember> DrawStartMenu() {
    std::vector<PackMember> out;
    {
        Canvas c(kFinishBannerWidth, kFinishBannerHeight, RGB(255, 250, 205));
        c.Frame(CRect(0, 0, kFinishBannerWidth, kFinishBannerHeight), RGB(200, 0, 0));
        c.Frame(CRect(2, 2, kFinishBannerWidth - 2, kFinishBannerHeight - 2), RGB(200, 0, 0));
        c.Text("恭喜您，本题已完成！", CRect(0, 0, kFinishBannerWidth, kFinishBannerHeight),
               RGB(200, 0, 0), 24, DT_CENTER | DT_VCENTER | DT_SINGLELINE, true, "黑体");
        out.push_back({"bk_finish.jpg", c.Jpeg()});
    }
    // The start button sits at (0, 570) of an 800 x 600 frame.
    AddButton(out, "btn_start", 60, 30, "开始", RGB(60, 150, 60));
    {
        Canvas c(380, 470, kMenuFace);
        c.Fill(CRect(0, 0, 380, 60), kSkinBlue);
        c.Text("开始菜单", CRect(10, 0, 370, 60), kWhite, 16, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
               true);
        c.Frame(CRect(0, 0, 380, 470), kDarkShadow);
        out.push_back({"bk_smenu.jpg", c.Jpeg()});
    }
    for (int item = 1; item <= 20; ++item) {
        const std::string label = plat::Format("项目 %02d", item);
        if (item <= 7) {
            AddButton(out, plat::Format("btn_smenu_%02d", item), 184, 40, label, kMenuFace);
        } else if (item <= 18) {
            AddButton(out, plat::Format("btn_smenu_%02d", item), 178, 26, label, kMenuFace);
        } else {
            AddButton(out, plat::Format("btn_smenu_%02d", item), 75, 25,
                      item == 19 ? "注销" : "关机", kMenuFace);
        }
    }
    for (const SubMenu& m : kStartSubMenus) {
        out.push_back(
            {std::string("bk_") + m.key + ".jpg", MenuBack(kSubMenuWidth, m.items, m.step, "")});
        for (int item = 1; item <= m.items; ++item) {
            AddButton(out, plat::Format("btn_%s_%02d", m.key, item), kSubMenuWidth - 10, m.step - 1,
                      plat::Format("项目 %02d", item), kMenuFace);
        }
    }
    // The one cascade that uses a row picture as its background.
    out.push_back({"btn_prog_16_01_01_out.jpg", MenuBack(kSubMenuWidth, 1, 23, "")});
    AddButton(out, "btn_prog_16_01_01_01", kSubMenuWidth - 10, 22, "项目 01", kMenuFace);
    return out;
}

std::vector<PackMember> DrawTaskbarSettings() {
    std::vector<PackMember> out;
    {
        Canvas c(400, 460, kFace);
        c.Bevel(CRect(0, 0, 400, 460), true);
        c.Fill(CRect(3, 3, 397, 24), kSkinBlue);
        c.Text("任务栏和开始菜单属性", CRect(8, 3, 360, 24), kWhite, kTextPixels,
               DT_LEFT | DT_VCENTER | DT_SINGLELINE, true);
        out.push_back({"bk_sm.jpg", c.Jpeg()});
    }
    {
        Canvas c(353, 452, kFace);
        c.Bevel(CRect(0, 0, 353, 452), true);
        c.Text("[开始]菜单", CRect(12, 30, 340, 50), kText, kTextPixels,
               DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        out.push_back({"bk_task.jpg", c.Jpeg()});
    }
    for (const char* stem : {"btn_help", "btn_exit"}) {
        Canvas c(21, 21, kFace);
        c.Bevel(CRect(0, 0, 21, 21), true);
        c.Text(std::string(stem) == "btn_help" ? "?" : "×", CRect(0, 0, 21, 21), kText, kTextPixels,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE, true);
        out.push_back({std::string(stem) + "_in.jpg", c.Jpeg()});
    }
    return out;
}

}  // namespace course
