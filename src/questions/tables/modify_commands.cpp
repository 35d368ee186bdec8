// The modify commands of drop-down 09 and the modify toolbar: rotate and
// scale, stretch and lengthen, copy, mirror and offset, array, erase, trim and
// extend, break, chamfer, fillet and explode: CTM1162 to CTM1189.

#include "shorthand.h"

namespace questions {
using namespace shorthand;

namespace {

// "确认(&E)" of the drawing area's menu while a command waits for its objects.
constexpr UINT kSelectionMenu = 291;
// The entry's id within kSelectionMenu. ConfirmFrom hands over both numbers together, so they have
// to be changed as a pair.
constexpr UINT kConfirmItem = 33808;

// Describes a step finished through the popup menu: a right press inside `where` brings up
// kSelectionMenu and kConfirmItem is chosen from it. Callers list it as answer 1 with Confirm{} as
// answer 2. Steps where no menu is involved use a plain area for answer 1 instead, so the two
// forms must not be swapped when rows are copied.
Popup ConfirmFrom(Hot where) {
    return {Mouse::Right, {where}, kSelectionMenu, kConfirmItem};
}

}  // namespace

// ---- rotate and scale -------------------------------------------------------------------

TESSALY_QUESTION(1162){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>12"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>12"}},
                    {2, L({775, 244, 798, 268})},
                    {3, Typed{"rotate"}}}},
        {.frame = 2, .accept = {{1, L({211, 201, 392, 315})}}},
        {.frame = 3, .accept = {{1, R({27, 103, 754, 475})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({477, 278, 526, 323})}}},
        {.frame = 5, .setup = {LineFrom(218)}, .accept = {{1, Typed{"60", true}}}},
    }};

// Objects, end of selection, base point, factor: the command asks in this order and the frames
// follow it. The factor 0.5 halves lengths, so a side of 40 units becomes 20.
TESSALY_QUESTION(1163){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>13"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>13"}},
                    {2, L({773, 265, 799, 289})},
                    {3, Typed{"scale"}}}},
        {.frame = 2, .accept = {{1, L({159, 105, 476, 423})}}},
        {.frame = 3, .accept = {{1, R({27, 103, 755, 474})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({281, 225, 343, 281})}}},
        {.frame = 5, .setup = {LineFrom(217)}, .accept = {{1, Typed{"0.5", true}}}},
    }};

// Instead of a factor, r asks for a reference length and a new length. The two typed values give
// the factor as new over old, here 20 / 10 = 2, so swapping frames 6 and 7 would halve the object
// instead of doubling it. The prompt text differs in length at these steps, hence the LineFrom
// values 217, 153 and 107.
TESSALY_QUESTION(1164){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>13"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>13"}},
                    {2, L({776, 266, 799, 289})},
                    {3, Typed{"scale"}}}},
        {.frame = 2, .accept = {{1, L({160, 216, 298, 356})}}},
        {.frame = 3, .accept = {{1, R({27, 104, 755, 473})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({443, 230, 489, 270})}}},
        {.frame = 5, .setup = {LineFrom(217)}, .accept = {{1, Typed{"r"}}}},
        {.frame = 6, .setup = {LineFrom(153)}, .accept = {{1, Typed{"10", true}}}},
        {.frame = 7, .setup = {LineFrom(107)}, .accept = {{1, Typed{"20", true}}}},
    }};

// Typing is the one way in, and the base point is typed too: "150,60" stands where 1163 and 1164
// hit an area of the drawing. Frame 4 therefore needs a LineFrom setup, which those questions
// leave out at that step. The factor 0.2 shrinks lengths to a fifth, 50 units to 10.
TESSALY_QUESTION(1165){
    .frames = {
        {.frame = 1, .setup = {LineFrom(56)}, .accept = {{1, Typed{"scale"}}}},
        {.frame = 2, .accept = {{1, L({292, 134, 504, 475})}}},
        {.frame = 3, .accept = {{1, R({26, 102, 754, 473})},
                                {2, Confirm{}}}},
        {.frame = 4, .setup = {LineFrom(90)}, .accept = {{1, Typed{"150,60", true}}}},
        {.frame = 5, .setup = {LineFrom(217)}, .accept = {{1, Typed{"0.2", true}}}},
    }};

