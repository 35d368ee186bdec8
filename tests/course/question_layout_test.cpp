// What the generator makes of a question table before drawing it: the hint
// line of each method, the highlight figures, the screens and dialogs behind
// the frames, and where the hint panel goes. Small tables are built here; the
// expected texts and places are written out.

#include "question_layout.h"

#include <gtest/gtest.h>

#include "platform/messages.h"

namespace {

using namespace questions;

// An empty `when` puts no condition on the settings. Several ways may share one method number;
// they are then alternatives within one hint line.
Accept Way(int method, Event event, std::vector<Is> when = {}) {
    Accept a;
    a.method = method;
    a.event = std::move(event);
    a.when = std::move(when);
    return a;
}

// Frames count from 1, so the plan of this row is found at index `frame - 1`.
FrameRow Row(int frame, std::vector<Setup> setup, std::vector<Accept> accept) {
    FrameRow row;
    row.frame = frame;
    row.setup = std::move(setup);
    row.accept = std::move(accept);
    return row;
}

// The rows may leave gaps in the frame numbers; the plan is expected to fill them.
QuestionTable Table(std::vector<FrameRow> rows) {
    QuestionTable t;
    t.id = 1999;
    t.frames = std::move(rows);
    return t;
}

// `build` names the menus the bar carries, a cascade by its whole way: the pick 06>24>02 needs
// both 06 and 06_24.
MenuBar Bar(int x, int y, std::vector<std::string> build) {
    MenuBar bar;
    bar.x = x;
    bar.y = y;
    bar.build = std::move(build);
    return bar;
}

// A button is given without a size; the expected figure below takes that from the plan's own
// button list.
Button Btn(const std::string& stem, int x, int y) {
    Button b;
    b.stem = stem;
    b.x = x;
    b.y = y;
    return b;
}

// `on` is the state before the learner acts, so a condition with the opposite value describes the
// change to make.
Check Box(const std::string& name, CRect rect, bool on = false, bool radio = false) {
    Check c;
    c.name = name;
    c.rect = rect;
    c.on = on;
    c.radio = radio;
    return c;
}

// The conditions count items from 0: 2 stands for the third, 建筑. The cases ask for 1 or 2, which
// differ from the preset 0.
Combo List(const std::string& name, CRect rect, std::vector<std::string> items) {
    Combo c;
    c.name = name;
    c.rect = rect;
    c.items = std::move(items);
    c.preset = 0;
    return c;
}

// With `enterOnly` the expected hint names the return key alone; otherwise it offers return or
// space.
Typed Type(const std::string& text, bool enterOnly = false) {
    Typed t;
    t.text = text;
    t.enterOnly = enterOnly;
    return t;
}

// A plain rectangle, whose right and bottom edges lie outside it. It comes back unchanged as a
// figure, unlike the inclusive corners of a click.
const CommandLine kCommandLine{{64, 526, 698, 541}};

// ---- hint lines -------------------------------------------------------------------

struct HintCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    FrameRow row;
    // Counted from 1; the line is looked up at index `method - 1`.
    int method;
    const char* line;
};

// Needs no set-up of its own, because planning a question takes nothing but the table.
class HintLineTest : public testing::TestWithParam<HintCase> {};

TEST_P(HintLineTest, SaysWhatTheLearnerDoes) {
    // A table of one row is enough even for a row of frame 6, since the plan also holds the frames
    // the table skips.
    const course::QuestionPlan plan = course::PlanQuestion(Table({GetParam().row}));
    const std::vector<std::string>& hints =
        plan.frames[static_cast<std::size_t>(GetParam().row.frame - 1)].hints;
    // Stops the test here if lines are missing, as the next statement would index past the end.
    ASSERT_GE(hints.size(), static_cast<std::size_t>(GetParam().method));
    EXPECT_EQ(hints[static_cast<std::size_t>(GetParam().method - 1)], GetParam().line);
}

