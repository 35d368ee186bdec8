#pragma once
// What the generator makes of a question table before drawing it: per frame,
// the screen behind it (desktop or Plotvane window), the dialog box its
// controls sit in, the highlight figures on its targets, its hint lines (line
// K is method K) and the place of the hint panel, which covers none of the
// frame's targets and controls. The pictures and the frame script are drawn
// from this plan; nothing here draws.
//
// Hot rectangles of the tables are inclusive on all four sides; everything
// here is a window rectangle (right and bottom exclusive).

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "questions/table.h"

namespace course {

enum class Scene { Application, Desktop };

// What a target is on the schematic screen: decides its look and the words
// of its hint.
enum class Region {
    CloseBox,
    DocumentClose,
    TitleBar,
    MenuStrip,
    Toolbar,
    ToolButton,
    DrawingArea,
    LayoutTabs,
    CommandWindow,
    StatusBar,
    Taskbar,
    Dialog,
    DesktopIcon,
    Desktop,
};

// A picture button of the question: the label its pictures show and their size.
struct ButtonFace {
    std::string stem;  // "btn_yes"
    std::string label;
    CSize size;
};

struct FramePlan {
    int frame = 0;
    // The table's row; nullptr for a frame that builds and accepts nothing
    // (the finished screen among them).
    const questions::FrameRow* row = nullptr;
    bool last = false;
    Scene scene = Scene::Application;
    std::optional<CRect> dialog;
    // The dialog holds buttons only, at its bottom: a message.
    bool message = false;
    std::vector<CRect> figures;    // highlight figures, in method order
    std::vector<CRect> keepClear;  // what the hint panel must not cover
    std::vector<std::string> hints;
    CRect panel;  // empty on frames without hint lines
};

struct QuestionPlan {
    int id = 0;
    std::vector<FramePlan> frames;     // frame N at index N - 1
    std::vector<ButtonFace> buttons;   // every stem of the table once
    std::optional<CSize> dragPicture;  // bk_drag.jpg, when a frame drags
};

// Throws GenerationError (naming the question and frame) for a hint line the
// frame script cannot hold.
QuestionPlan PlanQuestion(const questions::QuestionTable& table);

// ---- pieces of the plan, for the drawing and the tests -------------------------

CRect WindowRect(const questions::Hot& hot);

// Where a target lies on the frame's screen.
Region RegionOf(const FramePlan& frame, const CRect& rect);

// The label of a picture button, from its stem ("btn_yes" -> "是(Y)"), and the
// size of its pictures.
std::string ButtonLabel(const std::string& stem);
CSize ButtonPictureSize(const std::string& label);
const ButtonFace* FindButton(const QuestionPlan& plan, const std::string& stem);

// The window of a control the row builds, found by name (a button by its
// stem); a combo box without its list. Empty when the row builds no such control.
CRect ControlRect(const questions::FrameRow& row, const std::string& name);
const questions::Setup* FindControl(const questions::FrameRow& row, const std::string& name);

// The simulated menu bar: a title of the bar laid at the bar's origin, and
// the windows a pick opens on its way to the item (drop-down, cascades).
CRect BarTitleRect(const questions::MenuBar& bar, int title);
std::vector<CRect> MenuWindowsTo(const questions::MenuBar& bar, const std::string& path);
// The places of a pick the learner clicks or rests on: the title and the item
// rows on the way (the opening items of the cascades, then the target).
std::vector<CRect> MenuRowsTo(const questions::MenuBar& bar, const std::string& path);
const questions::MenuBar* FindMenuBar(const questions::FrameRow& row, const std::string& name);

// The hint panel of these lines as the program sizes it (no size in the
// frame script), and a place for it inside the screen that keeps `margin`
// pixels off every rectangle of `keepClear`, overlaps the `rather` rectangles
// as little as it can and lies as near to `near` as it can. When no place keeps
// clear, the one that covers the least.
CSize HintPanelSize(const std::vector<std::string>& lines);
CRect PlaceHintPanel(CSize size, const std::vector<CRect>& keepClear,
                     const std::vector<CRect>& rather, CPoint near);

}  // namespace course
