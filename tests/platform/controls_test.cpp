// The standard controls keep the framework's notification rules, which the
// simulated dialogs of the questions test the learner's actions by.

#include "platform/controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "platform/gdi.h"

using namespace testing_support;

namespace {

// One notification as the parent saw it.
struct Note {
    // Fields that a kind of notification does not carry keep their zero, so notes built by the
    // helpers below compare equal to recorded ones.
    UINT message = 0;
    int id = 0;
    UINT code = 0;
    int pos = 0;
    // Compares all four fields, so an expected list must match the recorded one in number, order,
    // identifier, code and position.
    bool operator==(const Note&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when an expectation fails. The code is
// printed signed because common-control codes such as NM_RELEASEDCAPTURE are negative numbers held
// in a UINT.
void PrintTo(const Note& n, std::ostream* os) {
    *os << "{msg 0x" << std::hex << n.message << std::dec << ", id " << n.id << ", code "
        << static_cast<int>(n.code) << ", pos " << n.pos << "}";
}

Note Cmd(int id, UINT code) {
    return {WM_COMMAND, id, code, 0};
}
// Scroll notes carry no control identifier: the host's scroll handlers ignore the sending control,
// so two bars in one host could not be told apart.
Note VScroll(UINT code, int pos = 0) {
    return {WM_VSCROLL, 0, code, pos};
}
Note HScroll(UINT code, int pos = 0) {
    return {WM_HSCROLL, 0, code, pos};
}
Note Notify(int id, UINT code) {
    return {WM_NOTIFY, id, code, 0};
}

// A top-level window that records the notifications its controls send.
class Host : public CWnd {
public:
    std::vector<Note> notes;
    // The host hands out this pointer without owning it; the test's brush must live as long as the
    // edits may still be painted with it.
    CBrush* editBrush = nullptr;  // the answer to WM_CTLCOLOREDIT, when set

    // Returns the notes and leaves the list empty, so the next check sees just what came after
    // this call. Tests that want to look without clearing read notes directly.
    std::vector<Note> Take() { return std::exchange(notes, {}); }

protected:
    // The low word of wParam is the control's identifier and the high word its notification code.
    // TRUE reports the command as handled.
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        notes.push_back(Cmd(LOWORD(wParam), HIWORD(wParam)));
        return TRUE;
    }
    void OnHScroll(UINT code, UINT pos, CWnd*) override {
        notes.push_back(HScroll(code, static_cast<int>(pos)));
    }
    void OnVScroll(UINT code, UINT pos, CWnd*) override {
        notes.push_back(VScroll(code, static_cast<int>(pos)));
    }
    // WM_NOTIFY is answered here with 0, which for a request such as TRBN_THUMBPOSCHANGING means
    // no objection. Messages not caught here go on to the base class.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NOTIFY) {
            auto* h = reinterpret_cast<NMHDR*>(lParam);
            notes.push_back(Notify(static_cast<int>(h->idFrom), h->code));
            return 0;
        }
        // Here wParam holds a CDC pointer and the answer is a CBrush pointer, where Win32 itself
        // passes handles. Without a brush set, the base class answers and the edit gets its
        // default colours.
        if (message == WM_CTLCOLOREDIT && editBrush) {
            reinterpret_cast<CDC*>(wParam)->SetTextColor(RGB(0, 0, 255));
            return reinterpret_cast<LRESULT>(editBrush);
        }
        return CWnd::OnMessage(message, wParam, lParam);
    }
};

class Controls : public ::testing::Test {
protected:
    // The host is 500 by 400 pixels and stands away from the screen's origin, so mixing up screen
    // and client coordinates shows. Its green differs from the white of edits and from the button
    // face, which lets a test see where the host shows through.
    void SetUp() override {
        host.CreateEx(0, "host", WS_POPUP | WS_VISIBLE, CRect(100, 50, 600, 450), nullptr, 0);
        host.SetBackgroundColor(RGB(40, 120, 40));
    }
    // Draws the whole host into a new bitmap on each call, which the caller has to delete. The
    // drawing is a useful side effect too: the owner-drawn test calls this just to have the button
    // painted.
    COLORREF PixelAt(int x, int y) {
        HBITMAP shot = PrintWindow(&host);
        const COLORREF c = GetBitmapPixel(shot, x, y);
        DeleteBitmap(shot);
        return c;
    }
    // Controls declared in a test body, or as members of a derived fixture, are destroyed before
    // this member, so children go before their parent.
    Host host;
};

// ===========================================================================
// Buttons
// ===========================================================================

struct ClickCase {
    // One click is made on a button of this type: checkBefore goes through SetCheck first, and
    // checkAfter is what GetCheck must return afterwards.
    const char* name;
    DWORD type;
    int checkBefore;
    int checkAfter;
};
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// Controls already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base. The other parameterised fixtures below do the
// same.
class ButtonClick : public Controls, public ::testing::WithParamInterface<ClickCase> {};

// A click notifies the parent after the automatic types have changed state.
TEST_P(ButtonClick, NotifiesAfterTheAutomaticStateChange) {
    const ClickCase& c = GetParam();
    CButton button;
    ASSERT_TRUE(
        button.Create("b", WS_CHILD | WS_VISIBLE | c.type, CRect(10, 10, 110, 40), &host, 7));
    button.SetCheck(c.checkBefore);
    ClickAt(host, 50, 25);
    // Exactly one note is expected. The click also gives the button the focus, but that is
    // reported just for buttons with BS_NOTIFY, as the double-click cases show.
    EXPECT_EQ(host.Take(), std::vector<Note>{Cmd(7, BN_CLICKED)});
    EXPECT_EQ(button.GetCheck(), c.checkAfter);
}

// The three-state type runs 0, 1, 2 and back to 0, so a click turns 1 into 2 and 2 into 0. A push
// button drops the check it is given, a plain check box leaves the change to the program, and an
// automatic radio button stays set when clicked again.
INSTANTIATE_TEST_SUITE_P(Types, ButtonClick,
                         ::testing::Values(ClickCase{"Push", BS_PUSHBUTTON, 0, 0},
                                           ClickCase{"PushIgnoresSetCheck", BS_PUSHBUTTON, 1, 0},
                                           ClickCase{"AutoCheckTicks", BS_AUTOCHECKBOX, 0, 1},
                                           ClickCase{"AutoCheckClears", BS_AUTOCHECKBOX, 1, 0},
                                           ClickCase{"PlainCheckStays", BS_CHECKBOX, 0, 0},
                                           ClickCase{"AutoThreeStateCycles", BS_AUTO3STATE, 1, 2},
                                           ClickCase{"AutoThreeStateWraps", BS_AUTO3STATE, 2, 0},
                                           ClickCase{"AutoRadioSets", BS_AUTORADIOBUTTON, 0, 1},
                                           ClickCase{"AutoRadioStaysSet", BS_AUTORADIOBUTTON, 1, 1},
                                           ClickCase{"OwnerDrawn", BS_OWNERDRAW, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click callback of a check box reads the state after the click.
TEST_F(Controls, ACheckBoxHandlingItsOwnClickSeesTheNewStateAndKeepsItFromTheParent) {
    struct Box : CButton {
        std::vector<int> seen;
        // A control is offered its own notification before the parent. TRUE ends it here, while
        // FALSE lets it travel on to the host.
        BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT*) override {
            if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
            seen.push_back(GetCheck());
            return TRUE;
        }
    } box;
    box.Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 23, 23), &host, 1001);
    ClickAt(host, 15, 15);
    ClickAt(host, 15, 15);
    // The box starts unchecked, so the first click is seen as 1 and the second as 0. Reading the
    // old state instead would give 0 and 1.
    EXPECT_EQ(box.seen, (std::vector<int>{1, 0}));
    EXPECT_TRUE(host.notes.empty());
}