std::vector<HintCase> HintCases() {
    // One pixel wider than the rectangle of the context menu in the same row. Both must still be
    // recognised as the program's icon.
    const CRect icon{0, 401, 79, 477};
    // A single setting is spelled out in the line, while four are summed up. For a radio group the
    // line names the box to select and leaves out the ones that go off with it. A click's wording
    // follows from its place: the box at (770,6) is the program's close button, the one at (35,45)
    // a spot on the toolbar.
    return {
        {"ItemOfADropDown", Row(1, {Bar(26, 32, {"01"})}, {Way(1, MenuPick{"01>20"})}), 1,
         "单击菜单栏「文件」，再单击第20项"},
        {"ItemOfACascade", Row(1, {Bar(22, 27, {"06", "06_24"})}, {Way(1, MenuPick{"06>24>02"})}),
         1, "单击菜单栏「工具」，指向第24项，再单击第2项"},
        {"CommandTyped", Row(1, {kCommandLine}, {Way(1, Type("exit"))}), 1,
         "在命令行输入 exit 后按回车键或空格键"},
        {"MarkupOfATypedTextIsAReference", Row(1, {kCommandLine}, {Way(1, Type("@800<60", true))}),
         1, "在命令行输入 @800&lt;60 后按回车键"},
        {"TwoFormsOfOneNumber",
         Row(1, {kCommandLine}, {Way(1, Type("30")), Way(1, Type("30.0000"))}), 1,
         "在命令行输入 30 或 30.0000 后按回车键或空格键"},
        {"CtrlKey", Row(1, {}, {Way(1, Key{'Q', true, 0})}), 1, "按 Ctrl+Q 键"},
        {"FunctionKey", Row(1, {}, {Way(1, Key{VK_F1 + 1, false, 0})}), 1, "按 F2 键"},
        {"EnterKey", Row(1, {}, {Way(1, Key{VK_RETURN, false, 0})}), 1, "按回车键"},
        {"BareConfirmation", Row(1, {kCommandLine}, {Way(1, Confirm{})}), 1, "按回车键或空格键"},
        {"IconContextMenu",
         Row(2, {},
             {Way(1, Popup{Mouse::Right, {{0, 401, 78, 477}}, 230, 32793}),
              Way(2, Click{Mouse::Double, {{icon.left, icon.top, icon.right, icon.bottom}}})}),
         1, "在 Plotvane 图标上单击右键，选择「打开(O)」"},
        {"IconDoubleClick",
         Row(2, {},
             {Way(1, Popup{Mouse::Right, {{0, 401, 78, 477}}, 230, 32793}),
              Way(2, Click{Mouse::Double, {{icon.left, icon.top, icon.right, icon.bottom}}})}),
         2, "双击 Plotvane 图标"},
        {"ProgramCloseBox", Row(1, {}, {Way(1, Click{Mouse::Left, {{770, 6, 792, 29}}})}), 1,
         "单击程序窗口的关闭按钮"},
        {"ToolButton", Row(1, {}, {Way(1, Click{Mouse::Left, {{35, 45, 58, 69}}})}), 1,
         "单击工具栏上的红框处"},
        {"PictureButton", Row(2, {Btn("btn_yes", 282, 313)}, {Way(1, Press{"btn_yes"})}), 1,
         "单击「是(Y)」按钮"},
        {"ButtonWithAListSetting",
         Row(2,
             {List("A", {241, 194, 383, 400}, {"分数", "工程", "建筑"}), Btn("btn_ok", 235, 412)},
             {Way(1, Press{"btn_ok"}, {Is{"A", 2}})}),
         1, "在「A」中选择「建筑」，然后单击「确定」按钮"},
        {"ManySettingsAreSummedUp",
         Row(2,
             {List("A", {241, 194, 383, 400}, {"分数", "工程", "建筑"}),
              List("B", {241, 231, 383, 400}, {"分数", "工程", "建筑"}),
              List("C", {415, 195, 556, 400}, {"分数", "工程", "建筑"}),
              List("D", {241, 322, 383, 400}, {"分数", "工程", "建筑"}), Btn("btn_ok", 235, 412)},
             {Way(1, Press{"btn_ok"}, {Is{"A", 2}, Is{"B", 1}, Is{"C", 2}, Is{"D", 1}})}),
         1, "按要求设置各项后，单击「确定」按钮"},
        {"RadioBoxOfAGroup",
         Row(3,
             {Box("R1", {294, 220, 308, 232}, true, true),
              Box("R2", {294, 242, 308, 253}, false, true),
              Box("R3", {294, 265, 308, 276}, false, true)},
             {Way(1, Changed{"R2"}, {Is{"R2", true}, Is{"R1", false}, Is{"R3", false}})}),
         1, "选中「R2」"},
        {"CheckBoxCleared",
         Row(4, {Box("chk", {398, 318, 410, 329}, true)},
             {Way(1, Changed{"chk"}, {Is{"chk", false}})}),
         1, "取消勾选「chk」"},
        {"ImageDragged",
         Row(6, {ImageDrag{{57, 24}, {405, 181, 465, 201}, {174, 71, 201, 106}, {}}},
             {Way(1, Dropped{})}),
         1, "将图片拖到目标位置"},
        {"BandDrawn", Row(2, {Band{{100, 150}, {300, 260}}}, {Way(1, Banded{})}), 1,
         "从起点拖动到终点"},
    };
}