// ---- stretch and lengthen ---------------------------------------------------------------

TESSALY_QUESTION(1166){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>14"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>14"}},
                    {2, L({778, 288, 799, 314})},
                    {3, Typed{"stretch"}}}},
        {.frame = 2, .setup = {LineFrom(90)}, .accept = {{1, Typed{"c"}}}},
        {.frame = 3, .setup = {Band{{367, 145}, {529, 292}}}, .accept = {{1, Banded{}}}},
        {.frame = 4, .accept = {{1, R({26, 104, 754, 473})},
                                {2, Confirm{}}}},
        {.frame = 5, .accept = {{1, L({356, 249, 398, 284})}}},
        {.frame = 6, .setup = {LineFrom(337)}, .accept = {{1, Typed{"130,60", true}}}},
    }};

// Stretching needs its objects caught by a crossing window, which is why c is typed before the
// band is drawn. The band is 163 wide and 39 high. Unlike 1166, which types its second point, both
// points of the move are picked here: from about (260, 406) to about (546, 234), so the caught
// ends travel right and up.
TESSALY_QUESTION(1167){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>14"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>14"}},
                    {2, L({775, 289, 799, 312})},
                    {3, Typed{"stretch"}}}},
        {.frame = 2, .setup = {LineFrom(90)}, .accept = {{1, Typed{"c"}}}},
        {.frame = 3, .setup = {Band{{109, 383}, {272, 422}}}, .accept = {{1, Banded{}}}},
        {.frame = 4, .accept = {{1, R({27, 102, 754, 475})},
                                {2, Confirm{}}}},
        {.frame = 5, .accept = {{1, L({238, 389, 281, 423})}}},
        {.frame = 6, .accept = {{1, L({524, 213, 568, 254})}}},
    }};

// Two ways in, so the typed command is answer 2 here, not 3 as in the questions with a toolbar
// area. de selects lengthening by a fixed amount: with 100 typed, a line of 160 units becomes 260.
// The amount comes before the pick because the command applies it to the end that is hit. It then
// keeps asking for objects until frame 5 ends it.
TESSALY_QUESTION(1168){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>15"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>15"}},
                    {2, Typed{"lengthen"}}}},
        {.frame = 2, .setup = {LineFrom(410)}, .accept = {{1, Typed{"de"}}}},
        {.frame = 3, .setup = {LineFrom(306)}, .accept = {{1, Typed{"100", true}}}},
        {.frame = 4, .accept = {{1, L({179, 352, 228, 392})}}},
        {.frame = 5, .accept = {{1, ConfirmFrom({26, 102, 755, 475})},
                                {2, Confirm{}}}},
    }};

// The menu is the single way in, so frame 1 has no command line in its setup. p selects a
// percentage of the present length, not an amount to add: 300 turns 40 units into 120. As in 1168,
// the value precedes the pick and the popup or Confirm{} ends the command.
TESSALY_QUESTION(1169){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>15"}}},
         .accept = {{1, MenuPick{"09>15"}}}},
        {.frame = 2, .setup = {LineFrom(410)}, .accept = {{1, Typed{"p"}}}},
        {.frame = 3, .setup = {LineFrom(229)}, .accept = {{1, Typed{"300", true}}}},
        {.frame = 4, .accept = {{1, L({320, 262, 367, 303})}}},
        {.frame = 5, .accept = {{1, ConfirmFrom({27, 102, 754, 475})},
                                {2, Confirm{}}}},
    }};

// ---- copy, mirror and offset ------------------------------------------------------------