TEST_F(Controls, AClickIsAPressAndAReleaseBothInsideTheButton) {
    CButton box;
    box.Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 60, 30), &host, 3);
    // The pushed look follows the pointer while the button is held, whereas the check state waits
    // for the release.
    PressAt(host, 20, 20);
    EXPECT_EQ(box.GetState() & BST_PUSHED, BST_PUSHED);
    MoveTo(host, 100, 100);
    EXPECT_EQ(box.GetState() & BST_PUSHED, 0u);  // pops up while the pointer is outside
    ReleaseAt(host, 100, 100);
    // A press that starts outside does not belong to the box, so releasing inside it must not
    // count as a click.
    PressAt(host, 100, 100);
    ReleaseAt(host, 20, 20);
    EXPECT_TRUE(host.notes.empty());
    // Neither half click above may have touched the check state, or the full click below would end
    // unchecked.
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    // Back inside before the release: a click after all.
    PressAt(host, 20, 20);
    MoveTo(host, 100, 100);
    MoveTo(host, 30, 20);
    ReleaseAt(host, 30, 20);
    EXPECT_EQ(host.Take(), std::vector<Note>{Cmd(3, BN_CLICKED)});
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
}

// Notifications stand for the user's actions. A program that sets a check from inside its own
// click handler would otherwise call itself again.
TEST_F(Controls, ProgramStateChangesSendNothing) {
    CButton box, radio;
    box.Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 60, 30), &host, 3);
    radio.Create("", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 40, 60, 60), &host, 4);
    box.SetCheck(BST_CHECKED);
    // The message form must be as silent as SetCheck, since programs use both.
    box.SendMessage(BM_SETCHECK, BST_UNCHECKED);
    radio.SetCheck(BST_CHECKED);
    EXPECT_EQ(radio.SendMessage(BM_GETCHECK), BST_CHECKED);
    EXPECT_TRUE(host.notes.empty());
}

// The three vectors run in parallel, one entry for each radio button in creation order; clicked is
// an index into them.
struct RadioCase {
    const char* name;
    std::vector<DWORD> groupBits;  // WS_GROUP or 0 per radio, in creation order
    std::vector<int> preset;
    int clicked;
    std::vector<int> after;
};
void PrintTo(const RadioCase& c, std::ostream* os) {
    *os << c.name;
}

class RadioGroups : public Controls, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(RadioGroups, AClickClearsOnlyTheRadiosOfItsOwnGroup) {
    const RadioCase& c = GetParam();
    std::vector<std::unique_ptr<CButton>> radios;
    for (std::size_t i = 0; i < c.groupBits.size(); ++i) {
        auto r = std::make_unique<CButton>();
        const int y = 10 + 30 * static_cast<int>(i);
        // All radios share the identifier 1001, so a group can be told just by creation order and
        // WS_GROUP, never by identifier.
        r->Create("", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | c.groupBits[i],
                  CRect(10, y, 30, y + 20), &host, 1001);
        r->SetCheck(c.preset[i]);
        radios.push_back(std::move(r));
    }
    // Radio i covers y from 10 + 30i to 30 + 30i, so index 2 is clicked at y 75, inside its 70 to
    // 90.
    ClickAt(host, 15, 15 + 30 * c.clicked);
    std::vector<int> after;
    for (auto& r : radios) after.push_back(r->GetCheck());
    EXPECT_EQ(after, c.after);
}

// With WS_GROUP on entries 0 and 2 the groups are {0, 1} and {2, 3}: clicking 1 clears 0 and
// leaves 2 set, and clicking 3 clears 2 and leaves 0 set. In the first case no style divides the
// four, so clicking 2 clears both 0 before it and 3 after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioGroups,
    ::testing::Values(
        RadioCase{"NoGroupStyleMakesOneGroup", {0, 0, 0, 0}, {1, 0, 0, 1}, 2, {0, 0, 1, 0}},
        RadioCase{
            "GroupStyleStartsAGroup", {WS_GROUP, 0, WS_GROUP, 0}, {1, 0, 1, 0}, 1, {0, 1, 1, 0}},
        RadioCase{"LaterGroupLeavesEarlierAlone",
                  {WS_GROUP, 0, WS_GROUP, 0},
                  {1, 0, 1, 0},
                  3,
                  {1, 0, 0, 1}},
        RadioCase{"FirstWithoutGroupStyleBelongsToTheFirstGroup",
                  {0, 0, WS_GROUP, 0},
                  {0, 1, 1, 0},
                  0,
                  {1, 0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The check box lies inside the radio group, as no control here has WS_GROUP. Clearing has to pass
// over it to reach the first radio, without stopping at it and without clearing it.
TEST_F(Controls, ACheckBoxBetweenRadiosIsNotCleared) {
    CButton r1, box, r2;
    r1.Create("", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 10, 30, 30), &host, 1);
    box.Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 40, 30, 60), &host, 2);
    r2.Create("", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 70, 30, 90), &host, 3);
    r1.SetCheck(1);
    box.SetCheck(1);
    ClickAt(host, 15, 75);
    EXPECT_EQ(std::vector<int>({r1.GetCheck(), box.GetCheck(), r2.GetCheck()}),
              std::vector<int>({0, 1, 1}));
}

// The codes are listed in the order in which the parent must receive them for one double click.
struct DoubleCase {
    const char* name;
    DWORD type;
    std::vector<UINT> codes;
};
void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonDoubleClick : public Controls, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(ButtonDoubleClick, ReportsOrTakesTheSecondPressAsAClick) {
    const DoubleCase& c = GetParam();
    CButton button;
    button.Create("", WS_CHILD | WS_VISIBLE | c.type, CRect(10, 10, 60, 40), &host, 5);
    DoubleClickAt(host, 20, 20);
    std::vector<Note> want;
    // Turns the bare codes into full notes from control 5, so that identifier and order are
    // checked as well.
    for (UINT code : c.codes) want.push_back(Cmd(5, code));
    EXPECT_EQ(host.Take(), want);
}