// The generator at the end puts the case's name in place of a running number, so a failure tells
// which wording broke.
INSTANTIATE_TEST_SUITE_P(Ways, HintLineTest, testing::ValuesIn(HintCases()),
                         [](const testing::TestParamInfo<HintCase>& info) {
                             return info.param.name;
                         });

// ---- the frames of a plan ------------------------------------------------------------

TEST(QuestionPlanTest, HasTheTablesFramesAndTheFinishedScreenWithALinePerMethod) {
    // Five methods but three places to mark in frame 1: the key has no place on the screen, and
    // the two typed commands share the command line. The click's inclusive corner (792,29) becomes
    // the exclusive (793,30).
    const QuestionTable table =
        Table({Row(1, {Bar(26, 32, {"01"}), kCommandLine},
                   {Way(1, MenuPick{"01>20"}), Way(2, Click{Mouse::Left, {{770, 6, 792, 29}}}),
                    Way(3, Key{'Q', true, 0}), Way(4, Type("exit")), Way(5, Type("quit"))}),
               Row(3, {Btn("btn_save", 614, 432)}, {Way(1, Press{"btn_save"})})});
    const course::QuestionPlan plan = course::PlanQuestion(table);
    // The highest frame in the table is 3; frame 2 is filled in and the finished screen comes
    // after it.
    ASSERT_EQ(plan.frames.size(), 4u);
    EXPECT_EQ(plan.frames[0].hints.size(), 5u);
    EXPECT_TRUE(plan.frames[1].hints.empty()) << "a frame the table does not handle";
    EXPECT_TRUE(plan.frames[1].panel.IsRectEmpty());
    EXPECT_EQ(plan.frames[2].hints.size(), 1u);
    EXPECT_TRUE(plan.frames[3].hints.empty());
    EXPECT_TRUE(plan.frames[3].last);

    // The bar title of the pick (drop-down 01 at the bar's origin), the close
    // box and the command line, in method order.
    EXPECT_EQ(plan.frames[0].figures,
              (std::vector<CRect>{{27, 33, 82, 50}, {770, 6, 793, 30}, {64, 526, 698, 541}}));
    ASSERT_EQ(plan.buttons.size(), 1u);
    EXPECT_EQ(plan.buttons[0].label, "保存(S)");
    // The size is read from the plan, so this fixes where the figure lies and that it fits the
    // button, not the button's measurements.
    EXPECT_EQ(plan.frames[2].figures,
              (std::vector<CRect>{CRect(CPoint(614, 432), plan.buttons[0].size)}));
}

