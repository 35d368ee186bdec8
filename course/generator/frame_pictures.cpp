/*
 * Paints the picture that lies behind one question frame, and the small button and drag pictures
 * that go with it. DrawFramePicture works from back to front: the desktop or the application
 * window, a dialog box over the latter, something to click at the hot rectangles of the accepted
 * events, and then the set-up items through SetupPainter. Later layers cover earlier ones, so the
 * order of these calls decides what is seen. The plans are only read. The canvas is used again
 * from frame to frame, which works because both scenes begin by filling the whole screen.
 */
#include "frame_pictures.h"

#include <algorithm>
#include <array>

#include "generation_error.h"
#include "platform/text.h"
#include "schematic_screen.h"

namespace course {

namespace {

using namespace questions;

constexpr COLORREF kDesktopBlue = RGB(58, 110, 165);
constexpr COLORREF kTaskbarBlue = RGB(36, 84, 190);
constexpr COLORREF kStartGreen = RGB(60, 150, 60);
constexpr COLORREF kDrawingBack = RGB(38, 42, 50);
constexpr COLORREF kDrawingInk = RGB(150, 160, 175);
constexpr COLORREF kGlyphInk = RGB(20, 60, 140);
constexpr COLORREF kTargetFill = RGB(255, 248, 200);
constexpr COLORREF kTargetEdge = RGB(190, 120, 0);
// The pale fill shared by things to act on: hot tool buttons, pressed buttons, options in a
// dialog, tabs, status panes and the start of a drag.
constexpr COLORREF kRowFill = RGB(222, 234, 252);
// For the bars that stand in for the lines of a message.
constexpr COLORREF kPlaceholder = RGB(200, 198, 186);
constexpr COLORREF kMarkRed = RGB(210, 30, 30);
// The command window's earlier line: fainter than the prompt, and still read.
constexpr COLORREF kEarlierLine = RGB(90, 90, 90);
// Near white, for the pictures in which white means "transparent".
constexpr COLORREF kPaleEdge = RGB(250, 250, 246);

constexpr int kTextPixels = 12;
// A drag start wider than this is a bar, not a button; a drop place no
// larger is tinted so it shows on a toolbar.
constexpr int kLongestDragItem = 200;
constexpr int kCaptionPixels = 13;
// For the button and drag pictures; whole frames are encoded with kFramePictureQuality.
constexpr int kButtonQuality = 90;
constexpr const char* kWindowCaption = "Plotvane - [图形1]";
constexpr const char* kProgramName = "Plotvane";

// DrawText centres vertically only together with DT_SINGLELINE, so the two flags must stay
// together in these three formats.
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightLine = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;

// ---- strokes ---------------------------------------------------------------------

void Box(Canvas& c, const CRect& r, COLORREF fill, COLORREF edge) {
    // The fill goes first, as it would otherwise cover the edge.
    c.Fill(r, fill);
    c.Frame(r, edge);
}

void Ellipse(Canvas& c, const CRect& r, COLORREF edge, COLORREF fill) {
    CPen pen(PS_SOLID, 1, edge);
    CBrush brush(fill);
    // Pen and brush are locals, and GDI cannot delete an object that is still selected in a DC.
    // The old ones must therefore be selected again before this function returns.
    CPen* oldPen = c.Dc().SelectObject(&pen);
    CBrush* oldBrush = c.Dc().SelectObject(&brush);
    c.Dc().Ellipse(r);
    c.Dc().SelectObject(oldPen);
    c.Dc().SelectObject(oldBrush);
}

void Outline(Canvas& c, const CRect& r, COLORREF color, int style, int width = 1) {
    CPen pen(style, width, color);
    CPen* oldPen = c.Dc().SelectObject(&pen);
    // The null brush leaves the inside untouched, so an outline can be laid over things already
    // drawn. A dotted style needs the default width of 1: GDI draws wider pens of this kind solid.
    CGdiObject* oldBrush = c.Dc().SelectStockObject(NULL_BRUSH);
    c.Dc().Rectangle(r);
    c.Dc().SelectObject(oldPen);
    c.Dc().SelectObject(oldBrush);
}

// Text only where it fits: a label squeezed into a small target would be noise.
void Label(Canvas& c, const std::string& text, const CRect& r, COLORREF color,
           UINT format = kCentred, int pixels = kTextPixels, bool bold = false) {
    // With the usual 12 pixels, a rectangle 11 high gets no text however wide it is. The caller is
    // not told that the label was dropped.
    if (r.Height() < pixels || c.TextWidth(text, pixels, bold) > r.Width()) return;
    c.Text(text, r, color, pixels, format, bold);
}

// A small drawing on a tool button, one of a few kinds so a row of them reads
// as a toolbar; none is any program's own icon.
void Glyph(Canvas& c, const CRect& box, int kind, COLORREF ink = kGlyphInk) {
    // A 15 x 15 square around the centre, from 7 before it to 8 after it, the right and bottom
    // edges being exclusive. It does not shrink with the box, so a smaller box would be overdrawn.
    const CRect g(box.CenterPoint().x - 7, box.CenterPoint().y - 7, box.CenterPoint().x + 8,
                  box.CenterPoint().y + 8);
    // Callers pass running numbers, which wrap round: 9 draws the same as 1, and 7 falls to the
    // default.
    switch (kind % 8) {
        case 0:
            c.Frame(g, ink);
            break;
        case 1:
            Ellipse(c, g, ink, kFace);
            break;
        case 2:
            c.Line(g.left, g.bottom - 1, g.right - 1, g.top, ink, 2);
            break;
        case 3:
            c.Line(g.left, g.bottom - 1, g.right - 1, g.bottom - 1, ink);
            c.Line(g.left, g.bottom - 1, g.left, g.top, ink);
            c.Line(g.left, g.top, g.right - 1, g.bottom - 1, ink);
            break;
        case 4:
            c.Fill(CRect(g.left + 2, g.top + 2, g.right - 2, g.bottom - 2), ink);
            break;
        case 5:
            c.Line(g.left, g.CenterPoint().y, g.right, g.CenterPoint().y, ink);
            c.Line(g.CenterPoint().x, g.top, g.CenterPoint().x, g.bottom, ink);
            break;
        case 6:
            // Starting 2 below the top in steps of 4 gives strokes at 2, 6, 10 and 14 of the 15
            // rows.
            for (int y = g.top + 2; y < g.bottom; y += 4) c.Line(g.left, y, g.right, y, ink);
            break;
        default:
            c.Frame(g, ink);
            c.Line(g.left, g.top, g.right - 1, g.bottom - 1, ink);
            break;
    }
}

void ToolButton(Canvas& c, const CRect& r, int kind, bool hot) {
    c.Fill(r, hot ? kRowFill : kFace);
    c.Bevel(r, true);
    // Drawn after the bevel, so that the highlight replaces its outer edge.
    if (hot) c.Frame(r, kHighlight);
    Glyph(c, r, kind);
}

// ---- the screens --------------------------------------------------------------------

void Taskbar(Canvas& c, Scene scene) {
    c.Fill(screen::kTaskbar, kTaskbarBlue);
    c.Fill(screen::kStartButton, kStartGreen);
    // Dark on the green, as the start button's own pictures draw it: white
    // would not read there.
    c.Text("开始", screen::kStartButton, kText, kCaptionPixels, kCentred, true);
    // Only the application scene has a running window to list; its task button is sunk, as that of
    // the active window.
    if (scene == Scene::Application) {
        const CRect task(66, 573, 236, 597);
        c.Fill(task, RGB(24, 64, 160));
        c.Bevel(task, false);
        Label(c, kWindowCaption, CRect(task.left + 6, task.top, task.right - 4, task.bottom),
              kWhite, kLeftLine);
    }
    c.Text("10:30", CRect(730, 570, 796, 600), kWhite, kTextPixels, kCentred);
}

void ProgramIcon(Canvas& c, const CRect& at, bool selected) {
    const CPoint mid = at.CenterPoint();
    // The image is 32 x 32 and starts 4 below the top, with a 16 pixel caption 3 below it. An icon
    // at top 5 has its image at 9 to 41 and its name at 44 to 60, so the rectangle should be at
    // least 55 high.
    const CRect image(mid.x - 16, at.top + 4, mid.x + 16, at.top + 36);
    Box(c, image, RGB(30, 90, 180), RGB(10, 40, 90));
    // A set square and a rule: a drafting tool, not anybody's mark.
    c.Line(image.left + 6, image.bottom - 7, image.right - 7, image.bottom - 7, kWhite, 2);
    c.Line(image.left + 6, image.bottom - 7, image.left + 6, image.top + 6, kWhite, 2);
    c.Line(image.left + 6, image.top + 6, image.right - 7, image.bottom - 7, kWhite, 2);
    const CRect caption(at.left, image.bottom + 3, at.right, image.bottom + 19);
    const int width = c.TextWidth(kProgramName, kTextPixels) + 6;
    // Taking the rest for the right half keeps an odd width whole: 61 becomes 30 on the left and
    // 31 on the right.
    const CRect tag(mid.x - width / 2, caption.top, mid.x + width - width / 2, caption.bottom);
    // Only the name is marked as selected; the image stays as it is.
    if (selected) c.Fill(tag, kHighlight);
    c.Text(kProgramName, tag, kWhite, kTextPixels, kCentred);
}

void OtherIcon(Canvas& c, const CRect& at, const std::string& name, int kind) {
    const CPoint mid = at.CenterPoint();
    const CRect image(mid.x - 15, at.top + 4, mid.x + 15, at.top + 34);
    Box(c, image, RGB(235, 225, 170), RGB(120, 100, 40));
    Glyph(c, image, kind, RGB(120, 90, 20));
    c.Text(name, CRect(at.left, image.bottom + 3, at.right, image.bottom + 19), kWhite, kTextPixels,
           kCentred);
}

// Collects the icon rectangles of the row's accepted events only to keep their places free of
// other icons. Targets draws the icons themselves later, over this background.
void Desktop(Canvas& c, const FramePlan& f) {
    c.Fill(screen::kScreen, kDesktopBlue);
    std::vector<CRect> icons;
    if (f.row) {
        for (const Accept& a : f.row->accept) {
            const Hots* where = WhereOf(a.event);
            // An event without hot rectangles takes no place on the desktop.
            if (!where) continue;
            for (const Hot& h : *where) {
                const CRect r = WindowRect(h);
                if (RegionOf(f, r) == Region::DesktopIcon &&
                    std::find(icons.begin(), icons.end(), r) == icons.end())
                    icons.push_back(r);
            }
        }
    }
    // Only the first of overlapping icon targets is drawn: they are one icon.
    std::vector<CRect> drawn;
    for (const CRect& r : icons) {
        if (std::none_of(drawn.begin(), drawn.end(),
                         [&](const CRect& d) { return !d.Intersect(r).IsRectEmpty(); }))
            drawn.push_back(r);
    }
    // With no target icon, the usual place is reserved instead, so that no other icon is laid
    // where the program's own will be drawn.
    if (drawn.empty()) drawn.push_back(screen::kDesktopIcon);
    const char* const others[] = {"文档", "回收站", "网络", "文件夹", "共享"};
    for (int k = 0; k < static_cast<int>(std::size(others)); ++k) {
        const CRect at(screen::kDesktopIcon.left, 5 + k * screen::kDesktopIconStep,
                       screen::kDesktopIcon.right,
                       5 + k * screen::kDesktopIconStep + screen::kDesktopIcon.Height());
        // An icon that would touch a reserved place is left out, not moved, so fewer than five may
        // show.
        if (std::any_of(drawn.begin(), drawn.end(),
                        [&](const CRect& d) { return !d.Intersect(at).IsRectEmpty(); }))
            continue;
        // Numbers 2 to 6, which gives the five icons five different glyphs.
        OtherIcon(c, at, others[k], k + 2);
    }
    // Without a target the program's icon still lies where the tables expect
    // it; a target icon is drawn with the other targets.
    if (icons.empty()) ProgramIcon(c, screen::kDesktopIcon, false);
    Taskbar(c, Scene::Desktop);
}

void MenuTitles(Canvas& c, const FramePlan& f) {
    MenuBar at;
    at.x = screen::kStaticBarOrigin.x;
    at.y = screen::kStaticBarOrigin.y;
    if (f.row) {
        // The first menu bar in the set-up gives the origin, so that the painted titles lie where
        // that bar will be; without one they stand at the static origin.
        for (const Setup& s : f.row->setup) {
            if (const auto* bar = std::get_if<MenuBar>(&s)) {
                at = *bar;
                break;
            }
        }
    }
    for (int k = 1; k <= static_cast<int>(std::size(screen::kMenuTitles)); ++k) {
        // BarTitleRect counts titles from 1, the array from 0.
        c.Text(screen::kMenuTitles[k - 1], BarTitleRect(at, k), kText, kTextPixels, kCentred);
    }
}

void Toolbars(Canvas& c) {
    c.Fill(screen::kToolbarRows, kFace);
    for (int row = 0; row < 2; ++row) {
        const int top = screen::kToolbarRows.top + row * screen::kToolbarRowHeight + 2;
        int x = 6;
        // Gripper, then groups of buttons with a gap between groups.
        for (int group = 0; group < 4; ++group) {
            // A dark line with a light one beside it looks like a groove.
            c.Line(x, top + 3, x, top + 21, kShadow);
            c.Line(x + 1, top + 3, x + 1, top + 21, kWhite);
            x += 5;
            // The groups differ in length: 5, 6, 7 and 5 buttons in the first row, 6, 7, 5 and 6
            // in the second.
            for (int b = 0; b < 5 + (group + row) % 3; ++b) {
                ToolButton(c, CRect(x, top, x + screen::kToolButton, top + screen::kToolButton),
                           row * 7 + group * 3 + b, false);
                x += screen::kToolButton + 1;
            }
            x += 8;
        }
        // The property lists of the second row: plain fields, no names.
        if (row == 1) {
            for (const char* text : {"图层 0", "颜色", "线型"}) {
                const CRect field(x, top + 2, x + 90, top + 21);
                // Each field takes 90 pixels and a gap of 8. The first one that would come within
                // 4 pixels of the right end stops the loop, so a narrow row shows fewer fields.
                if (field.right > screen::kToolbarRows.right - 4) break;
                Box(c, field, kWhite, kShadow);
                c.Text(text, CRect(field.left + 4, field.top, field.right - 16, field.bottom),
                       kText, kTextPixels, kLeftLine);
                c.Fill(CRect(field.right - 15, field.top + 1, field.right - 1, field.bottom - 1),
                       kFace);
                // Three lines, each one pixel shorter at both ends than the one above, make an
                // arrow pointing down.
                c.Line(field.right - 11, field.top + 8, field.right - 5, field.top + 8, kText);
                c.Line(field.right - 10, field.top + 9, field.right - 6, field.top + 9, kText);
                c.Line(field.right - 9, field.top + 10, field.right - 7, field.top + 10, kText);
                x += 98;
            }
        }
    }
    for (const CRect& side : {screen::kLeftToolbar, screen::kRightToolbar}) {
        c.Fill(side, kFace);
        // The left edge merely serves as a starting number for the glyphs, which then change from
        // button to button.
        int kind = side.left;
        // Stops when a whole button no longer fits, so none hangs over the lower end of the strip.
        for (int y = side.top + 4; y + screen::kToolButton <= side.bottom;
             y += screen::kToolButton + 1) {
            ToolButton(c,
                       CRect(side.left + 2, y, side.left + 2 + screen::kToolButton,
                             y + screen::kToolButton),
                       kind++, false);
        }
    }
}

void DrawingArea(Canvas& c) {
    c.Fill(screen::kDrawingArea, kDrawingBack);
    // The coordinate icon in the lower left corner.
    const CPoint o(screen::kDrawingArea.left + 18, screen::kDrawingArea.bottom - 18);
    c.Line(o.x, o.y, o.x + 40, o.y, kDrawingInk, 2);
    c.Line(o.x, o.y, o.x, o.y - 40, kDrawingInk, 2);
    c.Text("X", CRect(o.x + 42, o.y - 8, o.x + 54, o.y + 6), kDrawingInk, kTextPixels, kCentred);
    c.Text("Y", CRect(o.x - 6, o.y - 56, o.x + 6, o.y - 42), kDrawingInk, kTextPixels, kCentred);
}

// The order matters: BottomStrips lays the panes out from it and StatusTextAt walks the same list
// to find a pane again.
const char* const kStatusPanes[] = {"捕捉",     "栅格",     "正交", "极轴",
                                    "对象捕捉", "对象追踪", "线宽", "模型"};

// Pane widths follow the measured text. Drawing and looking up must both use this function, or a
// target on the status bar would carry the name of a neighbouring pane.
int StatusPaneWidth(Canvas& c, const char* name) {
    return c.TextWidth(name, kTextPixels) + 10;
}

constexpr const char* kCoordinates = "1203.5000, 845.2500, 0.0000";

// What the status bar shows at x: the coordinates, or the pane lying there.
std::string StatusTextAt(Canvas& c, int x) {
    int left = screen::kStatusPanesLeft;
    if (x < left) return kCoordinates;
    for (const char* pane : kStatusPanes) {
        const int right = left + StatusPaneWidth(c, pane);
        // The gap of 2 counts with the pane on its left. A pane starting at 100 and 34 wide
        // answers for x 100 to 135, and the next one starts at 136.
        if (x < right + 2) return pane;
        left = right + 2;
    }
    // To the right of the last pane there is nothing to name.
    return "";
}

void BottomStrips(Canvas& c) {
    c.Fill(screen::kLayoutTabs, kFace);
    int x = screen::kDrawingArea.left;
    for (const char* tab : {"模型", "布局1", "布局2"}) {
        const int w = c.TextWidth(tab, kTextPixels) + 16;
        const CRect r(x, screen::kLayoutTabs.top, x + w, screen::kLayoutTabs.bottom - 2);
        // The first tab is known by its x, still at the left edge of the drawing area; it is
        // white, as the tab in front.
        Box(c, r, x == screen::kDrawingArea.left ? kWhite : kFace, kDarkShadow);
        c.Text(tab, r, kText, kTextPixels, kCentred);
        x += w + 2;
    }

    c.Fill(screen::kCommandWindow, kWhite);
    c.Frame(screen::kCommandWindow, kShadow);
    c.Text("命令:",
           CRect(screen::kPromptTextLeft, screen::kCommandWindow.top + 4, 300,
                 screen::kPromptLine.top - 2),
           kEarlierLine, kTextPixels, kLeftLine);
    c.Text("命令:",
           CRect(screen::kPromptTextLeft, screen::kPromptLine.top, 200, screen::kPromptLine.bottom),
           kText, kTextPixels, kLeftLine);

    c.Fill(screen::kStatusBar, kFace);
    c.Text(
        kCoordinates,
        CRect(6, screen::kStatusBar.top, screen::kStatusPanesLeft - 4, screen::kStatusBar.bottom),
        kText, kTextPixels, kLeftLine);
    x = screen::kStatusPanesLeft;
    for (const char* pane : kStatusPanes) {
        const CRect r(x, screen::kStatusBar.top + 2, x + StatusPaneWidth(c, pane),
                      screen::kStatusBar.bottom - 2);
        c.Bevel(r, true);
        c.Text(pane, r, kText, kTextPixels, kCentred);
        // The same gap of 2 that StatusTextAt reckons with; change both together.
        x = r.right + 2;
    }
}

void Application(Canvas& c, const FramePlan& f) {
    // Covers what the previous frame left on the shared canvas, and gives the parts that no later
    // step paints their colour.
    c.Fill(screen::kScreen, kFace);
    c.Fill(screen::kTitleBar, kSkinBlue);
    const CRect icon(8, 8, 24, 24);
    Box(c, icon, RGB(30, 90, 180), kWhite);
    c.Line(icon.left + 3, icon.bottom - 4, icon.right - 4, icon.bottom - 4, kWhite);
    c.Line(icon.left + 3, icon.bottom - 4, icon.left + 3, icon.top + 3, kWhite);
    c.Line(icon.left + 3, icon.top + 3, icon.right - 4, icon.bottom - 4, kWhite);
    c.Text(kWindowCaption, CRect(32, 0, 700, screen::kTitleBar.bottom), kWhite, kCaptionPixels,
           kLeftLine, true);
    for (const CRect& box : {screen::kMinimizeBox, screen::kMaximizeBox, screen::kCloseBox}) {
        c.Fill(box, box == screen::kCloseBox ? RGB(200, 60, 40) : kFace);
        c.Bevel(box, true);
    }
    c.Line(screen::kMinimizeBox.left + 6, screen::kMinimizeBox.bottom - 8,
           screen::kMinimizeBox.right - 6, screen::kMinimizeBox.bottom - 8, kText, 2);
    c.Frame(CRect(screen::kMaximizeBox.left + 6, screen::kMaximizeBox.top + 6,
                  screen::kMaximizeBox.right - 6, screen::kMaximizeBox.bottom - 6),
            kText);
    const CRect x(screen::kCloseBox.left + 6, screen::kCloseBox.top + 6,
                  screen::kCloseBox.right - 6, screen::kCloseBox.bottom - 6);
    c.Line(x.left, x.top, x.right, x.bottom, kWhite, 2);
    c.Line(x.left, x.bottom, x.right, x.top, kWhite, 2);

    c.Fill(screen::kMenuStrip, kFace);
    // Must follow the filling of the menu strip, which would wipe out the titles.
    MenuTitles(c, f);
    for (const CRect& box :
         {screen::kDocumentMinimize, screen::kDocumentRestore, screen::kDocumentClose}) {
        c.Fill(box, kFace);
        c.Bevel(box, true);
    }
    c.Line(screen::kDocumentMinimize.left + 4, screen::kDocumentMinimize.bottom - 5,
           screen::kDocumentMinimize.right - 4, screen::kDocumentMinimize.bottom - 5, kText, 2);
    c.Frame(CRect(screen::kDocumentRestore.left + 4, screen::kDocumentRestore.top + 4,
                  screen::kDocumentRestore.right - 4, screen::kDocumentRestore.bottom - 4),
            kText);
    const CRect cross(screen::kDocumentClose.left + 4, screen::kDocumentClose.top + 4,
                      screen::kDocumentClose.right - 4, screen::kDocumentClose.bottom - 4);
    c.Line(cross.left, cross.top, cross.right, cross.bottom, kText);
    c.Line(cross.left, cross.bottom - 1, cross.right, cross.top - 1, kText);
    Toolbars(c);
    DrawingArea(c);
    BottomStrips(c);
    Taskbar(c, Scene::Application);
}

// ---- what a frame builds ------------------------------------------------------------

void DialogBox(Canvas& c, const FramePlan& f) {
    // The frame must have a dialog; DrawFramePicture tests for it before the call.
    const CRect& box = *f.dialog;
    c.Fill(box, kFace);
    c.Frame(box, kDarkShadow);
    // One pixel inside the dark frame, so that both edges stay visible.
    c.Bevel(CRect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1), true);
    const CRect caption(box.left + 3, box.top + 3, box.right - 3, box.top + 22);
    c.Fill(caption, kSkinBlue);
    Label(c, kProgramName, CRect(caption.left + 6, caption.top, caption.right - 24, caption.bottom),
          kWhite, kLeftLine, kTextPixels, true);
    const CRect close(caption.right - 19, caption.top + 2, caption.right - 3, caption.bottom - 2);
    c.Fill(close, kFace);
    c.Bevel(close, true);
    c.Line(close.left + 4, close.top + 4, close.right - 4, close.bottom - 4, kText);
    c.Line(close.left + 4, close.bottom - 5, close.right - 4, close.top + 3, kText);
    // A message: its sign and the lines of its text, unread, above its buttons.
    int buttonsTop = box.bottom;
    if (f.row) {
        for (const Setup& s : f.row->setup) {
            // Finds the top of the highest button in the set-up; with no button the lower edge of
            // the box is the limit.
            if (const auto* b = std::get_if<Button>(&s)) buttonsTop = std::min(buttonsTop, b->y);
        }
    }
    const CRect sign(box.left + 18, caption.bottom + 12, box.left + 50, caption.bottom + 44);
    // The sign ends 66 pixels below the top of the box and wants 8 more below it. Buttons starting
    // at 74 or lower leave room for it; with higher ones the sign and its bars are left out.
    if (f.message && sign.bottom + 8 <= buttonsTop) {
        Ellipse(c, sign, kHighlight, RGB(70, 130, 220));
        c.Text("?", sign, kWhite, 20, kCentred, true);
        c.Fill(CRect(sign.right + 14, sign.top + 6, box.right - 24, sign.top + 12), kPlaceholder);
        // The second bar ends 46 pixels earlier than the first, like the last line of a paragraph.
        c.Fill(CRect(sign.right + 14, sign.top + 20, box.right - 70, sign.top + 26), kPlaceholder);
    }
}

// Shared by the buttons painted into a frame and by DrawButtonPicture, so that both have one look.
// A pressed button gets a highlighted frame and a sunk bevel.
void ButtonLook(Canvas& c, const CRect& r, const std::string& label, bool in) {
    c.Fill(r, in ? kRowFill : kFace);
    if (in) {
        c.Frame(r, kHighlight);
        c.Bevel(CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), false);
    } else {
        c.Frame(r, kDarkShadow);
        c.Bevel(CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), true);
    }
    CRect text(r.left + 2, r.top, r.right - 2, r.bottom);
    // The label moves one pixel down and right with the pressed face.
    if (in) text.OffsetRect(1, 1);
    c.Text(label, text, kText, kTextPixels, kCentred);
}