// The second press counts as another click unless the type reports double clicks. Owner-drawn
// buttons report them without being asked, others need BS_NOTIFY, which also adds the focus note
// ahead of the first click.
INSTANTIATE_TEST_SUITE_P(
    Types, ButtonDoubleClick,
    ::testing::Values(
        DoubleCase{"PushClicksTwice", BS_PUSHBUTTON, {BN_CLICKED, BN_CLICKED}},
        DoubleCase{"CheckBoxClicksTwice", BS_AUTOCHECKBOX, {BN_CLICKED, BN_CLICKED}},
        DoubleCase{"OwnerDrawnReportsTheDoubleClick", BS_OWNERDRAW, {BN_CLICKED, BN_DOUBLECLICKED}},
        DoubleCase{"NotifyStyleReportsIt",
                   BS_PUSHBUTTON | BS_NOTIFY,
                   {BN_SETFOCUS, BN_CLICKED, BN_DOUBLECLICKED}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, SpaceOnAFocusedCheckBoxClicksIt) {
    CButton box;
    box.Create("x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 80, 30), &host, 9);
    box.SetFocus();
    // Key down merely pushes the box in, like a mouse press. The click and the change of state
    // wait for the key to come up.
    plat::input::KeyDown(VK_SPACE, " ");
    EXPECT_TRUE(host.notes.empty());
    EXPECT_EQ(box.GetState() & BST_PUSHED, BST_PUSHED);
    plat::input::KeyUp(VK_SPACE);
    EXPECT_EQ(host.Take(), std::vector<Note>{Cmd(9, BN_CLICKED)});
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
}

// The owner draws with the state of the moment: pressed, focused, disabled.
class Drawn : public CButton {
public:
    // Gains one entry for each paint, so tests look at the last entry after forcing a paint.
    std::vector<UINT> states;
    CRect lastRect;
    // Records what the button passed in, and fills the item red when selected and blue otherwise,
    // so a test can check both the state flags and the pixels that reached the window.
    void DrawItem(LPDRAWITEMSTRUCT d) override {
        states.push_back(d->itemState);
        lastRect = d->rcItem;
        d->pDC->FillSolidRect(d->rcItem,
                              (d->itemState & ODS_SELECTED) ? RGB(200, 0, 0) : RGB(0, 0, 200));
    }
};

TEST_F(Controls, AnOwnerDrawnButtonPaintsWithTheStateOfTheMoment) {
    Drawn button;
    button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 50, 30), &host, 1001);
    // This must come first: taking the pixel paints the button, and states.back() has no element
    // to return before a paint.
    EXPECT_EQ(PixelAt(20, 20), RGB(0, 0, 200));
    // The item rectangle is in the button's own coordinates, so the button at (10, 10) to (50, 30)
    // gets (0, 0) to (40, 20).
    EXPECT_EQ(button.lastRect, CRect(0, 0, 40, 20));
    EXPECT_EQ(button.states.back(), 0u);
    PressAt(host, 20, 20);
    EXPECT_EQ(PixelAt(20, 20), RGB(200, 0, 0));
    // The press gives the button the focus as well, and the focus stays after the release.
    EXPECT_EQ(button.states.back(), ODS_SELECTED | ODS_FOCUS);
    ReleaseAt(host, 20, 20);
    EXPECT_EQ(PixelAt(20, 20), RGB(0, 0, 200));
    EXPECT_EQ(button.states.back(), ODS_FOCUS);
    // Disabling also takes the focus away, so the expected state is ODS_DISABLED alone and not
    // combined with ODS_FOCUS.
    button.EnableWindow(FALSE);
    // Called for the paint it causes; the colour does not matter here.
    PixelAt(20, 20);
    EXPECT_EQ(button.states.back(), ODS_DISABLED);
}

TEST_F(Controls, ACheckedBoxShowsADarkTickOnAWhiteWell) {
    CButton box;
    box.Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 23, 23), &host, 1);
    // The well's centre is white until the box is ticked.
    EXPECT_EQ(PixelAt(16, 16), RGB(255, 255, 255));
    box.SetCheck(BST_CHECKED);
    int dark = 0;
    HBITMAP shot = PrintWindow(&host);
    // The box covers 10 to 22 in both directions. Scanning 12 to 20 leaves out the outer two
    // pixels on each side, so a dark frame is not counted as part of the tick.
    for (int y = 12; y < 21; ++y) {
        for (int x = 12; x < 21; ++x) dark += GetBitmapPixel(shot, x, y) == RGB(0, 0, 0);
    }
    DeleteBitmap(shot);
    // A lower bound on the 81 pixels scanned, so the exact shape of the tick may change without
    // breaking the test.
    EXPECT_GE(dark, 15);
}

// ===========================================================================
// Edit
// ===========================================================================

class Edits : public Controls {
protected:
    // ASSERT_TRUE can be used just in functions that return void, so the edit is a fixture member
    // and not a return value.
    void MakeEdit(DWORD extra, const CRect& rect = CRect(10, 10, 300, 30)) {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | extra, rect, &host, 1));
    }
    CEdit edit;
};

TEST_F(Edits, TypingNotifiesUpdateThenChangeForEachCharacter) {
    MakeEdit(0);
    ClickAt(host, 20, 15);
    // Clicking into the edit reports the focus and nothing else; without this Take the note would
    // stand in front of the typing notes checked below.
    EXPECT_EQ(host.Take(), std::vector<Note>{Cmd(1, EN_SETFOCUS)});
    plat::input::TypeText("ab");
    EXPECT_EQ(edit.GetWindowText(), "ab");
    // Each typed character brings its own pair, so two characters give four notes and are not
    // reported together. Deleting with Backspace brings a pair as well.
    EXPECT_EQ(host.Take(), (std::vector<Note>{Cmd(1, EN_UPDATE), Cmd(1, EN_CHANGE),
                                              Cmd(1, EN_UPDATE), Cmd(1, EN_CHANGE)}));
    plat::input::KeyPress(VK_BACK);
    EXPECT_EQ(edit.GetWindowText(), "a");
    EXPECT_EQ(host.Take(), (std::vector<Note>{Cmd(1, EN_UPDATE), Cmd(1, EN_CHANGE)}));
}

// Edits differ here from buttons and combo boxes, whose program changes send nothing. A handler of
// EN_CHANGE that sets the text of its own edit therefore has to guard against being called again,
// even when the text is the same.
TEST_F(Edits, TextSetByTheProgramIsNotifiedEvenWhenItDoesNotChange) {
    MakeEdit(0);
    edit.SetWindowText("30");
    edit.SetWindowText("30");
    EXPECT_EQ(host.Take(), (std::vector<Note>{Cmd(1, EN_UPDATE), Cmd(1, EN_CHANGE),
                                              Cmd(1, EN_UPDATE), Cmd(1, EN_CHANGE)}));
    EXPECT_EQ(edit.GetWindowText(), "30");
}

TEST_F(Edits, ChineseTextIsTypedWhole) {
    MakeEdit(0);
    edit.SetFocus();
    // Each of these characters takes more than one byte in the string, so typing byte by byte
    // would split them.
    plat::input::TypeText("考试介绍");
    EXPECT_EQ(edit.GetWindowText(), "考试介绍");
}

struct FitCase {
    const char* name;
    DWORD style;
    bool takesAll;
};
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class EditWidth : public Edits, public ::testing::WithParamInterface<FitCase> {};

// Without automatic scrolling the text may not outgrow the visible width.
TEST_P(EditWidth, RefusesCharactersThatNoLongerFitUnlessItScrolls) {
    // The edit is 60 pixels wide, far too narrow for the thirty wide letters typed into it.
    MakeEdit(GetParam().style, CRect(10, 10, 70, 30));
    edit.SetFocus();
    const std::string typed(30, 'W');
    plat::input::TypeText(typed);
    const std::string got = edit.GetWindowText();
    if (GetParam().takesAll) {
        EXPECT_EQ(got, typed);
        return;
    }
    ASSERT_FALSE(got.empty());
    // The note count checked next is two for each accepted character plus one EN_SETFOCUS from
    // SetFocus: five accepted letters would give 11 notes. A refused character must add none.
    EXPECT_LT(got.size(), typed.size());
    // Only accepted characters were notified.
    EXPECT_EQ(host.notes.size(), 2 * got.size() + 1);
    // Room made again takes a narrow character.
    plat::input::KeyPress(VK_BACK);
    plat::input::TypeText("i");
    // Backspace took one W away and the narrow letter fits in its place, so the refusal depends on
    // the width at that moment and not on an earlier full state.
    EXPECT_EQ(edit.GetWindowText(), std::string(got.size() - 1, 'W') + "i");
}

