// Deleting with the Delete key, the inquiry commands of sub-menu 06_06, the
// properties palette and edits of a picked object by typed words: CTM1190 to
// CTM1201.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

// ---- the Delete key and inquiry ---------------------------------------------------------

TESSALY_QUESTION(1190){
    .frames = {
        {.frame = 1, .accept = {{1, L({206, 138, 451, 359})}}},
        {.frame = 2, .accept = {{1, L({777, 442, 798, 465})}}},
        {.frame = 3, .accept = {{1, L({327, 134, 454, 343})}}},
        {.frame = 4, .accept = {{1, Key{VK_DELETE}}}},
    }};

// Three ways lead into the command: menu, toolbar button and typed word. After that the two points
// are picked in a fixed order, since each has its own frame, so starting from the second point
// doesn't count.
TESSALY_QUESTION(1191){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"06", "06_06"}, {"bar 06", "06>06", "06>06>01"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"06>06>01"}},
                    {2, L({73, 105, 96, 127})},
                    {3, Typed{"dist"}}}},
        {.frame = 2, .accept = {{1, L({175, 206, 215, 235})}}},
        {.frame = 3, .accept = {{1, L({544, 351, 577, 382})}}},
    }};

// Same opening as 1191 with another menu item, button and word, then a single pick that ends the
// question.
TESSALY_QUESTION(1192){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"06", "06_06"}, {"bar 06", "06>06", "06>06>05"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"06>06>05"}},
                    {2, L({651, 47, 677, 70})},
                    {3, Typed{"id"}}}},
        {.frame = 2, .accept = {{1, L({270, 292, 312, 341})}}},
    }};

// The letter o is typed before the object is picked. Frames that take typed input set up their own
// line, here 56 for the command and 331 for the option, so a typed step added elsewhere needs one
// as well.
TESSALY_QUESTION(1193){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"06", "06_06"}, {"bar 06", "06>06", "06>06>02"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"06>06>02"}},
                    {2, L({573, 48, 600, 71})},
                    {3, Typed{"area"}}}},
        {.frame = 2, .setup = {LineFrom(331)}, .accept = {{1, Typed{"o"}}}},
        {.frame = 3, .accept = {{1, L({212, 180, 456, 426})}}},
    }};

// Uses the same command as 1193 without an option: five corners are picked one after another, each
// in its own frame, and a sixth step closes the outline by a right click in the drawing or by
// Confirm. A corner taken out of turn misses the rectangle of its frame.
TESSALY_QUESTION(1194){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"06", "06_06"}, {"bar 06", "06>06", "06>06>02"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"06>06>02"}},
                    {2, L({575, 47, 600, 73})},
                    {3, Typed{"area"}}}},
        {.frame = 2, .accept = {{1, L({271, 103, 316, 133})}}},
        {.frame = 3, .accept = {{1, L({176, 267, 211, 301})}}},
        {.frame = 4, .accept = {{1, L({302, 413, 348, 447})}}},
        {.frame = 5, .accept = {{1, L({481, 324, 522, 370})}}},
        {.frame = 6, .accept = {{1, L({464, 137, 504, 178})}}},
        {.frame = 7, .accept = {{1, R({26, 102, 755, 465})},
                                {2, Confirm{}}}},
    }};

// Accepts the menu item alone, so frame 1 sets up no input line. Two option letters follow in
// separate frames, a and then o, before the two objects are picked and the selection is closed by
// a right click or Confirm.
TESSALY_QUESTION(1195){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"06", "06_06"}, {"bar 06", "06>06", "06>06>02"}}},
         .accept = {{1, MenuPick{"06>06>02"}}}},
        {.frame = 2, .setup = {LineFrom(329)}, .accept = {{1, Typed{"a"}}}},
        {.frame = 3, .setup = {LineFrom(282)}, .accept = {{1, Typed{"o"}}}},
        {.frame = 4, .accept = {{1, L({260, 211, 439, 435})}}},
        {.frame = 5, .accept = {{1, L({365, 160, 602, 403})}}},
        {.frame = 6, .accept = {{1, R({27, 102, 754, 464})},
                                {2, Confirm{}}}},
    }};

// ---- the properties palette -------------------------------------------------------------