TESSALY_QUESTION(1170){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>07"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>07"}},
                    {2, L({776, 132, 799, 155})},
                    {3, Typed{"copy"}}}},
        {.frame = 2, .accept = {{1, L({552, 203, 725, 430})}}},
        {.frame = 3, .accept = {{1, R({26, 103, 755, 474})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({615, 294, 669, 341})}}},
        {.frame = 5, .accept = {{1, L({131, 214, 178, 258})}}},
    }};

// m makes the command repeat, so it needs two endings: frame 3 closes the selection and frame 7
// closes the repeating. The points are typed with @, which counts from the last point: "@20,0" is
// 20 to the right, "@0,-20" is 20 down. Leaving out the @ would make them absolute positions, and
// the expected text includes it.
TESSALY_QUESTION(1171){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>07"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>07"}},
                    {2, L({776, 134, 799, 156})},
                    {3, Typed{"copy"}}}},
        {.frame = 2, .accept = {{1, L({389, 221, 528, 364})}}},
        {.frame = 3, .accept = {{1, R({27, 102, 754, 475})},
                                {2, Confirm{}}}},
        {.frame = 4, .setup = {LineFrom(267)}, .accept = {{1, Typed{"m"}}}},
        {.frame = 5, .setup = {LineFrom(362)}, .accept = {{1, Typed{"@20,0", true}}}},
        {.frame = 6, .setup = {LineFrom(307)}, .accept = {{1, Typed{"@0,-20", true}}}},
        {.frame = 7, .accept = {{1, R({27, 102, 754, 475})},
                                {2, Confirm{}}}},
    }};

// Frames 4 and 5 give the two ends of the mirror line. Their areas lie at nearly the same height,
// y 241 to 274 and 240 to 267, so the line is close to horizontal and the copy lands below the
// object picked above it. The final n answers whether to erase the source, so the original stays.
TESSALY_QUESTION(1172){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>08"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>08"}},
                    {2, L({777, 157, 798, 178})},
                    {3, Typed{"mirror"}}}},
        {.frame = 2, .accept = {{1, L({300, 104, 428, 224})}}},
        {.frame = 3, .accept = {{1, R({26, 101, 754, 474})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({211, 241, 245, 274})}}},
        {.frame = 5, .accept = {{1, L({455, 240, 487, 267})}}},
        {.frame = 6, .setup = {LineFrom(290)}, .accept = {{1, Typed{"n"}}}},
    }};

// The object is caught with a band instead of a single pick. The mirror line runs through x 364 to
// 398 near the top and x 361 to 394 near the bottom, so it is about vertical, and the band ending
// at x 305 puts the source on its left and the copy on its right. n keeps the source, as in 1172.
TESSALY_QUESTION(1173){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>08"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>08"}},
                    {2, L({775, 158, 798, 179})},
                    {3, Typed{"mirror"}}}},
        {.frame = 2, .setup = {Band{{212, 183}, {305, 398}}}, .accept = {{1, Banded{}}}},
        {.frame = 3, .accept = {{1, R({28, 103, 755, 475})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({364, 140, 398, 165})}}},
        {.frame = 5, .accept = {{1, L({361, 410, 394, 438})}}},
        {.frame = 6, .setup = {LineFrom(290)}, .accept = {{1, Typed{"n"}}}},
    }};

// One typed distance serves two offsets. Frames 3 and 5 pick the same line, around x 361 to 395,
// and frames 4 and 6 choose the side: left of it up to x 367, then right of it from x 395. The
// object must be picked again for the second copy, so these frames come in pairs and can't be
// regrouped. Frame 7 ends the repeating command.
TESSALY_QUESTION(1174){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>09"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>09"}},
                    {2, L({774, 180, 798, 200})},
                    {3, Typed{"offset"}}}},
        {.frame = 2, .setup = {LineFrom(274)}, .accept = {{1, Typed{"20", true}}}},
        {.frame = 3, .accept = {{1, L({361, 141, 395, 443})}}},
        {.frame = 4, .accept = {{1, L({28, 102, 367, 475})}}},
        {.frame = 5, .accept = {{1, L({362, 142, 393, 440})}}},
        {.frame = 6, .accept = {{1, L({395, 105, 753, 474})}}},
        {.frame = 7, .accept = {{1, R({28, 102, 754, 474})},
                                {2, Confirm{}}}},
    }};