INSTANTIATE_TEST_SUITE_P(Styles, EditWidth,
                         ::testing::Values(FitCase{"Plain", 0, false},
                                           FitCase{"AutoHScroll", ES_AUTOHSCROLL, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The width limit applies to typing. Text set by the program may be far wider than the 30 pixels
// here, and the user must still be able to delete it.
TEST_F(Edits, TextSetByTheProgramIsKeptWholeEvenWhenItDoesNotFit) {
    MakeEdit(0, CRect(10, 10, 40, 30));
    edit.SetWindowText("a rather long preset text");
    EXPECT_EQ(edit.GetWindowText(), "a rather long preset text");
    edit.SetFocus();
    // From 0 to -1 selects the whole text, so a single Delete empties the edit.
    edit.SetSel(0, -1);
    plat::input::KeyPress(VK_DELETE);
    EXPECT_EQ(edit.GetWindowText(), "");
}

TEST_F(Edits, APasswordEditShowsTheMaskButKeepsTheText) {
    MakeEdit(ES_PASSWORD, CRect(10, 10, 200, 30));
    CEdit shown;
    // A plain edit of the same size, 30 pixels lower, will show three literal asterisks. It is the
    // picture the password edit is compared with.
    shown.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 200, 60), &host, 2);
    edit.SetFocus();
    plat::input::TypeText("abc");
    shown.SetWindowText("***");
    EXPECT_EQ(edit.GetWindowText(), "abc");
    EXPECT_EQ(edit.GetPasswordChar(), static_cast<UINT>('*'));
    HBITMAP shot = PrintWindow(&host);
    int differing = 0;
    // Walks the 190 by 20 pixels of both edits in step, the password edit from y 10 and the plain
    // one from y 40.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 190; ++x) {
            // The caret blinks in the focused edit; leave its column out.
            if (GetBitmapPixel(shot, 10 + x, 10 + y) != GetBitmapPixel(shot, 10 + x, 40 + y))
                ++differing;
        }
    }
    DeleteBitmap(shot);
    // Twenty pixels are one column over the 20 rows compared, which leaves room for a caret one
    // pixel wide. Showing other characters than the mask would differ in more.
    EXPECT_LE(differing, 20);
    edit.SetPasswordChar('#');
    EXPECT_EQ(edit.GetPasswordChar(), static_cast<UINT>('#'));
}

TEST_F(Edits, SelectionAndReplacement) {
    MakeEdit(ES_AUTOHSCROLL);
    edit.SetWindowText("hello world");
    // Drops the pair that SetWindowText sent, so the check after ReplaceSel sees the replacement
    // alone.
    host.Take();
    edit.SetSel(0, 5);
    int s = -1, e = -1;
    edit.GetSel(s, e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(0, 5));
    edit.ReplaceSel("HELLO there");
    EXPECT_EQ(edit.GetWindowText(), "HELLO there world");
    // The new text is 11 characters long and replaces positions 0 to 5, so the caret ends at 11
    // with nothing selected. GetSel packs the start into the low word and the end into the high
    // word.
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELPARAM(11, 11)));
    // A replacement is one change with one pair of notes, although it both removes and inserts
    // text. SetSel adds nothing.
    EXPECT_EQ(host.Take(), (std::vector<Note>{Cmd(1, EN_UPDATE), Cmd(1, EN_CHANGE)}));
    // From 6 to the end this selects "there world", so Clear leaves "HELLO " with its trailing
    // space, and Undo brings back that one step.
    edit.SetSel(6, -1);
    edit.Clear();
    EXPECT_EQ(edit.GetWindowText(), "HELLO ");
    EXPECT_TRUE(edit.Undo());
    EXPECT_EQ(edit.GetWindowText(), "HELLO there world");
}

TEST_F(Edits, TheEditsOwnFontDecidesWhatFits) {
    // Characters of a 40-pixel font: three fit in 160 pixels, four do not.
    MakeEdit(0, CRect(10, 10, 170, 60));
    CFont big;
    // A negative height asks for the size of the character itself. A full-width character is as
    // wide as it is high, so three take 120 pixels and four would need all 160.
    big.CreateFont(-40, 0, 0, 0, FW_LIGHT, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "宋体");
    edit.SetFont(&big);
    edit.SetFocus();
    plat::input::TypeText("考试介绍内容");
    EXPECT_EQ(edit.GetWindowText(), "考试介");
}

TEST_F(Edits, LimitAndDigitsOnly) {
    MakeEdit(ES_NUMBER | ES_AUTOHSCROLL);
    edit.LimitText(4);
    edit.SetFocus();
    // The letters are refused and do not count towards the limit: 1, 2, 3 and 4 fill it, and the 5
    // is refused. Automatic scrolling keeps the width out of the matter.
    plat::input::TypeText("1a2b345");
    EXPECT_EQ(edit.GetWindowText(), "1234");
}

// A subclass that takes Enter itself, as the simulated command line does.
class ReturnEdit : public CEdit {
public:
    int returns = 0;

protected:
    // Enter is counted and goes no further, so the base class never inserts it. Other characters
    // must be passed on, or typing would stop working in this edit.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        if (nChar == '\r') {
            ++returns;
            return;
        }
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
};

TEST_F(Edits, KeysAndCharactersPassTheEditsOwnHandlersFirst) {
    ReturnEdit line;
    line.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 30), &host, 1);
    line.SetFocus();
    // The line feed in the typed text reaches OnChar as a carriage return, the character the Enter
    // key produces.
    plat::input::TypeText("exit\n");
    EXPECT_EQ(line.returns, 1);
    EXPECT_EQ(line.GetWindowText(), "exit");
    // A character sent by the program is typed too.
    line.SendMessage(WM_CHAR, 's');
    EXPECT_EQ(line.GetWindowText(), "exits");
}

TEST_F(Edits, FocusChangesAreNotified) {
    MakeEdit(0);
    CEdit other;
    other.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 300, 60), &host, 2);
    ClickAt(host, 20, 15);
    ClickAt(host, 20, 45);
    // The edit losing the focus reports before the one gaining it, so a handler can finish with
    // the first field before the second becomes active.
    EXPECT_EQ(host.Take(),
              (std::vector<Note>{Cmd(1, EN_SETFOCUS), Cmd(1, EN_KILLFOCUS), Cmd(2, EN_SETFOCUS)}));
}

// Colours: the edit's own answer first, then its parent's.
class ColouredEdit : public CEdit {
public:
    // CtlColor hands out a pointer to this brush, so it is a member that lives as long as the edit
    // and not a local of the handler.
    CBrush brush{RGB(0, 0, 0)};
    COLORREF text = RGB(255, 0, 0);
    bool answer = true;
    // A null answer means that the edit has no opinion, and the request then goes to the parent.
    // This lets one test switch between both sources through answer.
    CBrush* CtlColor(CDC* pDC, UINT) override {
        if (!answer) return nullptr;
        pDC->SetTextColor(text);
        pDC->SetBkColor(RGB(0, 0, 0));
        return &brush;
    }
};