TESSALY_QUESTION(1196){
    .frames = {
        {.frame = 1, .setup = {Band{{94, 122}, {445, 460}}}, .accept = {{1, Banded{}}}},
        {.frame = 2,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>01"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>01"}},
                    {2, L({437, 48, 461, 70})},
                    {3, Typed{"properties"}},
                    {4, Key{'1', true}}}},
    }};

// Opening the palette counts in four ways, the fourth being the key 1 with its flag set. The rows
// clicked afterwards all span x 120 to 212 but aren't taken from top to bottom: y runs 108, 217,
// 140, 161. The frame order is what counts, so sorting them by position would change the answer.
TESSALY_QUESTION(1197){
    .frames = {
        {.frame = 1, .accept = {{1, L({218, 200, 483, 261})}}},
        {.frame = 2,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>01"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>01"}},
                    {2, L({437, 48, 461, 70})},
                    {3, Typed{"properties"}},
                    {4, Key{'1', true}}}},
        {.frame = 3, .accept = {{1, L({120, 108, 212, 125})}}},
        {.frame = 4, .accept = {{1, L({120, 217, 212, 235})}}},
        {.frame = 5, .accept = {{1, L({120, 140, 212, 158})}}},
        {.frame = 6, .accept = {{1, L({120, 161, 212, 176})}}},
    }};

// Opens the palette by the typed word alone, unlike 1196 and 1197. The click of frame 5 lands on
// the row where frame 6 then places its field. The value is judged when the learner clicks in the
// wide area, and both 20 and 20.0000 are accepted.
TESSALY_QUESTION(1198){
    .frames = {
        {.frame = 1, .accept = {{1, L({309, 264, 559, 367})}}},
        {.frame = 2, .setup = {LineFrom(56)}, .accept = {{1, Typed{"properties"}}}},
        {.frame = 3, .accept = {{1, L({120, 126, 212, 142})}}},
        {.frame = 4, .accept = {{1, L({120, 174, 212, 190})}}},
        {.frame = 5, .accept = {{1, L({120, 326, 212, 342})}}},
        {.frame = 6,
         .setup = {Field{"value", {122, 328, 199, 341}}},
         .accept = {{1, L({30, 108, 756, 466}), {Reads("value", {"20", "20.0000"})}}}},
    }};

// ---- a picked object edited by typed words ----------------------------------------------

TESSALY_QUESTION(1199){
    .frames = {
        {.frame = 1, .accept = {{1, L({189, 267, 547, 336})}}},
        {.frame = 2, .accept = {{1, L({181, 313, 214, 343})}}},
        {.frame = 3, .setup = {LineFrom(391)}, .accept = {{1, Typed{"c"}}}},
        {.frame = 4, .setup = {LineFrom(391)}, .accept = {{1, Typed{"20,30", true}}}},
        {.frame = 5, .accept = {{1, R({28, 104, 754, 466})},
                                {2, Confirm{}}}},
    }};

// The object and then a small spot on it are picked before the word scale is typed. The word is
// therefore entered at 391, the number 1199 also uses after its two picks, and not at 56, where
// commands start elsewhere in these tables. The factor follows at 474.
TESSALY_QUESTION(1200){
    .frames = {
        {.frame = 1, .accept = {{1, L({322, 146, 508, 377})}}},
        {.frame = 2, .accept = {{1, L({397, 243, 431, 278})}}},
        {.frame = 3, .setup = {LineFrom(391)}, .accept = {{1, Typed{"scale"}}}},
        {.frame = 4, .setup = {LineFrom(474)}, .accept = {{1, Typed{"2", true}}}},
    }};

// Here the command is typed right after the object is picked, at 56, and the small spot is picked
// afterwards, the reverse of 1200. The angle 180 is typed last, as a numeric answer with the
// second argument true.
TESSALY_QUESTION(1201){
    .frames = {
        {.frame = 1, .accept = {{1, L({289, 287, 459, 458})}}},
        {.frame = 2, .setup = {LineFrom(56)}, .accept = {{1, Typed{"rotate"}}}},
        {.frame = 3, .accept = {{1, L({342, 283, 378, 310})}}},
        {.frame = 4, .setup = {LineFrom(220)}, .accept = {{1, Typed{"180", true}}}},
    }};

}  // namespace questions