// No distance is typed. Frames 2 and 3 give it as two picked points, from about y 167 down to
// about y 297, which is some 130 pixels on the screen. Frame 4 then hits almost the same area as
// frame 2, but this time to choose the object, and frame 5 sets the side below it. Neither of the
// two similar frames is a duplicate.
TESSALY_QUESTION(1175){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>09"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>09"}},
                    {2, L({774, 178, 798, 202})},
                    {3, Typed{"offset"}}}},
        {.frame = 2, .accept = {{1, L({184, 152, 550, 182})}}},
        {.frame = 3, .accept = {{1, L({329, 281, 370, 313})}}},
        {.frame = 4, .accept = {{1, L({186, 149, 550, 179})}}},
        {.frame = 5, .accept = {{1, L({27, 175, 755, 474})}}},
        {.frame = 6, .accept = {{1, R({27, 103, 755, 474})},
                                {2, Confirm{}}}},
    }};

// ---- array, erase, trim and extend ------------------------------------------------------

TESSALY_QUESTION(1176){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>10"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>10"}},
                    {2, L({775, 198, 798, 223})},
                    {3, Typed{"array"}}}},
        {.frame = 2,
         .setup = {Button{"btn_select", 502, 147}},
         .accept = {{1, Press{"btn_select"}, {}, GoTo(3)}}},
        {.frame = 3, .accept = {{1, L({327, 202, 383, 255})}}},
        {.frame = 4, .accept = {{1, R({26, 102, 755, 474})},
                                {2, Confirm{}}}},
        {.frame = 5,
         .setup = {Field{"A", {249, 187, 304, 200}, "4"}, Field{"B", {411, 187, 466, 200}, "4"},
                   Field{"C", {331, 249, 386, 262}, "1"}, Field{"D", {331, 277, 386, 290}, "1"},
                   Field{"E", {331, 306, 386, 320}, "0"}, Button{"btn_ok", 545, 352, kNoClip}},
         .accept = {{1, Press{"btn_ok"},
                     {Reads("A", {"3"}), Reads("B", {"3"}), Reads("C", {"10"}), Reads("D", {"15"}),
                      Reads("E", {"30"})}}}},
    }};

// The array dialog is left twice for the drawing, in frames 4 to 5 for the objects and in frame 7
// for the centre; the button before each trip leads there by GoTo. Frame 2 checks both radio
// buttons, so R2 has to be on and R1 off. Field F starts at "4" and is judged on change, before OK
// is offered in frame 9, while 1176 reads its fields when OK is pressed.
TESSALY_QUESTION(1177){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>10"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>10"}},
                    {2, L({775, 201, 799, 223})},
                    {3, Typed{"array"}}}},
        {.frame = 2,
         .setup = {Check{.name = "R1", .rect = {163, 149, 178, 164}, .on = true, .radio = true},
                   Check{.name = "R2", .rect = {329, 149, 345, 164}, .radio = true}},
         .accept = {{1, Changed{"R2"}, {Ticked("R1", false), Ticked("R2")}}}},
        {.frame = 3,
         .setup = {Button{"btn_select", 502, 147}},
         .accept = {{1, Press{"btn_select"}, {}, GoTo(4)}}},
        {.frame = 4, .accept = {{1, L({286, 185, 420, 368})}}},
        {.frame = 5, .accept = {{1, R({27, 103, 754, 475})},
                                {2, Confirm{}}}},
        {.frame = 6,
         .setup = {Button{"btn_center", 431, 185}},
         .accept = {{1, Press{"btn_center"}, {}, GoTo(7)}}},
        {.frame = 7, .accept = {{1, L({331, 257, 378, 298})}}},
        {.frame = 8,
         .setup = {Field{"F", {352, 273, 408, 287}, "4"}},
         .accept = {{1, Changed{"F"}, {Reads("F", {"3"})}}}},
        {.frame = 9,
         .setup = {Button{"btn_ok", 545, 352}},
         .accept = {{1, Press{"btn_ok"}, {}, GoTo(10)}}},
    }};