TEST_F(Edits, TheBackgroundComesFromTheColourRequest) {
    ColouredEdit own;
    own.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 60), &host, 1);
    CEdit plain;
    plain.Create(WS_CHILD | WS_VISIBLE, CRect(10, 70, 200, 90), &host, 2);
    // The sample points lie to the right of where text would start, so they show the background
    // alone. The plain edit is white because the host has no brush set yet.
    EXPECT_EQ(PixelAt(150, 50), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(150, 80), RGB(255, 255, 255));
    CBrush yellow(RGB(255, 255, 0));
    host.editBrush = &yellow;
    own.answer = false;
    // Assigning editBrush and answer tells the controls nothing, so both are invalidated to be
    // painted with the new answers.
    own.Invalidate();
    plain.Invalidate();
    EXPECT_EQ(PixelAt(150, 50), RGB(255, 255, 0));
    EXPECT_EQ(PixelAt(150, 80), RGB(255, 255, 0));
}

TEST_F(Edits, TheTextIsDrawnInTheRequestedColour) {
    ColouredEdit own;
    own.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 60), &host, 1);
    own.SetWindowText("MMMM");
    HBITMAP shot = PrintWindow(&host);
    int red = 0;
    for (int y = 10; y < 40; ++y) {
        for (int x = 10; x < 60; ++x) {
            const COLORREF c = GetBitmapPixel(shot, x, y);
            // Counts clearly red pixels instead of exact ones, because smoothed glyph edges blend
            // the text colour with the black background.
            red += GetRValue(c) > 128 && GetGValue(c) < 64 && GetBValue(c) < 64;
        }
    }
    DeleteBitmap(shot);
    EXPECT_GT(red, 10);
}

// ===========================================================================
// Combo box
// ===========================================================================

// Records what a selection-change handler sees; passes the notification on.
class WatchedCombo : public CComboBox {
public:
    // The selected index and whether the list was open, both read at the moment CBN_SELCHANGE
    // arrived.
    std::vector<std::pair<int, BOOL>> atSelChange;
    // Returns FALSE after recording, so the host still gets the notification and a test can check
    // both sides.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT*) override {
        if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
            atSelChange.emplace_back(GetCurSel(), GetDroppedState());
        }
        return FALSE;
    }
};

class Combos : public Controls {
protected:
    // As with the framework, the rectangle's height covers the closed box and the dropped list
    // together; listHeight is therefore not the height of the list alone.
    void MakeCombo(DWORD type = CBS_DROPDOWN, int listHeight = 200, int items = 3) {
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | type,
                                 CRect(20, 20, 220, 20 + listHeight), &host, 1010));
        for (int i = 0; i < items; ++i) combo.AddString("item " + std::to_string(i));
    }
    // A point on the arrow button, in the host's client coordinates.
    CPoint Arrow() const {
        // The window rectangle is in screen coordinates, while ClickAt takes the host's, hence the
        // conversion before returning.
        const CRect r = combo.GetWindowRect();
        CPoint p(r.right - 8, r.top + r.Height() / 2);
        host.ScreenToClient(&p);
        return p;
    }
    // A point on item i of the dropped list, in screen coordinates.
    CPoint ItemOnScreen(int i) const {
        COMBOBOXINFO info;
        combo.GetComboBoxInfo(&info);
        const CRect list = CWnd::FromHandle(info.hwndList)->GetWindowRect();
        const int h = combo.GetItemHeight(0);
        // Skips the list's one-pixel border and the rows above, then goes to the middle of the
        // row. With rows 16 pixels high, item 2 lies 1 + 32 + 8 = 41 pixels below the list's top.
        // This holds while the list is not scrolled.
        return {list.left + 20, list.top + 1 + h * i + h / 2};
    }
    void ClickArrow() { ClickAt(host, Arrow().x, Arrow().y); }
    WatchedCombo combo;
};

TEST_F(Combos, ItemsKeepTheirOrderAndProgramSelectionSendsNothing) {
    MakeCombo();
    // Added in the order "b", "a", so a box that sorted its items would swap them.
    combo.AddString("b");
    combo.AddString("a");
    EXPECT_EQ(combo.GetCount(), 5);
    EXPECT_EQ(combo.GetLBText(3), "b");
    EXPECT_EQ(combo.GetLBText(4), "a");
    EXPECT_EQ(combo.SetCurSel(4), 4);
    EXPECT_EQ(combo.GetCurSel(), 4);
    EXPECT_EQ(combo.GetWindowText(), "a");
    EXPECT_EQ(combo.SendMessage(CB_SETCURSEL, 1), 1);
    EXPECT_EQ(combo.SendMessage(CB_GETCURSEL), 1);
    // The search ignores case and, starting after -1, begins with the first item. It selects what
    // it finds and returns its index.
    EXPECT_EQ(combo.SelectString(-1, "ITEM 2"), 2);
    // Clearing the selection returns CB_ERR although it succeeds, so that result alone does not
    // show a failure.
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo.GetWindowText(), "");
    EXPECT_TRUE(host.notes.empty());
}

TEST_F(Combos, AChoiceInTheListIsNotifiedAfterTheListCloses) {
    MakeCombo();
    combo.SetCurSel(0);
    ClickArrow();
    EXPECT_TRUE(combo.GetDroppedState());
    // The press on the arrow first gives the box the focus and then opens the list, hence two
    // notes in this order.
    EXPECT_EQ(host.Take(), (std::vector<Note>{Cmd(1010, CBN_SETFOCUS), Cmd(1010, CBN_DROPDOWN)}));
    // The list is a window of its own, so the click is given in screen coordinates and not through
    // the host.
    plat::input::Click(plat::input::Button::Left, ItemOnScreen(2));
    // The handler of the change already sees the new item and a closed list.
    EXPECT_EQ(combo.atSelChange, (std::vector<std::pair<int, BOOL>>{{2, FALSE}}));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.GetWindowText(), "item 2");
    // CBN_CLOSEUP comes last, although the list is already closed when CBN_SELCHANGE is handled.
    // The order of the notes is thus not the order in which the state changed.
    EXPECT_EQ(host.Take(), (std::vector<Note>{Cmd(1010, CBN_SELCHANGE), Cmd(1010, CBN_SELENDOK),
                                              Cmd(1010, CBN_CLOSEUP)}));
}

TEST_F(Combos, APressOutsideTheOpenListClosesItWithoutAChoice) {
    MakeCombo();
    combo.SetCurSel(1);
    ClickArrow();
    host.Take();
    // This point lies on the bare host, outside both the box and its list.
    ClickAt(host, 400, 300);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(host.Take(),
              (std::vector<Note>{Cmd(1010, CBN_SELENDCANCEL), Cmd(1010, CBN_CLOSEUP)}));
    // The press that closed the list went nowhere else.
    ClickArrow();
    // With the list open, the arrow closes it. The press must not close the list as one outside it
    // and then open it again.
    ClickArrow();
    EXPECT_FALSE(combo.GetDroppedState());
}

TEST_F(Combos, TypingInTheEditPartCompletesNothingAndEnterAddsNothing) {
    MakeCombo();
    combo.AddString("Apple");
    combo.SetCurSel(3);
    host.Take();
    COMBOBOXINFO info;
    combo.GetComboBoxInfo(&info);
    // Empties the edit part while the selected item was "Apple". The notes of this and of taking
    // the focus are dropped, so that typing can be checked alone.
    CWnd::FromHandle(info.hwndItem)->SetWindowText("");
    host.Take();
    CWnd::FromHandle(info.hwndItem)->SetFocus();
    host.Take();
    plat::input::TypeText("Ap");
    EXPECT_EQ(combo.GetWindowText(), "Ap");
    EXPECT_EQ(host.Take(),
              (std::vector<Note>{Cmd(1010, CBN_EDITUPDATE), Cmd(1010, CBN_EDITCHANGE),
                                 Cmd(1010, CBN_EDITUPDATE), Cmd(1010, CBN_EDITCHANGE)}));
    // Typed text is not a choice, even though "Ap" begins an item, so no item is current any more.
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    plat::input::KeyPress(VK_RETURN, "\r");
    // Three items from MakeCombo and "Apple" make four; Enter must not add the typed text as a
    // fifth.
    EXPECT_EQ(combo.GetCount(), 4);
    EXPECT_EQ(combo.GetWindowText(), "Ap");
}

