/*
 * Draws the bar, its titles and the opened menus from the rows of the menu tree and returns them
 * as named JPEG members. Title widths are derived from the offsets of the top-level menus, and
 * menu sizes from the offsets of their cascades, so the pictures follow the tree's geometry.
 * DrawMenuPictures runs the work: the bar first, then the titles, then menu by menu the row
 * pictures followed by the opened menu they belong to. DrawRow paints a row both into the opened
 * menu and into its own picture, which keeps the two alike.
 */
#include "menu_pictures.h"

#include <algorithm>
#include <string>

#include "canvas.h"
#include "platform/text.h"
#include "simkit/menu_path.h"

namespace course {

namespace {

// Titles of the bar, left to right: the usual menu names of a drafting program.
const char* const kBarTitles[simkit::kBarTitleCount] = {"文件(F)", "编辑(E)", "视图(V)", "插入(I)",
                                                        "格式(O)", "工具(T)", "绘图(D)", "标注(N)",
                                                        "修改(M)", "窗口(W)", "帮助(H)"};
constexpr int kLastTitleWidth = 54;
// A menu that opens none keeps this width unless the frame cuts it.
constexpr int kLeafMenuWidth = 150;
// A cascade opens over the last pixels of its parent's right edge.
constexpr int kCascadeOverlap = 3;
constexpr int kTextPixels = 12;
constexpr int kLabelIndent = 20;
constexpr int kArrowRoom = 14;

// Drop-down NN opens under title NN, so each title spans from its drop-down's
// offset to the next one's (less the one-pixel gap).
std::vector<int> TitleWidths(std::span<const simkit::MenuRow> tree) {
    // Offsets are gathered in tree order, so the top-level menus must be listed from left to right
    // for the differences below to be positive.
    std::vector<int> dx;
    for (const simkit::MenuRow& m : tree) {
        if (simkit::MenuLevel(m.path) == 1) dx.push_back(m.dx);
    }
    std::vector<int> widths;
    for (std::size_t k = 0; k < dx.size(); ++k) {
        // With drop-downs at 10 and 64 and a gap of 1, the first title is 64 - 10 - 1 = 53 pixels
        // wide. The last title has no right neighbour to measure against and takes the fixed
        // width.
        widths.push_back(k + 1 < dx.size() ? dx[k + 1] - dx[k] - simkit::kBarTitleGap
                                           : kLastTitleWidth);
    }
    return widths;
}

std::string TitleName(int k) {
    return plat::Format("btn_%02d", k);
}

std::string ItemLabel(std::string_view path, int item) {
    return simkit::MenuPath::OfItem(path, item);
}

// One menu row: its label, and the arrow of a row that opens a cascade.
void DrawRow(Canvas& c, const CRect& row, const std::string& label, bool opens, COLORREF ink) {
    c.Text(label, CRect(row.left + kLabelIndent, row.top, row.right - 2, row.bottom), ink,
           kTextPixels, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (opens) {
        // Four upright strokes side by side, spanning 8, 6, 4 and 2 pixels, make a triangle that
        // points right. It starts 9 pixels from the row's edge, inside the kArrowRoom kept free of
        // text.
        const int x = row.right - 9;
        for (int i = 0; i < 4; ++i) c.Line(x + i, row.top + 5 + i, x + i, row.top + 13 - i, ink);
    }
}

void DrawTitle(Canvas& c, const std::string& text, bool highlighted) {
    const CRect all(0, 0, c.Width(), c.Height());
    if (highlighted) {
        c.Bevel(all, false);
    }
    c.Text(text, all, kText, kTextPixels, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

// The nearest cascade directly under this menu decides the width. For a menu at 100 with cascades
// at 240 and 250, the reaches are 143 and 153, so the picture is 143 wide and the closer cascade
// still overlaps its edge by 3 pixels.
CSize MenuPictureSize(const simkit::MenuRow& menu, std::span<const simkit::MenuRow> tree) {
    int width = 0;
    for (const simkit::MenuRow& cascade : tree) {
        if (simkit::ParentPath(cascade.path) != menu.path) continue;
        const int reach = cascade.dx - menu.dx + kCascadeOverlap;
        width = width == 0 ? reach : std::min(width, reach);
    }
    if (width == 0) width = kLeafMenuWidth;
    // A menu at offset 700 has 800 - 22 - 700 = 78 pixels left in the frame and is cut to that.
    width = std::min(width, kFrameSize.cx - kUsualBarOrigin.x - menu.dx);
    const int height =
        std::min(simkit::MenuHeight(menu), kFrameSize.cy - kUsualBarOrigin.y - menu.dy);
    return {width, height};
}

std::vector<PackMember> DrawMenuPictures(std::span<const simkit::MenuRow> tree) {
    std::vector<PackMember> members;
    const std::vector<int> widths = TitleWidths(tree);

    // The bar, with its titles drawn in place so it reads right before the
    // title buttons paint over it.
    int barWidth = simkit::kBarTitleFirstX;
    // Adds up the same steps that x takes in the drawing loop below; a change to one must be made
    // in the other, or the last title is cut off.
    for (int w : widths) barWidth += w + simkit::kBarTitleGap;
    {
        Canvas bar(barWidth, kBarHeight, kFace);
        int x = simkit::kBarTitleFirstX;
        for (std::size_t k = 0; k < widths.size(); ++k) {
            bar.Text(kBarTitles[k],
                     CRect(x, simkit::kBarTitleTop, x + widths[k],
                           simkit::kBarTitleTop + kBarTitleHeight),
                     kText, kTextPixels, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            x += widths[k] + simkit::kBarTitleGap;
        }
        members.push_back({"bk_main.jpg", bar.Jpeg()});
    }
    for (std::size_t k = 0; k < widths.size(); ++k) {
        // File names count from 1 while the widths count from 0: the first title gives
        // btn_01_in.jpg and btn_01_out.jpg. The same index reads kBarTitles, so the tree may hold
        // no more top-level menus than that table has entries.
        const int number = static_cast<int>(k) + 1;
        for (bool highlighted : {true, false}) {
            Canvas title(widths[k], kBarTitleHeight, kFace);
            DrawTitle(title, kBarTitles[k], highlighted);
            members.push_back(
                {TitleName(number) + (highlighted ? "_in.jpg" : "_out.jpg"), title.Jpeg()});
        }
    }

    for (const simkit::MenuRow& menu : tree) {
        const CSize size = MenuPictureSize(menu, tree);
        // The margin itemX is taken off both sides: a 150-pixel menu with an itemX of 3 has rows
        // 144 wide.
        const int rowWidth = size.cx - 2 * menu.itemX;
        const std::string path(menu.path);

        Canvas back(size.cx, size.cy, kMenuFace);
        back.Frame(CRect(0, 0, size.cx, size.cy), kDarkShadow);
        bool first = true;
        for (int item = 1; item <= menu.items; ++item) {
            const int top = simkit::ItemTop(menu, item);
            if (simkit::Contains(menu.separators, item)) {
                const int gap = first ? simkit::kFirstSeparatorGap : simkit::kSeparatorGap;
                // The separator lies in the gap above its item. With a gap of 8 the dark line is 5
                // pixels above the row's top and the white one 4, which together look like a
                // groove.
                const int y = top - gap / 2 - 1;
                back.Line(menu.itemX + 2, y, size.cx - menu.itemX - 2, y, kShadow);
                back.Line(menu.itemX + 2, y + 1, size.cx - menu.itemX - 2, y + 1, kWhite);
                first = false;
            }
            std::string label = ItemLabel(menu.path, item);
            const bool opens = simkit::Contains(menu.opens, item);
            // A 144-pixel row leaves 144 - 20 - 2 = 122 pixels for text, or 110 when it also needs
            // the arrow. A path that does not fit is replaced by the bare two-digit item number.
            const int room = rowWidth - kLabelIndent - (opens ? kArrowRoom : 2);
            if (back.TextWidth(label, kTextPixels) > room) label = plat::Format("%02d", item);

            // The opened menu shows every row in its normal look.
            DrawRow(back, CRect(menu.itemX, top, menu.itemX + rowWidth, top + simkit::kItemStep),
                    label, opens, kText);
            // The row pictures have the size the row takes up in the opened menu, so laying one
            // over its place covers it exactly.
            for (bool highlighted : {true, false}) {
                Canvas row(rowWidth, simkit::kItemStep, highlighted ? kHighlight : kMenuFace);
                DrawRow(row, CRect(0, 0, rowWidth, simkit::kItemStep), label, opens,
                        highlighted ? kWhite : kText);
                members.push_back({plat::Format("btn_%s_%02d_%s.jpg", path.c_str(), item,
                                                highlighted ? "in" : "out"),
                                   row.Jpeg()});
            }
        }
        members.push_back({"bk_" + path + ".jpg", back.Jpeg()});
    }
    return members;
}

}  // namespace course