// f draws a fence, and what the line crosses is selected: here from about (478, 346) up to about
// (567, 261). Two endings follow and both are needed, the first for the fence and the second for
// the selection itself. They differ as well: frame 5 goes through the popup menu, frame 6 does
// not.
TESSALY_QUESTION(1178){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>06"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>06"}},
                    {2, L({777, 113, 797, 133})},
                    {3, Typed{"erase"}}}},
        {.frame = 2, .setup = {LineFrom(89)}, .accept = {{1, Typed{"f"}}}},
        {.frame = 3, .accept = {{1, L({410, 280, 546, 413})}}},
        {.frame = 4, .accept = {{1, L({501, 194, 633, 328})}}},
        {.frame = 5, .accept = {{1, ConfirmFrom({27, 103, 755, 475})},
                                {2, Confirm{}}}},
        {.frame = 6, .accept = {{1, R({26, 102, 754, 475})},
                                {2, Confirm{}}}},
    }};

// Trimming has two rounds. Frames 2 and 3 choose the cutting edge and close that selection; frame
// 4 then hits the piece to remove, and the part that is hit is the part that goes. Frame 5 ends
// the command through the popup menu, whereas frame 3 uses the plain form.
TESSALY_QUESTION(1179){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>16"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>16"}},
                    {2, L({777, 311, 798, 332})},
                    {3, Typed{"trim"}}}},
        {.frame = 2, .accept = {{1, L({270, 214, 553, 350})}}},
        {.frame = 3, .accept = {{1, R({26, 102, 754, 475})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({259, 271, 397, 336})}}},
        {.frame = 5, .accept = {{1, ConfirmFrom({26, 103, 754, 475})},
                                {2, Confirm{}}}},
    }};

// Built like 1179, but with one cutting edge and two pieces removed, in frames 4 and 5. The
// command goes on asking after the first piece, so the ending belongs after the second. The pieces
// are expected in this order, since each has its own frame.
TESSALY_QUESTION(1180){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>16"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>16"}},
                    {2, L({776, 309, 799, 330})},
                    {3, Typed{"trim"}}}},
        {.frame = 2, .accept = {{1, L({226, 177, 380, 329})}}},
        {.frame = 3, .accept = {{1, R({28, 103, 755, 474})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({246, 313, 302, 384})}}},
        {.frame = 5, .accept = {{1, L({330, 173, 496, 222})}}},
        {.frame = 6, .accept = {{1, ConfirmFrom({26, 103, 753, 474})},
                                {2, Confirm{}}}},
    }};

// The same two rounds as trimming with the opposite effect: the boundary is chosen and closed
// first, in frames 2 and 3, then frame 4 hits the object near the end that is to grow towards it.
// Swapping frames 2 and 4 would make the short object the boundary.
TESSALY_QUESTION(1181){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>17"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>17"}},
                    {2, L({775, 332, 799, 355})},
                    {3, Typed{"extend"}}}},
        {.frame = 2, .accept = {{1, L({426, 199, 650, 408})}}},
        {.frame = 3, .accept = {{1, R({26, 102, 755, 475})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({314, 300, 417, 371})}}},
        {.frame = 5, .accept = {{1, ConfirmFrom({27, 103, 754, 473})},
                                {2, Confirm{}}}},
    }};

// ---- extend, break, chamfer, fillet and explode -----------------------------------------