TEST_F(Combos, ArrowKeysOnTheClosedBoxAreAUsersChoice) {
    MakeCombo();
    combo.SetCurSel(0);
    combo.SetFocus();
    host.Take();
    plat::input::KeyPress(VK_DOWN);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetWindowText(), "item 1");
    plat::input::KeyPress(VK_UP);
    plat::input::KeyPress(VK_UP);  // already at the top: nothing more
    // Three key presses give two notes, because the second Up has nowhere to go. No CBN_DROPDOWN
    // or CBN_CLOSEUP appears, as the list never opens.
    EXPECT_EQ(host.Take(), (std::vector<Note>{Cmd(1010, CBN_SELCHANGE), Cmd(1010, CBN_SELCHANGE)}));
    EXPECT_EQ(combo.GetCurSel(), 0);
}

TEST_F(Combos, TheBoxIsAsTallAsItsFieldAndTheListTakesTheRestOfTheRectangle) {
    MakeCombo(CBS_DROPDOWN, 120, 3);
    const int closed = combo.GetWindowRect().Height();
    EXPECT_LT(closed, 40);
    const int item = combo.GetItemHeight(0);
    COMBOBOXINFO info;
    combo.GetComboBoxInfo(&info);
    CWnd* list = CWnd::FromHandle(info.hwndList);
    ClickArrow();
    // Three items: the list shrinks to them.
    EXPECT_EQ(list->GetWindowRect().Height(), 3 * item + 2);
    EXPECT_EQ(list->GetWindowRect().top, combo.GetWindowRect().bottom);
    // Closes the list before items are added, so that the next opening works out its height from
    // all thirty.
    ClickArrow();
    for (int i = 3; i < 30; ++i) combo.AddString("more " + std::to_string(i));
    ClickArrow();
    // What remains of the 120 pixels below the box, less the two border lines, holds whole rows
    // only. With a closed height of 24 and rows of 16, 94 / 16 gives 5 rows and a list 82 pixels
    // high.
    const int rows = (120 - closed - 2) / item;
    EXPECT_EQ(list->GetWindowRect().Height(), rows * item + 2);
    // The last row is reached through the list's scroll bar.
    CRect listRect = list->GetWindowRect();
    // Thirty items need fewer than 30 steps to reach the end, so forty clicks on the lower arrow
    // are enough whatever the number of visible rows.
    for (int i = 0; i < 40; ++i)
        plat::input::Click(plat::input::Button::Left, {listRect.right - 8, listRect.bottom - 6});
    // Aims at the middle of the lowest visible row, just above the bottom border. Once scrolled to
    // the end this is item 29, the last of thirty.
    plat::input::Click(plat::input::Button::Left,
                       {listRect.left + 10, listRect.bottom - 1 - item / 2});
    EXPECT_EQ(combo.GetCurSel(), 29);
}

TEST_F(Combos, AListOnlyBoxOpensFromAnywhereAndShowsTheChoice) {
    MakeCombo(CBS_DROPDOWNLIST);
    // This point is near the left end of the field, well away from the arrow, where a box with an
    // edit part would place the caret.
    ClickAt(host, 40, 25);
    EXPECT_TRUE(combo.GetDroppedState());
    plat::input::Click(plat::input::Button::Left, ItemOnScreen(1));
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetWindowText(), "item 1");
}

TEST_F(Combos, TheFontReachesTheEditPartAndTheBoxHeightFollowsIt) {
    MakeCombo();
    const int before = combo.GetWindowRect().Height();
    CFont big;
    // The size is in tenths of a point, so this is a 24-point font.
    big.CreatePointFont(240, "宋体");
    combo.SetFont(&big);
    COMBOBOXINFO info;
    combo.GetComboBoxInfo(&info);
    // The inner edit must use the very same font object, or the text would not match the height
    // that the box takes from it.
    EXPECT_EQ(CWnd::FromHandle(info.hwndItem)->GetFont(), &big);
    EXPECT_GT(combo.GetWindowRect().Height(), before);
}

// ===========================================================================
// Scroll bar
// ===========================================================================

class ScrollBars : public Controls {
protected:
    // The rectangle is 50 pixels wide and 120 high; the width test below checks what becomes of
    // it.
    void MakeBar(int min = 0, int max = 3, int pos = 1) {
        // Left-aligned: the bar takes the system width whatever the rectangle says.
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_LEFTALIGN,
                               CRect(10, 10, 60, 130), &host, 1007));
        bar.SetScrollRange(min, max, TRUE);
        bar.SetScrollPos(pos, TRUE);
    }
    CScrollBar bar;
};