// A name beside a control: left of it when there is room, else above it.
void NameBeside(Canvas& c, const std::string& name, const CRect& r) {
    if (name.empty()) return;
    const int w = c.TextWidth(name + ":", kTextPixels);
    // A name 40 pixels wide needs the control to start at x 46 or more. Failing that it goes
    // above, which takes 16 pixels, and with neither the name is left out.
    if (r.left - w - 6 >= 0) {
        c.Text(name + ":",
               CRect(r.left - w - 6, r.top, r.left - 4, r.top + std::min(r.Height(), 21)), kText,
               kTextPixels, kRightLine);
    } else if (r.top >= 16) {
        c.Text(name + ":", CRect(r.left, r.top - 16, r.left + w + 2, r.top - 1), kText, kTextPixels,
               kLeftLine);
    }
}

void SunkenField(Canvas& c, const CRect& r, const std::string& text) {
    c.Fill(r, kWhite);
    c.Bevel(r, false);
    // The field is drawn in any case, but a text too wide for it is dropped whole by Label, not
    // cut off.
    Label(c, text, CRect(r.left + 3, r.top, r.right - 2, r.bottom), kText, kLeftLine);
}

// The visitor for one set-up item, with an overload for each kind. std::visit must accept every
// kind a Setup can hold, so a new kind without an overload does not compile. It keeps references
// only and is made afresh for each item.
struct SetupPainter {
    Canvas& c;
    const QuestionPlan& plan;