TESSALY_QUESTION(1182){
    .frames = {
        {.frame = 1, .accept = {{1, L({775, 333, 799, 354})}}},
        {.frame = 2, .accept = {{1, L({431, 158, 590, 331})}}},
        {.frame = 3, .accept = {{1, R({27, 103, 755, 473})},
                                {2, Confirm{}}}},
        {.frame = 4, .accept = {{1, L({300, 254, 347, 289})}}},
        {.frame = 5, .accept = {{1, ConfirmFrom({27, 103, 754, 475})},
                                {2, Confirm{}}}},
    }};

// The pick in frame 2 would also count as the first break point. Typing f discards that point and
// asks for it again, which is why two more areas follow: the gap runs from about (256, 356) to
// about (432, 216). Without frame 3, the pick in frame 4 would already be the second point.
TESSALY_QUESTION(1183){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>18"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>18"}},
                    {2, L({776, 376, 798, 399})},
                    {3, Typed{"break"}}}},
        {.frame = 2, .accept = {{1, L({245, 203, 454, 380})}}},
        {.frame = 3, .setup = {LineFrom(266)}, .accept = {{1, Typed{"f"}}}},
        {.frame = 4, .accept = {{1, L({234, 332, 278, 380})}}},
        {.frame = 5, .accept = {{1, L({413, 194, 452, 239})}}},
    }};

// A separate toolbar icon, at y 354 to 374 just above the break icon that 1183 accepts at 376 to
// 399. It is the single way in, with no menu or typed answer. After it come one pick for the
// object and one for the point, so there is no f step and no second end of a gap.
TESSALY_QUESTION(1184){
    .frames = {
        {.frame = 1, .accept = {{1, L({775, 354, 797, 374})}}},
        {.frame = 2, .accept = {{1, L({131, 206, 626, 368})}}},
        {.frame = 3, .accept = {{1, L({410, 346, 450, 375})}}},
    }};

// Both ways of sizing a chamfer are set before the lines are picked. d takes two distances, 10 and
// 30; a takes a length, 10, and an angle, 30. The repeated numbers thus answer different prompts,
// as the LineFrom values show: 512 for the second distance, 554 for the angle. The option prompt
// returns after each pair, at 569, and frames 8 and 9 pick the two lines.
TESSALY_QUESTION(1185){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>19"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>19"}},
                    {2, L({775, 397, 798, 420})},
                    {3, Typed{"chamfer"}}}},
        {.frame = 2, .setup = {LineFrom(569)}, .accept = {{1, Typed{"d"}}}},
        {.frame = 3, .setup = {LineFrom(249, 702, 541)}, .accept = {{1, Typed{"10", true}}}},
        {.frame = 4, .setup = {LineFrom(512, 702, 541)}, .accept = {{1, Typed{"30", true}}}},
        {.frame = 5, .setup = {LineFrom(569)}, .accept = {{1, Typed{"a"}}}},
        {.frame = 6, .setup = {LineFrom(288, 702, 541)}, .accept = {{1, Typed{"10", true}}}},
        {.frame = 7, .setup = {LineFrom(554, 702, 541)}, .accept = {{1, Typed{"30", true}}}},
        {.frame = 8, .accept = {{1, L({194, 170, 403, 316})}}},
        {.frame = 9, .accept = {{1, L({192, 314, 494, 361})}}},
    }};

