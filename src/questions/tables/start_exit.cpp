// Starting the program from its desktop icon and leaving it: CTM1001 to CTM1003.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// The first click selects the icon, and frame 2 then offers three equal ways to open it: the popup
// item, a double click or Enter.
TESSALY_QUESTION(1001){
    .frames = {
        {.frame = 1, .accept = {{1, Click{Mouse::Left, {{2, 405, 79, 471}}}}}},
        {.frame = 2,
         .accept = {{1, Popup{Mouse::Right, {{0, 401, 78, 477}}, 230, 32793}},  // "打开(&O)"
                    {2, Click{Mouse::Double, {{0, 401, 79, 476}}}},
                    {3, Key{VK_RETURN}}}},
    }};

// Five alternative ways out in a single frame. The command line is spelled out because its right
// and bottom edges, 698 and 541, differ from the 696 and 540 of PromptAt.
TESSALY_QUESTION(1002){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{26, 32, {"01"}, {"bar 01", "01>20"}}, CommandLine{{64, 526, 698, 541}}},
         .accept = {{1, MenuPick{"01>20"}},
                    {2, Click{Mouse::Left, {{770, 6, 792, 29}}}},
                    {3, Key{'Q', true}},
                    {4, Typed{"exit"}},
                    {5, Typed{"quit"}}}},
    }};

// Only the menu is accepted here, followed by two dialogs in sequence. GoTo(4) is one past the
// last row.
TESSALY_QUESTION(1003){
    .frames = {
        {.frame = 1, .setup = {MenuBar{26, 32, {"01"}, {"bar 01", "01>20"}}}, .accept = {{1, MenuPick{"01>20"}}}},
        {.frame = 2, .setup = {Button{"btn_yes", 282, 313}}, .accept = {{1, Press{"btn_yes"}, {}, GoTo(3)}}},
        {.frame = 3, .setup = {Button{"btn_save", 614, 432}}, .accept = {{1, Press{"btn_save"}, {}, GoTo(4)}}},
    }};

}  // namespace questions