    void operator()(const MenuBar&) const {}  // the bar's own pictures lie over the strip
    // Clears whatever the command window has printed under this rectangle, the prompt included if
    // it lies there.
    void operator()(const CommandLine& line) const { c.Fill(line.rect, kWhite); }
    void operator()(const Button& b) const {
        // The plan's own face for the stem gives label and size. Without one, both are worked out
        // from the stem.
        const ButtonFace* face = FindButton(plan, b.stem);
        const std::string label = face ? face->label : ButtonLabel(b.stem);
        ButtonLook(c, CRect(CPoint(b.x, b.y), face ? face->size : ButtonPictureSize(label)), label,
                   false);
    }
    void operator()(const Check& box) const {
        const CRect& r = box.rect;
        // The mark is at most 13 pixels square and centred in the height: in a box 20 high it runs
        // from 3 to 16 below the top.
        const int side = std::min({r.Width(), r.Height(), 13});
        const CRect mark(r.left, r.top + (r.Height() - side) / 2, r.left + side,
                         r.top + (r.Height() - side) / 2 + side);
        if (box.radio) {
            Ellipse(c, mark, kDarkShadow, kWhite);
            if (box.on) {
                // Three pixels in from every side, which leaves a dot of 7 in a mark of 13.
                Ellipse(c, CRect(mark.left + 3, mark.top + 3, mark.right - 3, mark.bottom - 3),
                        kText, kText);
            }
        } else {
            c.Fill(mark, kWhite);
            c.Bevel(mark, false);
            if (box.on) {
                // Two strokes that meet at the low point of the tick: in a mark of 13 they run
                // from (3, 6) to (5, 9) and on to (10, 3).
                c.Line(mark.left + 3, mark.top + side / 2, mark.left + side / 2 - 1,
                       mark.bottom - 4, kText, 2);
                c.Line(mark.left + side / 2 - 1, mark.bottom - 4, mark.right - 3, mark.top + 3,
                       kText, 2);
            }
        }
        // The caption wins over the name. It is written to the right of the control's rectangle,
        // so it needs free room there.
        const std::string text = box.caption.empty() ? box.name : box.caption;
        if (!text.empty()) {
            c.Text(text,
                   CRect(r.right + 4, r.top - 2, r.right + 4 + c.TextWidth(text, kTextPixels) + 2,
                         r.bottom + 2),
                   kText, kTextPixels, kLeftLine);
        }
    }
    void operator()(const Combo& combo) const {
        const CRect& full = combo.rect;
        // At most the top 21 pixels are painted, as a closed list shows, whatever the height of
        // the rectangle.
        const CRect r(full.left, full.top, full.right, full.top + std::min(full.Height(), 21));
        const std::string text =
            combo.preset >= 0 && combo.preset < static_cast<int>(combo.items.size())
                ? combo.items[static_cast<std::size_t>(combo.preset)]
                : std::string();
        SunkenField(c, CRect(r.left, r.top, r.right - 17, r.bottom), text);
        const CRect arrow(r.right - 17, r.top, r.right, r.bottom);
        c.Fill(arrow, kFace);
        c.Bevel(arrow, true);
        const CPoint m = arrow.CenterPoint();
        // Four rows of 7, 5, 3 and 1 pixels make the arrow.
        for (int i = 0; i < 4; ++i)
            c.Line(m.x - 3 + i, m.y - 1 + i, m.x + 4 - i, m.y - 1 + i, kText);
        NameBeside(c, combo.name, r);
    }
    void operator()(const Scroll& s) const {
        const CRect& r = s.rect;
        c.Fill(r, RGB(240, 240, 236));
        // The bar's thickness is also the length of its end buttons and of the thumb, so all three
        // are square.
        const int side = s.vertical ? r.Width() : r.Height();
        const CRect first = s.vertical ? CRect(r.left, r.top, r.right, r.top + side)
                                       : CRect(r.left, r.top, r.left + side, r.bottom);
        const CRect second = s.vertical ? CRect(r.left, r.bottom - side, r.right, r.bottom)
                                        : CRect(r.right - side, r.top, r.right, r.bottom);
        for (const CRect& b : {first, second}) {
            c.Fill(b, kFace);
            c.Bevel(b, true);
        }
        // At least 1, so that a bar whose minimum equals its maximum does not divide by zero; its
        // thumb then stays at the start.
        const int span = std::max(1, s.max - s.min);
        const double at = static_cast<double>(std::clamp(s.pos, s.min, s.max) - s.min) / span;
        if (s.vertical) {
            // The way the thumb can travel: the length less two end buttons and the thumb itself.
            // A bar 100 high and 16 wide leaves 52, so position 50 of 0 to 100 puts the thumb 16 +
            // 26 = 42 below the top. A bar too short for this gives a negative room, which counts
            // as 0.
            const int room = r.Height() - 3 * side;
            const int top = r.top + side + static_cast<int>(at * std::max(0, room));
            const CRect thumb(r.left, top, r.right, top + side);
            c.Fill(thumb, kFace);
            c.Bevel(thumb, true);
        } else {
            const int room = r.Width() - 3 * side;
            const int left = r.left + side + static_cast<int>(at * std::max(0, room));
            const CRect thumb(left, r.top, left + side, r.bottom);
            c.Fill(thumb, kFace);
            c.Bevel(thumb, true);
        }
        NameBeside(c, s.name, r);
    }
    void operator()(const Slider& s) const {
        const CRect& r = s.rect;
        const int span = std::max(1, s.max - s.min);
        const double at = static_cast<double>(std::clamp(s.pos, s.min, s.max) - s.min) / span;
        if (s.vertical) {
            const int x = r.CenterPoint().x;
            c.Fill(CRect(x - 2, r.top + 4, x + 2, r.bottom - 4), kWhite);
            c.Bevel(CRect(x - 2, r.top + 4, x + 2, r.bottom - 4), false);
            // There are no end buttons here, only a margin of 4 at both ends. That is half the
            // thumb's thickness, so the thumb stays inside the rectangle at either limit. With a
            // height of 108, position 25 of 0 to 100 lies 4 + 25 = 29 below the top.
            const int y = r.top + 4 + static_cast<int>(at * std::max(0, r.Height() - 8));
            const CRect thumb(x - 9, y - 4, x + 9, y + 4);
            c.Fill(thumb, kFace);
            c.Bevel(thumb, true);
        } else {
            const int y = r.CenterPoint().y;
            c.Fill(CRect(r.left + 4, y - 2, r.right - 4, y + 2), kWhite);
            c.Bevel(CRect(r.left + 4, y - 2, r.right - 4, y + 2), false);
            const int x = r.left + 4 + static_cast<int>(at * std::max(0, r.Width() - 8));
            const CRect thumb(x - 4, y - 9, x + 4, y + 9);
            c.Fill(thumb, kFace);
            c.Bevel(thumb, true);
        }
        NameBeside(c, s.name, r);
    }
    void operator()(const Field& f) const {
        // A password shows as stars, one for each byte of the preset.
        SunkenField(c, f.rect, f.password ? std::string(f.preset.size(), '*') : f.preset);
        NameBeside(c, f.name, f.rect);
    }
    void operator()(const ImageDrag& d) const {
        const CRect from = WindowRect(d.from);
        c.Fill(from, kRowFill);
        c.Bevel(from, true);
        c.Frame(from, kHighlight);
        if (from.Width() > kLongestDragItem) {
            // A long thin start is a splitter bar: grip dots and a word.
            const int y = from.CenterPoint().y;
            for (int x = from.left + 8; x < from.right - 8; x += 6)
                c.Fill(CRect(x, y - 1, x + 2, y + 1), kDarkShadow);
            const int w = c.TextWidth("拖动此处", kTextPixels) + 12;
            const CRect word(from.CenterPoint().x - w / 2, from.top + 1,
                             from.CenterPoint().x + w / 2, from.bottom - 1);
            // Covers the grip dots, so that the word stands on a plain ground.
            c.Fill(word, kRowFill);
            Label(c, "拖动此处", word, kText);
        } else {
            // Each glyph takes 18 pixels in steps of 20, up to six: a start 60 wide holds three,
            // at 2, 22 and 42. One too narrow for a glyph stays plain.
            for (int k = 0, x = from.left + 2; x + 18 <= from.right && k < 6; ++k, x += 20) {
                Glyph(c, CRect(x, from.top, x + 18, from.bottom), k + 1);
            }
        }
        const CRect drop = WindowRect(d.drop);
        // A larger drop place is only outlined, so that the drawing under it stays visible.
        if (drop.Height() <= kLongestDragItem && drop.Width() <= kLongestDragItem)
            c.Fill(drop, kTargetFill);
        Outline(c, drop, kMarkRed, PS_DOT);
        Label(c, "放到这里", CRect(drop.left + 2, drop.top + 2, drop.right - 2, drop.bottom - 2),
              kMarkRed);
    }
    void operator()(const Band& b) const {
        if (b.rectangle) {
            CRect box(b.anchor.x, b.anchor.y, b.target.x, b.target.y);
            // The target may lie to the left of the anchor or above it, which would give a
            // rectangle of negative width or height.
            box.NormalizeRect();
            Outline(c, box, kMarkRed, PS_DOT);
        } else {
            c.Line(b.anchor.x, b.anchor.y, b.target.x, b.target.y, kMarkRed);
        }
        // Both ends are marked in either case, as the line or box alone does not tell where the
        // drag begins.
        for (const auto& [p, text] : {std::pair{b.anchor, "起点"}, std::pair{b.target, "终点"}}) {
            Ellipse(c, CRect(p.x - 4, p.y - 4, p.x + 5, p.y + 5), kMarkRed, RGB(255, 210, 210));
            c.Text(text, CRect(p.x + 7, p.y - 16, p.x + 40, p.y - 2), kMarkRed, kTextPixels,
                   kLeftLine);
        }
    }
    // Set-up items that are windows of their own (the fly-out's toolbar
    // button) or no window at all need nothing under them.
    void operator()(const OneOf<DeferClicks, FlyOut> auto&) const {}
};