// Sets distances 10 and 10, then length 5 with angle 30, in the same order as 1185. p then applies
// the chamfer to a whole polyline, so one pick in frame 9 takes the place of the two line picks
// there and its area covers the entire figure.
TESSALY_QUESTION(1186){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>19"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>19"}},
                    {2, L({775, 399, 799, 419})},
                    {3, Typed{"chamfer"}}}},
        {.frame = 2, .setup = {LineFrom(569)}, .accept = {{1, Typed{"d"}}}},
        {.frame = 3, .setup = {LineFrom(249, 702, 541)}, .accept = {{1, Typed{"10", true}}}},
        {.frame = 4, .setup = {LineFrom(514, 702, 541)}, .accept = {{1, Typed{"10", true}}}},
        {.frame = 5, .setup = {LineFrom(569, 702, 541)}, .accept = {{1, Typed{"a"}}}},
        {.frame = 6, .setup = {LineFrom(296, 702, 541)}, .accept = {{1, Typed{"5", true}}}},
        {.frame = 7, .setup = {LineFrom(562, 702, 541)}, .accept = {{1, Typed{"30", true}}}},
        {.frame = 8, .setup = {LineFrom(570, 708, 545)}, .accept = {{1, Typed{"p"}}}},
        {.frame = 9, .accept = {{1, L({200, 116, 664, 460})}}},
    }};

// u keeps the command running for several corners; without it the command would end after frames 5
// and 6. The edges come in pairs: left and top, then top and right. The top edge is therefore hit
// twice, in frames 6 and 7, with slightly different areas. The radius, 6, is set beforehand and
// holds for both corners, and frame 9 ends the repetition.
TESSALY_QUESTION(1187){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>20"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>20"}},
                    {2, L({777, 419, 797, 441})},
                    {3, Typed{"fillet"}}}},
        {.frame = 2, .setup = {LineFrom(442)}, .accept = {{1, Typed{"r"}}}},
        {.frame = 3, .setup = {LineFrom(642)}, .accept = {{1, Typed{"6", true}}}},
        {.frame = 4, .setup = {LineFrom(441)}, .accept = {{1, Typed{"u"}}}},
        {.frame = 5, .accept = {{1, L({237, 210, 257, 436})}}},
        {.frame = 6, .accept = {{1, L({249, 199, 567, 225})}}},
        {.frame = 7, .accept = {{1, L({310, 201, 569, 226})}}},
        {.frame = 8, .accept = {{1, L({555, 203, 576, 432})}}},
        {.frame = 9, .accept = {{1, R({28, 103, 754, 473})},
                                {2, Confirm{}}}},
    }};

// Three options are set one after another, and the command returns to its main prompt after each,
// which is why 441 recurs in frames 2, 4 and 6. r sets the radius to 8; t with n turns trimming
// off, so the original corners remain beside the arcs; p rounds a whole polyline with the single
// pick of frame 7. p comes last because the pick follows it directly.
TESSALY_QUESTION(1188){
    .frames = {
        {.frame = 1, .setup = {LineFrom(56)}, .accept = {{1, Typed{"fillet"}}}},
        {.frame = 2, .setup = {LineFrom(441)}, .accept = {{1, Typed{"r"}}}},
        {.frame = 3, .setup = {LineFrom(641)}, .accept = {{1, Typed{"8", true}}}},
        {.frame = 4, .setup = {LineFrom(441)}, .accept = {{1, Typed{"t"}}}},
        {.frame = 5, .setup = {LineFrom(369)}, .accept = {{1, Typed{"n"}}}},
        {.frame = 6, .setup = {LineFrom(441)}, .accept = {{1, Typed{"p"}}}},
        {.frame = 7, .accept = {{1, L({204, 134, 526, 473})}}},
    }};

// Exploding asks for nothing beyond its objects, so ending the selection in frame 3 also carries
// out the command. There is no base point or value to follow, unlike in the rotate, scale and copy
// questions.
TESSALY_QUESTION(1189){
    .frames = {
        {.frame = 1,
         .setup = {MenuBar{22, 27, {"09"}, {"bar 09", "09>23"}}, LineFrom(56)},
         .accept = {{1, MenuPick{"09>23"}},
                    {2, L({775, 443, 798, 466})},
                    {3, Typed{"explode"}}}},
        {.frame = 2, .accept = {{1, L({181, 117, 475, 411})}}},
        {.frame = 3, .accept = {{1, R({25, 102, 755, 474})},
                                {2, Confirm{}}}},
    }};

}  // namespace questions