// A table does not state its scenes; the plan has to work them out from what the learner does in
// the frames.
TEST(QuestionPlanTest, StartsOnTheDesktopUntilTheIconIsOpenedAndEndsThereWhenTheProgramIsLeft) {
    // The single click in frame 1 leaves the desktop showing. The context menu's choice in frame 2
    // opens the program, which shows one frame later.
    const course::QuestionPlan start = course::PlanQuestion(
        Table({Row(1, {}, {Way(1, Click{Mouse::Left, {{2, 405, 79, 471}}})}),
               Row(2, {}, {Way(1, Popup{Mouse::Right, {{0, 401, 78, 477}}, 230, 32793})})}));
    ASSERT_EQ(start.frames.size(), 3u);
    EXPECT_EQ(start.frames[0].scene, course::Scene::Desktop);
    EXPECT_EQ(start.frames[1].scene, course::Scene::Desktop);
    EXPECT_EQ(start.frames[2].scene, course::Scene::Application) << "the program has started";

    // Nothing here touches the icon, so the program counts as running from the start. Answering
    // yes after the menu pick 01>20 closes it.
    const course::QuestionPlan leave = course::PlanQuestion(
        Table({Row(1, {Bar(26, 32, {"01"})}, {Way(1, MenuPick{"01>20"})}),
               Row(2, {Btn("btn_yes", 282, 313)}, {Way(1, Press{"btn_yes"})})}));
    ASSERT_EQ(leave.frames.size(), 3u);
    EXPECT_EQ(leave.frames[1].scene, course::Scene::Application);
    EXPECT_EQ(leave.frames[2].scene, course::Scene::Desktop) << "the program has closed";

    // The drawing's own close box, below the program's, leaves the program open.
    const course::QuestionPlan closeDrawing = course::PlanQuestion(
        Table({Row(1, {}, {Way(1, Click{Mouse::Left, {{781, 24, 799, 44}}})})}));
    // The two close boxes overlap from (781,24) to (792,29), so touching the program's box is not
    // enough to count as leaving the program.
    EXPECT_EQ(closeDrawing.frames[1].scene, course::Scene::Application);
    EXPECT_EQ(closeDrawing.frames[0].hints.front(), "单击图形窗口的关闭按钮");
}

// A frame that goes on inside an open dialog must keep the same box, while two messages in a row
// get a box each, around their own buttons.
TEST(QuestionPlanTest, AMessageClosesButADialogStaysOpenWhileItsFramesWorkInsideIt) {
    const course::QuestionPlan message = course::PlanQuestion(
        Table({Row(1, {Btn("btn_yes", 282, 313)}, {Way(1, Press{"btn_yes"})}),
               Row(2, {Btn("btn_save", 614, 432)}, {Way(1, Press{"btn_save"})})}));
    // Both optionals must be filled before the next line dereferences them.
    ASSERT_TRUE(message.frames[0].dialog && message.frames[1].dialog);
    EXPECT_NE(*message.frames[0].dialog, *message.frames[1].dialog);
    EXPECT_TRUE(message.frames[0].message);
    EXPECT_TRUE(message.frames[0].dialog->PtInRect({282, 313}));
    EXPECT_TRUE(message.frames[1].dialog->PtInRect({614, 432}));
    EXPECT_FALSE(message.frames[2].dialog) << "the finished screen";

    // Frames 2 and 3 bring no control of their own, just a click and a key, so their dialog can
    // only come from the neighbouring frames. The button in frame 4 ends it.
    const course::QuestionPlan dialog = course::PlanQuestion(Table(
        {Row(1, {Box("chk", {398, 318, 410, 330})}, {Way(1, Changed{"chk"}, {Is{"chk", true}})}),
         Row(2, {}, {Way(1, Click{Mouse::Left, {{181, 243, 350, 257}}})}),
         Row(3, {}, {Way(1, Key{'C', true, 0})}),
         Row(4, {Btn("btn_close", 477, 439)}, {Way(1, Press{"btn_close"})})}));
    ASSERT_TRUE(dialog.frames[0].dialog);
    const CRect box = *dialog.frames[0].dialog;
    // `f` is an index, so this covers frames 2 to 4 and leaves out the finished screen at index 4.
    for (int f = 1; f <= 3; ++f) {
        ASSERT_TRUE(dialog.frames[static_cast<std::size_t>(f)].dialog) << "frame " << f + 1;
        EXPECT_EQ(*dialog.frames[static_cast<std::size_t>(f)].dialog, box) << "frame " << f + 1;
    }
    // An intersection equal to the rectangle itself means that the box contains it whole. The box
    // of frame 1 must therefore already be large enough for the click of frame 2, whose corner
    // (350,257) is inclusive.
    EXPECT_EQ(box.Intersect({181, 243, 351, 258}), CRect(181, 243, 351, 258));
    EXPECT_EQ(dialog.frames[1].hints.front(), "单击对话框中的红框处");
}