// A thing to click at every hot rectangle, in the look of where it lies.
void Target(Canvas& c, const FramePlan& f, const CRect& r, int index, bool selected) {
    // The region decides the look, so that a target fits in with its surroundings. The index only
    // varies the glyph of a tool button, and selected matters only to a desktop icon.
    switch (RegionOf(f, r)) {
        case Region::CloseBox:
        case Region::DocumentClose:
        case Region::TitleBar:
        case Region::MenuStrip:
        case Region::Toolbar:
            break;  // the window's own parts are there already
        case Region::ToolButton:
            ToolButton(c, r, index + 3, true);
            break;
        case Region::StatusBar:
            c.Fill(r, kRowFill);
            c.Bevel(r, true);
            // The fill has just covered the pane painted by BottomStrips, so its text is looked up
            // at the target's centre and written again.
            Label(c, StatusTextAt(c, r.CenterPoint().x), r, kText);
            break;
        case Region::LayoutTabs:
            Box(c, r, kRowFill, kDarkShadow);
            Label(c, "布局", r, kText);
            break;
        case Region::Taskbar:
            c.Fill(r, RGB(24, 64, 160));
            c.Bevel(r, true);
            Label(c, kProgramName, r, kWhite);
            break;
        case Region::Dialog:
            Box(c, r, kRowFill, kHighlight);
            Label(c, "选项", CRect(r.left + 4, r.top, r.right - 2, r.bottom), kText, kLeftLine);
            break;
        case Region::DesktopIcon:
            ProgramIcon(c, r, selected);
            break;
        case Region::DrawingArea:
        case Region::CommandWindow:
        case Region::Desktop:
            // These regions have nothing of their own to click, so a tinted box shows the place.
            Box(c, r, kTargetFill, kTargetEdge);
            Label(c, "目标", r, kTargetEdge);
            break;
    }
}