struct ScrollPressCase {
    const char* name;
    int y;  // client y of the press in the bar
    std::vector<Note> notes;
};
void PrintTo(const ScrollPressCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollBarPress : public ScrollBars, public ::testing::WithParamInterface<ScrollPressCase> {};

// The bar reports the part pressed and stays where it is.
TEST_P(ScrollBarPress, ReportsThePartAndDoesNotMove) {
    // Position 5 of 0 to 9 puts the thumb near the middle of the 120-pixel bar, leaving track on
    // both sides for the presses at 20 and 100. The presses at 5 and 115 hit the arrows at the
    // ends.
    MakeBar(0, 9, 5);
    ClickAt(host, 15, 10 + GetParam().y);
    EXPECT_EQ(host.Take(), GetParam().notes);
    // The bar leaves moving to its parent: a handler that wants the thumb to follow has to call
    // SetScrollPos itself.
    EXPECT_EQ(bar.GetScrollPos(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarPress,
    ::testing::Values(
        ScrollPressCase{"UpArrow", 5, {VScroll(SB_LINEUP), VScroll(SB_ENDSCROLL)}},
        ScrollPressCase{"DownArrow", 115, {VScroll(SB_LINEDOWN), VScroll(SB_ENDSCROLL)}},
        ScrollPressCase{"PageAbove", 20, {VScroll(SB_PAGEUP), VScroll(SB_ENDSCROLL)}},
        ScrollPressCase{"PageBelow", 100, {VScroll(SB_PAGEDOWN), VScroll(SB_ENDSCROLL)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBars, TheAlignmentStyleGivesTheSystemWidth) {
    MakeBar();
    EXPECT_EQ(bar.GetWindowRect().Width(), 17);
    EXPECT_EQ(bar.GetWindowRect().Height(), 120);
}

TEST_F(ScrollBars, DraggingTheThumbReportsTrackingAndTheFinalPositionOnly) {
    MakeBar(0, 3, 0);
    SCROLLBARINFO info;
    bar.GetScrollBarInfo(&info);
    // The thumb's edges are measured from the top of the bar, so the press below adds the bar's
    // own offset of 10.
    const int thumbMiddle = (info.xyThumbTop + info.xyThumbBottom) / 2;
    PressAt(host, 15, 10 + thumbMiddle);
    MoveTo(host, 15, 130);  // the far end of the track
    ReleaseAt(host, 15, 130);
    // One mouse move gives one tracking note. Both it and the final note carry 3, the end of the
    // range, while the bar itself stays at 0.
    EXPECT_EQ(host.Take(),
              (std::vector<Note>{VScroll(SB_THUMBTRACK, 3), VScroll(SB_THUMBPOSITION, 3),
                                 VScroll(SB_ENDSCROLL)}));
    EXPECT_EQ(bar.GetScrollPos(), 0);
}

TEST_F(ScrollBars, AHeldArrowRepeatsAfterAPause) {
    MakeBar(0, 9, 5);
    PressAt(host, 15, 115);
    // The press has already sent its first note. The first repeat is due after 400 ms, so at 399
    // ms there is still one and at 400 ms there are two.
    AdvanceMs(399);
    EXPECT_EQ(host.notes.size(), 1u);
    AdvanceMs(1);
    EXPECT_EQ(host.notes.size(), 2u);
    // Once repeating, the bar is faster than the first pause: 300 ms bring three more notes.
    AdvanceMs(300);
    EXPECT_EQ(host.notes.size(), 5u);
    ReleaseAt(host, 15, 115);
    // The release adds SB_ENDSCROLL as the sixth note and has to stop the repeating, so a further
    // second adds nothing.
    AdvanceMs(1000);
    EXPECT_EQ(host.notes.size(), 6u);
    EXPECT_EQ(host.notes.back(), VScroll(SB_ENDSCROLL));
}

struct LimitCase {
    int max;
    UINT page;
    int limit;
    int highestPos;
};
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << "max " << c.max << " page " << c.page;
}

class ScrollLimit : public ScrollBars, public ::testing::WithParamInterface<LimitCase> {};

// The limit has the framework's value: one past the maximum without a page.
TEST_P(ScrollLimit, FollowsThePageSize) {
    MakeBar();
    SCROLLINFO si;
    // Just the range and the page are set here; the position is not part of the mask.
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = GetParam().max;
    si.nPage = GetParam().page;
    bar.SetScrollInfo(&si);
    EXPECT_EQ(bar.GetScrollLimit(), GetParam().limit);
    // A position beyond the end is brought back to the highest one allowed, which depends on the
    // page.
    bar.SetScrollPos(100);
    EXPECT_EQ(bar.GetScrollPos(), GetParam().highestPos);
}

// With a page the limit is max - page + 1: 10 - 4 + 1 = 7, and the thumb can reach it. Without a
// page the limit for 3 is 4, yet the highest position is still 3, so the two values differ in that
// case.
INSTANTIATE_TEST_SUITE_P(Pages, ScrollLimit,
                         ::testing::Values(LimitCase{3, 0, 4, 3}, LimitCase{3, 1, 3, 3},
                                           LimitCase{3, 2, 2, 2}, LimitCase{10, 4, 7, 7}));

// ===========================================================================
// Slider
// ===========================================================================

class Sliders : public Controls {
protected:
    void MakeSlider(DWORD extra = 0) {
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ | extra, CRect(20, 20, 236, 50),
                                  &host, 1011));
        slider.SetRange(0, 10);
        slider.SetPos(5);
    }
    // The thumb rectangle is relative to the slider, whose corner is at (20, 20) in the host.
    CPoint ThumbCentre() const {
        CRect t;
        slider.GetThumbRect(&t);
        return {20 + t.CenterPoint().x, 20 + t.CenterPoint().y};
    }
    CSliderCtrl slider;
};

TEST_F(Sliders, APressBesideTheThumbPagesAndEveryReleaseIsReported) {
    MakeSlider();
    // The default page is a fifth of the range, here 10 / 5 = 2. The clicks below therefore move
    // from 5 to 7 and back to 5.
    EXPECT_EQ(slider.GetPageSize(), 2);
    ClickAt(host, 230, ThumbCentre().y);
    EXPECT_EQ(slider.GetPos(), 7);
    // The paging note carries no position, so a handler has to ask the slider for it.
    // NM_RELEASEDCAPTURE comes last, when the slider has already moved.
    EXPECT_EQ(host.Take(), (std::vector<Note>{HScroll(TB_PAGEDOWN), HScroll(TB_ENDTRACK),
                                              Notify(1011, NM_RELEASEDCAPTURE)}));
    ClickAt(host, 22, ThumbCentre().y);
    EXPECT_EQ(slider.GetPos(), 5);
}

TEST_F(Sliders, DraggingTheThumbMovesItAndReportsEachMove) {
    MakeSlider();
    const CPoint c = ThumbCentre();
    CRect channel;
    slider.GetChannelRect(&channel);
    PressAt(host, c.x, c.y);
    // The pointer goes far beyond the slider's right edge at 236. The drag goes on all the same,
    // and the position stops at the maximum.
    MoveTo(host, 400, c.y);
    ReleaseAt(host, 400, c.y);
    EXPECT_EQ(slider.GetPos(), 10);
    EXPECT_EQ(host.Take(),
              (std::vector<Note>{HScroll(TB_THUMBTRACK, 10), HScroll(TB_THUMBPOSITION, 10),
                                 HScroll(TB_ENDTRACK), Notify(1011, NM_RELEASEDCAPTURE)}));
    // A press and release on the thumb without moving still ends with both.
    ClickAt(host, ThumbCentre().x, c.y);
    EXPECT_EQ(host.Take(), (std::vector<Note>{HScroll(TB_THUMBPOSITION, 10), HScroll(TB_ENDTRACK),
                                              Notify(1011, NM_RELEASEDCAPTURE)}));
}

TEST_F(Sliders, KeysStepTheSlider) {
    MakeSlider();
    slider.SetFocus();
    plat::input::KeyPress(VK_RIGHT);
    plat::input::KeyPress(VK_HOME);
    EXPECT_EQ(slider.GetPos(), 0);
    // Right steps from 5 to 6 and Home goes to 0, each closed by its own TB_ENDTRACK. Keys do not
    // capture the mouse, so no NM_RELEASEDCAPTURE follows.
    EXPECT_EQ(host.Take(), (std::vector<Note>{HScroll(TB_LINEDOWN), HScroll(TB_ENDTRACK),
                                              HScroll(TB_TOP), HScroll(TB_ENDTRACK)}));
}

// The slider's own handler of the release keeps it from the parent.
TEST_F(Sliders, AHandledReleaseNotificationStaysWithTheSlider) {
    struct Own : CSliderCtrl {
        int released = 0;
        // Takes just the release notification; FALSE for anything else lets it go on to the
        // parent. When TRUE is returned, result holds the answer to the sender.
        BOOL OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) override {
            if (message != WM_NOTIFY ||
                reinterpret_cast<NMHDR*>(lParam)->code != NM_RELEASEDCAPTURE)
                return FALSE;
            ++released;
            *result = 0;
            return TRUE;
        }
    } own;
    own.Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 236, 50), &host, 1011);
    ClickAt(host, 230, 30);
    EXPECT_EQ(own.released, 1);
    // The scroll messages still reach the parent; the handler keeps back no more than the release
    // notification.
    EXPECT_EQ(host.Take(), (std::vector<Note>{HScroll(TB_PAGEDOWN), HScroll(TB_ENDTRACK)}));
}

