/*
 * Plays a table case against a fresh Player and judges it by the printed lines and the final
 * frame. CheckEdgeCase hands the case to Play, which starts the question and, one command at a
 * time, lets Resolve turn it into driver commands before running them. Resolve looks up controls
 * on the frame shown at that moment, so translating and running have to alternate. Some commands
 * act directly on the question or control and leave nothing to run.
 */
#include "edge_cases.h"

#include <algorithm>

#include "engine/frame.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace playtest {
namespace {

// A control of the frame shown now, in the frame's client coordinates.
CWnd* ControlOnFrame(Player& player, const std::string& name, CRect& box) {
    questions::TableQuestion* q = player.Question();
    CWnd* control = q ? q->Control(player.CurrentFrame(), name) : nullptr;
    if (!control) return nullptr;
    box = control->GetWindowRect();
    // GetWindowRect gives screen coordinates, while the clicks built from this box are sent in
    // client ones.
    q->FrameWnd(player.CurrentFrame())->ScreenToClient(&box);
    return control;
}

bool StartsWith(const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
}

}  // namespace

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

std::string EdgeCaseName(const testing::TestParamInfo<EdgeCase>& info) {
    return info.param.name;
}

std::vector<std::string> Resolve(Player& player, const std::string& command) {
    const std::vector<std::string> w = plat::Split(command, ' ');
    if (w[0] == "goto") {
        player.Question()->GotoFrame(plat::ToInt(w[1]));
        return {};
    }
    if (w[0] != "press" && w[0] != "pick" && w[0] != "setsel") return {command};
    CRect box;
    CWnd* control = ControlOnFrame(player, w.size() > 1 ? w[1] : "", box);
    if (w[0] == "press") {
        // ADD_FAILURE marks the test failed but goes on, so the return below keeps a null control
        // from being used.
        if (!control) ADD_FAILURE() << "no button " << command;
        if (!control) return {};
        return {plat::Format("click %d %d", box.CenterPoint().x, box.CenterPoint().y)};
    }
    // A null control casts to null, so a missing name and a control of another kind end the same
    // way.
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (!combo) ADD_FAILURE() << "no combo box " << command;
    if (!combo) return {};
    const int index = plat::ToInt(w[2]);
    if (w[0] == "setsel") {
        combo->SetCurSel(index);
        return {};
    }
    // Opens the list with its arrow and clicks the row, as a learner would;
    // the list drops below the box and shows its first rows while the
    // selected item is one of them.
    CRect dropped;
    combo->GetDroppedControlRect(&dropped);
    const int h = combo->GetItemHeight(0);
    // Whole rows that fit: with heights 122 and 20 and h 16 this is 100 / 16 = 6, so indexes 0 to
    // 5 pass.
    const int rows = (dropped.Height() - box.Height() - 2) / h;
    EXPECT_TRUE(index < rows && combo->GetCurSel() < rows)
        << command << ": the item is scrolled away";
    // Row 2 with h 16 is clicked 1 + 32 + 8 = 41 pixels below the box, in the row's middle.
    return {plat::Format("click %d %d", box.right - 4, box.CenterPoint().y),
            plat::Format("click %d %d", box.left + 4, box.bottom + 1 + h * index + h / 2)};
}

std::vector<std::string> Play(Player& player, int id, int frame,
                              const std::vector<std::string>& commands) {
    player.StartAt(id, frame);
    std::vector<std::string> printed;
    for (const std::string& command : commands) {
        auto more = player.Run(Resolve(player, command));
        printed.insert(printed.end(), more.begin(), more.end());
    }
    return printed;
}

void CheckEdgeCase(const EdgeCase& c) {
    Player player;
    const auto printed = Play(player, c.id, c.frame, c.commands);
    EXPECT_TRUE(std::none_of(printed.begin(), printed.end(), [](const std::string& l) {
        return StartsWith(l, "error");
    })) << Joined(printed);
    std::vector<std::string> methods, wantMethods;
    for (const auto& l : printed) {
        if (StartsWith(l, "method")) methods.push_back(l);
    }
    for (const auto& e : c.expect) {
        if (StartsWith(e, "method")) {
            wantMethods.push_back(e);
        } else if (e == "-popup") {
            EXPECT_TRUE(std::none_of(printed.begin(), printed.end(), [](const std::string& l) {
                return StartsWith(l, "popup");
            })) << Joined(printed);
        } else {
            EXPECT_NE(std::find(printed.begin(), printed.end(), e), printed.end())
                << e << ": " << Joined(printed);
        }
    }
    // Whole lists are compared, so order, repeats and extra methods count, while other expected
    // lines may stand anywhere.
    EXPECT_EQ(methods, wantMethods) << Joined(printed);
    EXPECT_EQ(player.CurrentFrame(), c.frameAfter) << Joined(printed);
}

}  // namespace playtest