void Targets(Canvas& c, const FramePlan& f) {
    if (!f.row) return;
    // What has been drawn so far, in the order of the accepted events: where rectangles overlap,
    // the first one decides the look. Its size also numbers the targets, so successive tool
    // buttons differ in their glyphs.
    std::vector<CRect> drawn;
    for (const Accept& a : f.row->accept) {
        const Hots* where = WhereOf(a.event);
        if (!where) continue;
        for (const Hot& h : *where) {
            const CRect r = WindowRect(h);
            // Overlapping rectangles of one thing (a right click and a
            // double click on the same icon) show it once.
            if (std::any_of(drawn.begin(), drawn.end(),
                            [&](const CRect& d) { return !d.Intersect(r).IsRectEmpty(); }))
                continue;
            // An icon shows selected once an earlier frame clicked it.
            Target(c, f, r, static_cast<int>(drawn.size()), f.frame > 1);
            drawn.push_back(r);
        }
    }
}

}  // namespace

// One canvas of the screen's size, made once and lent to DrawFramePicture for frame after frame.
FrameCanvas::FrameCanvas() : m_canvas(screen::kScreen.Width(), screen::kScreen.Height(), kFace) {}

std::string DrawFramePicture(FrameCanvas& canvas, const QuestionPlan& plan,
                             const FramePlan& frame) {
    Canvas& c = canvas.Get();
    if (frame.scene == Scene::Desktop) {
        // The desktop scene draws no dialog box, even if the frame has one.
        Desktop(c, frame);
    } else {
        Application(c, frame);
        if (frame.dialog) DialogBox(c, frame);
    }
    // Before the set-up items, so that a control lies over a target at the same place and not
    // under it.
    Targets(c, frame);
    if (frame.row) {
        // In the order of the row, so a later item covers an earlier one where they meet.
        for (const Setup& s : frame.row->setup) std::visit(SetupPainter{c, plan}, s);
    }
    // Encoded while no drawing is going on, the picture is not copied first;
    // the bitmap goes back into the DC for the next frame.
    HBITMAP picture = c.Dc().SelectObject(static_cast<HBITMAP>(nullptr));
    std::string bytes = EncodeJpeg(picture, kFramePictureQuality);
    c.Dc().SelectObject(picture);
    // Text and dotted outlines must let the ground show through, so the mode is set again for the
    // next frame.
    c.Dc().SetBkMode(TRANSPARENT);
    // Tested after the bitmap has been selected again, so that the throw does not skip that step.
    if (bytes.empty()) throw GenerationError("cannot encode a frame picture");
    return bytes;
}