// ---- the hint panel's place -------------------------------------------------------------

TEST(HintPanelTest, IsSizedByTheProgramsRule) {
    // 30 + 8.5 per GBK byte of the longest line (8) and of its tick (4); 17 a
    // line + 25.
    EXPECT_EQ(course::HintPanelSize({"按 F2 键", "按回车键"}), CSize(30 + 102, 17 * 2 + 25));
}

TEST(HintPanelTest, LiesBesideItsTargetInsideTheScreen) {
    const CRect target(300, 200, 400, 260);
    // The arguments are the panel's size, the places it must keep off, those it should rather not
    // cover, and the point to stay near.
    const CRect panel = course::PlaceHintPanel({200, 60}, {target}, {}, target.CenterPoint());
    EXPECT_EQ(panel.Size(), CSize(200, 60));
    EXPECT_TRUE(panel.Intersect(target).IsRectEmpty());
    CRect near = target;
    // Grows the target to (284,184)-(416,276). A panel that touches this but not the target lies
    // less than 16 pixels away.
    near.InflateRect(16, 16);
    EXPECT_FALSE(panel.Intersect(near).IsRectEmpty()) << "far from its target";
}

TEST(HintPanelTest, TakesTheOnlyFreeCornerAndAvoidsWhatItShouldRatherNotCover) {
    // These two leave 250 by 100 pixels free at the lower right, just enough for a panel of 240 by
    // 90. The wanted point lies in the opposite corner, so nearness has to give way.
    const std::vector<CRect> taken = {{0, 0, 800, 500}, {0, 500, 550, 600}};
    const CRect panel = course::PlaceHintPanel({240, 90}, taken, {}, {100, 100});
    EXPECT_EQ(panel.Intersect({550, 500, 800, 600}), panel);

    const CRect dialog(100, 100, 700, 500);
    // The dialog leaves strips 100 pixels wide around it. A panel 200 wide and 60 high fits above
    // or below but not at the sides, although the wanted point is the dialog's centre.
    const CRect beside = course::PlaceHintPanel({200, 60}, {}, {dialog}, {400, 300});
    EXPECT_TRUE(beside.Intersect(dialog).IsRectEmpty());
    EXPECT_EQ(beside.Intersect({0, 0, 800, 600}), beside);
}

TEST(HintPanelTest, CoversTheLeastWhenNothingIsFree) {
    // With the whole screen taken, any place on it covers the same 300 by 100 pixels. The checks
    // therefore fix no position: the panel must keep its full size and stay on the screen.
    const CRect panel = course::PlaceHintPanel({300, 100}, {{0, 0, 800, 600}}, {}, {400, 300});
    EXPECT_EQ(panel.Size(), CSize(300, 100));
    EXPECT_EQ(panel.Intersect({0, 0, 800, 600}), panel);
}

}  // namespace
