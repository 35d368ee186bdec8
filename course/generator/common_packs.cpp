#include "common_packs.h"

#include <algorithm>
#include <string>

#include "canvas.h"
#include "platform/text.h"
#include "platform/window.h"
#include "simkit/start_menu_tree.h"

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

// A row of a start menu in its two looks, its label at the left and an
// arrow at the right when it opens a further menu.
void AddRow(std::vector<PackMember>& out, const std::string& stem, int w, int h,
            const std::string& label, bool opens) {
    for (bool in : {true, false}) {
        Canvas c(w, h, in ? kHighlight : kMenuFace);
        const COLORREF ink = in ? kWhite : kText;
        c.Text(label, CRect(6, 0, w - 14, h), ink, kTextPixels,
               DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (opens)
            c.Text("▶", CRect(w - 14, 0, w - 2, h), ink, 9, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        out.push_back({stem + (in ? "_in.jpg" : "_out.jpg"), c.Jpeg()});
    }
}

// A sub-menu is as wide as the menus it opens leave it.
constexpr int kSubMenuWidth = 170;
int SubMenuWidth(const simkit::StartSubMenu& menu) {
    int w = kSubMenuWidth;
    for (const simkit::StartSubMenu& child : simkit::kStartSubMenus) {
        if (child.parent == menu.key) w = std::min(w, child.x - menu.x);
    }
    return w;
}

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
        c.Fill(CRect(190, 60, 380, 436), RGB(211, 229, 250));
        c.Fill(CRect(0, 0, 380, 60), kSkinBlue);
        c.Fill(CRect(0, 436, 380, 470), kSkinBlue);
        c.Text("开始菜单", CRect(10, 0, 370, 60), kWhite, 16, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
               true);
        c.Frame(CRect(0, 0, 380, 470), kDarkShadow);
        out.push_back({"bk_smenu.jpg", c.Jpeg()});
    }
    for (int item = 1; item <= simkit::kStartItemCount; ++item) {
        const std::string stem = plat::Format("btn_smenu_%02d", item);
        const bool opens = simkit::StartSubMenuOpenedBy(simkit::kStartMenuKey, item) >= 0;
        if (item == 7) {
            AddRow(out, stem, 170, 26, "所有程序(P)", opens);
        } else if (item < 7) {
            AddRow(out, stem, 170, 40, plat::Format("程序 %d", item), opens);
        } else if (item <= 18) {
            AddRow(out, stem, 178, 26, plat::Format("位置 %02d", item), opens);
        } else {
            AddButton(out, stem, 75, 25, item == 19 ? "注销" : "关机", kMenuFace);
        }
    }
    for (const simkit::StartSubMenu& m : simkit::kStartSubMenus) {
        const int w = SubMenuWidth(m);
        const std::string key(m.key);
        const int h = simkit::StartSubItemTop(m, m.items) + m.step + 2;
        const std::string background(m.background);
        // One window shows the picture of its own single item.
        if (background != plat::Format("btn_%s_01_out.jpg", key.c_str())) {
            Canvas c(w, h, kMenuFace);
            c.Frame(CRect(0, 0, w, h), kDarkShadow);
            out.push_back({background, c.Jpeg()});
        }
        for (int item = 1; item <= m.items; ++item) {
            const bool opens = simkit::StartSubMenuOpenedBy(m.key, item) >= 0;
            AddRow(out, plat::Format("btn_%s_%02d", key.c_str(), item), w - 10, m.step - 1,
                   plat::Format("项目 %02d", item), opens);
        }
    }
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
        // The settings dialog's picture, at its template's size; its controls
        // draw themselves over it (radio buttons at y 87 and 228, buttons at
        // y 384, the title-bar buttons at x 303 and 327).
        const CSize size = plat::DialogUnitsToPixels(235, 278);
        Canvas c(size.cx, size.cy, kFace);
        c.Bevel(CRect(0, 0, size.cx, size.cy), true);
        c.Fill(CRect(2, 2, size.cx - 2, 23), kSkinBlue);
        c.Text("任务栏和[开始]菜单属性", CRect(8, 2, 300, 23), kWhite, kTextPixels,
               DT_LEFT | DT_VCENTER | DT_SINGLELINE, true);
        c.Text("任务栏", CRect(10, 28, 70, 46), kText, kTextPixels,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        c.Frame(CRect(72, 26, 152, 48), kShadow);
        c.Text("[开始]菜单", CRect(72, 26, 152, 48), kText, kTextPixels,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        c.Frame(CRect(8, 47, size.cx - 8, 372), kShadow);
        for (int top : {105, 246}) {
            c.Fill(CRect(40, top, 240, top + 100), kWhite);
            c.Frame(CRect(40, top, 240, top + 100), kDarkShadow);
            c.Fill(CRect(40, top + 80, 240, top + 100), kSkinBlue);
        }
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