// Uses the face's size and label, as the frame picture does for a stem it finds in the plan, so
// the raised picture matches the button painted there.
std::string DrawButtonPicture(const ButtonFace& face, bool in) {
    Canvas c(face.size.cx, face.size.cy, kFace);
    ButtonLook(c, CRect(0, 0, face.size.cx, face.size.cy), face.label, in);
    return c.Jpeg(kButtonQuality);
}

std::string DrawDragPicture(CSize size) {
    Canvas c(size.cx, size.cy, kFace);
    const CRect all(0, 0, size.cx, size.cy);
    c.Frame(all, kDarkShadow);
    c.Line(1, 1, size.cx - 2, 1, kPaleEdge);
    c.Line(1, 1, 1, size.cy - 2, kPaleEdge);
    // Up to twelve glyphs in steps of 20, keeping 2 pixels free at the right: a picture 60 wide
    // holds two, at 3 and 23, as a third would end at 61.
    for (int k = 0, x = 3; x + 18 <= size.cx - 2 && k < 12; ++k, x += 20) {
        // In a tall picture the glyphs stay in the top 24 pixels; in a lower one they are centred
        // in its height.
        Glyph(c, CRect(x, 0, x + 18, std::min(size.cy, 24)), k + 1);
    }
    return c.Jpeg(kButtonQuality);
}

}  // namespace course