TEST_F(Sliders, TheParentCanKeepTheThumbWhereItIs) {
    struct Keeper : Host {
        // A non-zero answer to TRBN_THUMBPOSCHANGING refuses the move. Other messages keep the
        // host's recording behaviour.
        LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_NOTIFY &&
                reinterpret_cast<NMHDR*>(lParam)->code == TRBN_THUMBPOSCHANGING)
                return 1;
            return Host::OnMessage(message, wParam, lParam);
        }
    } keeper;
    keeper.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(100, 50, 600, 450), nullptr, 0);
    CSliderCtrl s;
    // TBS_NOTIFYBEFOREMOVE makes the slider ask before it moves; without that style the parent
    // would not be asked.
    s.Create(WS_CHILD | WS_VISIBLE | TBS_NOTIFYBEFOREMOVE, CRect(20, 20, 236, 50), &keeper, 1011);
    s.SetFocus();
    plat::input::KeyPress(VK_RIGHT);
    // Without the refusal, the Right key would have stepped the slider from 0 to 1.
    EXPECT_EQ(s.GetPos(), 0);
}

// ===========================================================================
// Static text
// ===========================================================================

class Transparent : public CStatic {
public:
    // The hollow brush paints nothing, so the parent's pixels remain behind the text. Transparent
    // background mode does the same for the cells of the characters.
    CBrush* CtlColor(CDC* pDC, UINT) override {
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(RGB(255, 255, 255));
        return static_cast<CBrush*>(GetStockObject(HOLLOW_BRUSH));
    }
};

TEST_F(Controls, AStaticDrawsOnTheFaceOrLetsTheParentShowThrough) {
    CStatic plain;
    plain.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), &host);
    Transparent clear;
    clear.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 40, 60, 60), &host);
    EXPECT_EQ(PixelAt(30, 20), GetSysColor(COLOR_BTNFACE));
    // The host's own green from SetUp, seen through the empty static.
    EXPECT_EQ(PixelAt(30, 50), RGB(40, 120, 40));
}

TEST_F(Controls, AStaticLetsTheMouseThroughUnlessItNotifies) {
    struct Counting : Host {
        int presses = 0;
        // Counts the presses that reach the parent itself and not one of its children.
        void OnLButtonDown(UINT, CPoint) override { ++presses; }
    } parent;
    parent.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(100, 50, 600, 450), nullptr, 0);
    CStatic quiet, notifying;
    quiet.Create("quiet", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), &parent, 5);
    notifying.Create("notifying", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 40, 60, 60), &parent,
                     6);
    ClickAt(parent, 20, 20);
    ClickAt(parent, 20, 50);
    // The press on the quiet static falls through to the parent. The one on the static with
    // SS_NOTIFY stays there and arrives as STN_CLICKED from control 6 instead.
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(parent.Take(), std::vector<Note>{Cmd(6, STN_CLICKED)});
}

// ===========================================================================
// Tooltip
// ===========================================================================

// A window that relays its mouse messages to its tooltip, as buttons do.
class Tipped : public CWnd {
public:
    CToolTipCtrl tip;
    // The tip learns of the pointer just through these relayed messages. FALSE lets each message
    // go on to the window as usual.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        tip.RelayEvent(pMsg);
        return FALSE;
    }
};

TEST_F(Controls, ATipShowsAfterThePointerRestsAndGoesWhenItLeaves) {
    Tipped target;
    target.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, 1);
    target.tip.Create(&target);
    target.tip.AddTool(&target, "单击这里开始");
    MoveTo(host, 20, 20);
    // The pointer has to rest for 500 ms: at 499 ms the tip is still hidden, and one more
    // millisecond shows it.
    AdvanceMs(499);
    EXPECT_FALSE(target.tip.IsWindowVisible());
    AdvanceMs(1);
    EXPECT_TRUE(target.tip.IsWindowVisible());
    EXPECT_EQ(target.tip.GetWindowText(), "单击这里开始");
    MoveTo(host, 300, 300);
    AdvanceMs(200);
    EXPECT_FALSE(target.tip.IsWindowVisible());
}

TEST_F(Controls, ATipWithEmptyTextOrAfterAPressNeverShows) {
    Tipped target;
    target.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, 1);
    target.tip.Create(&target);
    // With an empty text even a rest of 2000 ms, four times the usual delay, shows nothing.
    target.tip.AddTool(&target, "");
    MoveTo(host, 20, 20);
    AdvanceMs(2000);
    EXPECT_FALSE(target.tip.IsWindowVisible());
    target.tip.UpdateTipText("tip", &target);
    // Leaving and entering again starts a new rest, now with a text. The click that follows before
    // the delay has passed must call the tip off.
    MoveTo(host, 300, 300);
    MoveTo(host, 21, 20);
    ClickAt(host, 21, 20);
    AdvanceMs(2000);
    EXPECT_FALSE(target.tip.IsWindowVisible());
}

// ===========================================================================
// Dialog templates
// ===========================================================================

TEST(ControlTemplates, ADialogMakesItsControlsFromTheTemplateClassNames) {
    // The template names its controls by window class, and this call makes those names known; it
    // has to come before the dialog is created.
    plat::RegisterStandardControls();
    DialogTemplate tpl;
    tpl.style = WS_POPUP | WS_VISIBLE;
    tpl.cx = 200;
    tpl.cy = 120;
    tpl.controls = {
        {"BUTTON", "OK", IDOK, 10, 10, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON, 0},
        {"EDIT", "", 101, 10, 30, 80, 12, WS_VISIBLE | WS_BORDER, 0},
        {"COMBOBOX", "", 102, 10, 50, 80, 60, WS_VISIBLE | CBS_DROPDOWNLIST, 0},
        {"SCROLLBAR", "", 103, 100, 30, 10, 60, WS_VISIBLE | SBS_VERT, 0},
        {"msctls_trackbar32", "", 104, 120, 30, 60, 14, WS_VISIBLE, 0},
        {"STATIC", "label", 105, 120, 50, 60, 10, WS_VISIBLE, 0},
    };
    plat::RegisterDialogTemplate(9001, tpl);
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(9001, nullptr));
    // The dynamic casts check that each class name produced the matching control class and not a
    // plain window under the right identifier.
    EXPECT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(IDOK)), nullptr);
    EXPECT_NE(dynamic_cast<CEdit*>(dlg.GetDlgItem(101)), nullptr);
    EXPECT_NE(dynamic_cast<CComboBox*>(dlg.GetDlgItem(102)), nullptr);
    EXPECT_NE(dynamic_cast<CScrollBar*>(dlg.GetDlgItem(103)), nullptr);
    EXPECT_NE(dynamic_cast<CSliderCtrl*>(dlg.GetDlgItem(104)), nullptr);
    EXPECT_NE(dynamic_cast<CStatic*>(dlg.GetDlgItem(105)), nullptr);
    // Dialog units: 4 across and 8 down to a character of 6 by 12 pixels.
    CRect r = dlg.GetDlgItem(IDOK)->GetWindowRect();
    dlg.ScreenToClient(&r);
    // 10 units across are 10 * 6 / 4 = 15 pixels and 10 down are 10 * 12 / 8 = 15. The size of 50
    // by 14 units becomes 75 by 21 pixels, giving the right edge 90 and the bottom 36.
    EXPECT_EQ(r, CRect(15, 15, 90, 36));
    EXPECT_EQ(dlg.GetDlgItem(105)->GetWindowText(), "label");
    // A click on the template's OK button ends a dialog as the framework's does.
    ClickAt(dlg, 20, 20);
    // OK merely hides a dialog opened with Create and does not destroy its window, so the test
    // destroys it itself.
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.DestroyWindow();
}

}  // namespace
