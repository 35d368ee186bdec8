// The simulated dialog controls: their own notifications as callbacks, the
// scroll bar's stepping, the edit's colours and fonts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "simkit/controls_ex.h"

using namespace kittest;
using namespace testing_support;

namespace {

// One log shared by the callbacks below, so a test can check the order of calls across several of
// them. SetUp clears it between tests.
std::vector<std::string> g_calls;
int Record(const std::string& what, CWnd*) {
    g_calls.push_back(what);
    return 0;
}
// The text is read during the call, so the entry shows that the edit had changed before it
// reported. The callbacks that record a check, selection or position work the same way.
int OnChange(CWnd* w) {
    return Record("change " + w->GetWindowText(), w);
}
int OnReturn(CWnd* w) {
    return Record("return", w);
}
int OnClick(CWnd* w) {
    return Record("click " + std::to_string(static_cast<CButton*>(w)->GetCheck()), w);
}
int OnSelChange(CWnd* w) {
    return Record("selchange " + std::to_string(static_cast<CComboBox*>(w)->GetCurSel()), w);
}
int OnVScroll(CWnd* w) {
    return Record("vscroll " + std::to_string(static_cast<CScrollBar*>(w)->GetScrollPos()), w);
}
int OnHScroll(CWnd* w) {
    return Record("hscroll " + std::to_string(static_cast<CScrollBar*>(w)->GetScrollPos()), w);
}
int OnReleased(CWnd* w) {
    return Record("released " + std::to_string(static_cast<CSliderCtrl*>(w)->GetPos()), w);
}
// OnFrameVScroll reads the bar through this pointer without testing it, so a test must set it
// before the first scroll reaches the frame.
CScrollBar* g_frameBar = nullptr;
int OnFrameVScroll(CWnd*) {
    g_calls.push_back("frame sees " + std::to_string(g_frameBar->GetScrollPos()));
    return 0;
}
void OnKey(int vk, int, int) {
    g_calls.push_back("key " + std::to_string(vk));
}

// A top-level parent, outside any frame window, that records every
// notification reaching it.
class Recorder : public CWnd {
public:
    std::vector<std::string> seen;

protected:
    // The high word of wParam is the notification code. A notification that a control keeps to
    // itself leaves no entry here, which is what the tests look for.
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        seen.push_back("command " + std::to_string(HIWORD(wParam)));
        return TRUE;
    }
    // Logged before the base class runs, which is what leads to the bar's step; without that call,
    // the messages sent to this parent would not move a bar.
    void OnVScroll(UINT code, UINT pos, CWnd* bar) override {
        seen.push_back("vscroll " + std::to_string(code));
        CWnd::OnVScroll(code, pos, bar);  // offers it to the bar
    }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NOTIFY) seen.push_back("notify");
        return CWnd::OnMessage(message, wParam, lParam);
    }
};

// The parent is a visible popup that lies over the frame. The tests make most controls with new
// and do not delete them, since the question they register with destroys them.
class Controls : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g_calls.clear();
        parent.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
    }
    void TearDown() override {
        KitTest::TearDown();  // the question destroys the controls first
        parent.DestroyWindow();
    }
    bool Owned(CWnd* w) const {
        const auto& wnds = g_pCurQuestion->m_arrWindows;
        return std::find(wnds.begin(), wnds.end(), w) != wnds.end();
    }
    Recorder parent;
};

TEST_F(Controls, EveryControlRegistersWithTheQuestionAndTakesTheQuestionFont) {
    auto* edit = new CEditEx();
    edit->Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &parent, 1);
    auto* check = new CButtonEx();
    check->Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 40, 30, 60), &parent,
                  1001);
    auto* combo = new CComboBox_Ex();
    combo->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 70, 200, 200), &parent, 1010);
    auto* bar = new CScrollBarEx();
    bar->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(300, 10, 317, 200), &parent, 1007);
    auto* slider = new CSliderCtrlEx();
    slider->Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(400, 10, 600, 40), &parent, 1008);
    for (CWnd* w : std::vector<CWnd*>{edit, check, combo, bar, slider}) {
        EXPECT_TRUE(Owned(w));
        EXPECT_EQ(w->GetFont(), g_pQuestionFont);
    }
    // A drop-down combo has an edit inside it that is a window of its own, so its font is checked
    // apart from the combo's.
    COMBOBOXINFO info;
    ASSERT_TRUE(combo->GetComboBoxInfo(&info));
    ASSERT_NE(CWnd::FromHandle(info.hwndItem), nullptr);
    EXPECT_EQ(CWnd::FromHandle(info.hwndItem)->GetFont(), g_pQuestionFont);
    CStaticTrans label;  // belongs to its dialog, not to the question
    label.Create("t", WS_CHILD | WS_VISIBLE, CRect(10, 300, 100, 320), &parent);
    EXPECT_FALSE(Owned(&label));
    EXPECT_NE(label.GetFont(), g_pQuestionFont);
}

TEST_F(Controls, EditReportsEveryChangeProgramMadeOrTypedAndKeepsItFromTheParent) {
    auto* edit = new CEditEx();
    edit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 30), &parent, 1);
    // Set before the text, so that the program's own change is heard as well. With the caret at 2,
    // after "ab", the typed c makes "abc"; two changes give exactly two entries.
    edit->m_pfnChange = OnChange;
    edit->SetWindowText("ab");
    edit->SetFocus();
    edit->SetSel(2, 2);
    plat::input::TypeText("c");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"change ab", "change abc"}));
    EXPECT_EQ(
        std::count(parent.seen.begin(), parent.seen.end(), "command " + std::to_string(EN_CHANGE)),
        0);
    EXPECT_EQ(
        std::count(parent.seen.begin(), parent.seen.end(), "command " + std::to_string(EN_UPDATE)),
        0);
}

TEST_F(Controls, EnterInAnEditRunsItsReturnCallbackAndInsertsNothing) {
    auto* edit = new CEditEx();
    edit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 30), &parent, 1);
    edit->m_pfnReturn = OnReturn;
    edit->SetWindowText("line");
    edit->SetFocus();
    plat::input::KeyPress(VK_RETURN, "\r");
    EXPECT_EQ(g_calls, std::vector<std::string>{"return"});
    EXPECT_EQ(edit->GetWindowText(), "line");
}

TEST_F(Controls, EnterInACommandLineOnAFrameGoesToTheQuestionsKeyCallback) {
    g_pCurQuestion->m_pfnKey = OnKey;
    auto* line = new CEditEx();
    line->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(56, 531, 700, 544), m_frame, 1);
    line->m_pfnReturn = OnReturn;
    line->SetFocus();
    plat::input::TypeText("l");
    plat::input::KeyPress(VK_RETURN, "\r");
    // 76 is the virtual key code of L, the same for a small l, and 13 is VK_RETURN. No "return"
    // entry appears although m_pfnReturn is set: on the frame, Enter goes to the question's key
    // callback instead.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"key 76", "key 13"}));
    EXPECT_EQ(line->GetWindowText(), "l");
}

TEST_F(Controls, EditShowsBlackOnWhiteUntilItsColoursAreSet) {
    auto* edit = new CEditEx();
    edit->Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 50), &parent, 1);
    edit->UpdateWindow();
    // The edit is 200 by 40 and empty, so the point (195, 20) near its right end shows plain
    // background.
    EXPECT_EQ(PixelOf(edit, 195, 20), RGB(255, 255, 255));
    edit->SetBkColor(RGB(0, 0, 0));
    edit->SetTextColor(RGB(255, 255, 255));
    EXPECT_EQ(edit->m_crBk, RGB(0, 0, 0));
    EXPECT_EQ(edit->m_crText, RGB(255, 255, 255));
    edit->Invalidate();
    edit->UpdateWindow();
    EXPECT_EQ(PixelOf(edit, 195, 20), RGB(0, 0, 0));
}

TEST_F(Controls, AnInPlaceEditorKeepsAFontOfItsOwn) {
    auto* editor = new CEditEx();
    editor->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(201, 239, 394, 290), m_frame, 1);
    CFont* font = editor->SetOwnFont(35);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(editor->GetFont(), font);
    LOGFONT lf;
    ASSERT_TRUE(font->GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, 35);
    EXPECT_EQ(lf.lfWeight, FW_LIGHT);
    EXPECT_EQ(lf.lfPitchAndFamily, FF_SWISS);
    EXPECT_EQ(lf.lfFaceName, "宋体");
}

TEST_F(Controls, CheckAndRadioReportOnlyTheLearnersClicksAfterTheStateChanged) {
    auto* check = new CButtonEx();
    check->Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 30, 30), &parent,
                  1001);
    check->m_pfnClick = OnClick;
    auto* radio1 = new CButtonEx();
    // WS_GROUP starts a group here and radio2, without it, joins, so choosing radio2 clears
    // radio1. The three buttons share the id 1001, so it cannot serve to tell them apart.
    radio1->Create("", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP, CRect(10, 40, 30, 60),
                   &parent, 1001);
    auto* radio2 = new CButtonEx();
    radio2->Create("", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 70, 30, 90), &parent,
                   1001);
    radio2->m_pfnClick = OnClick;
    // Setting both by program must leave the log empty. It also fixes the start: the click then
    // takes the check box from 1 to 0, hence "click 0", and radio2 from 0 to 1, hence "click 1".
    check->SetCheck(1);
    radio1->SetCheck(1);
    EXPECT_TRUE(g_calls.empty());
    ClickAt(*check, 5, 5);
    ClickAt(*radio2, 5, 5);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"click 0", "click 1"}));
    EXPECT_EQ(radio1->GetCheck(), 0);
    EXPECT_TRUE(parent.seen.empty());
}

TEST_F(Controls, ComboReportsAChosenItemButNotAProgramsSelection) {
    auto* combo = new CComboBox_Ex();
    combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN,
                  CRect(10, 10, 200, 200), &parent, 1010);
    combo->AddString("毫米");
    combo->AddString("英寸");
    combo->AddString("米");
    combo->m_pfnSelChange = OnSelChange;
    combo->SetCurSel(1);
    EXPECT_TRUE(g_calls.empty());
    COMBOBOXINFO info;
    ASSERT_TRUE(combo->GetComboBoxInfo(&info));
    ClickAt(*combo, info.rcButton.CenterPoint().x, info.rcButton.CenterPoint().y);
    CWnd* list = CWnd::FromHandle(info.hwndList);
    ASSERT_TRUE(list && list->IsWindowVisible());
    const int h = combo->GetItemHeight(0);
    // Aims at the middle of the third row: past 1 pixel, two rows and half a row. With h = 16 that
    // is 1 + 32 + 8 = 41, inside the row from 33 to 48, so item 2 is chosen.
    ClickAt(*list, 5, 1 + 2 * h + h / 2);
    EXPECT_EQ(g_calls, std::vector<std::string>{"selchange 2"});
    for (const std::string& s : parent.seen) {
        EXPECT_NE(s, "command " + std::to_string(CBN_SELCHANGE));
        EXPECT_NE(s, "command " + std::to_string(CBN_SELENDOK));
    }
}

// ---- scroll bar stepping ----------------------------------------------------------

struct ScrollCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    UINT page;  // 0: none set, as every script leaves it
    int from;
    UINT code;
    int thumb;
    int expected;
};

class ScrollStepping : public Controls, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollStepping, MovesItselfWithinTheLimitThenReports) {
    const ScrollCase& c = GetParam();
    auto* bar = new CScrollBarEx();
    bar->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(300, 10, 317, 200), &parent, 1007);
    bar->SetScrollRange(0, 3);
    // A page of 0 is not passed on, so those cases run on a bar that was given none. SIF_PAGE
    // limits the call to the page, and the range stays.
    if (c.page) {
        SCROLLINFO si;
        si.fMask = SIF_PAGE;
        si.nPage = c.page;
        bar->SetScrollInfo(&si);
    }
    bar->SetScrollPos(c.from);
    bar->m_pfnVScroll = OnVScroll;
    // Sent to the parent, as a scroll bar notifies it: code in the low word, thumb place in the
    // high word, the bar's handle in lParam. Recorder's base class call then offers it to the bar.
    parent.SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, c.thumb), bar->m_hWnd);
    EXPECT_EQ(bar->GetScrollPos(), c.expected);
    // One report is expected even where the position does not change, as with a line down at 3.
    EXPECT_EQ(g_calls, std::vector<std::string>{"vscroll " + std::to_string(c.expected)});
}

// The range is 0 to 3. Without a page, steps and SB_BOTTOM stop at 3. With a page of 2 the highest
// thumb place is 3 - 2 + 1 = 2, yet they stop at 1, while the thumb code takes the place given,
// here 2.
INSTANTIATE_TEST_SUITE_P(
    Range0To3, ScrollStepping,
    testing::Values(ScrollCase{"LineDownReachesTheMaximum", 0, 2, SB_LINEDOWN, 0, 3},
                    ScrollCase{"LineDownStopsAtTheMaximum", 0, 3, SB_LINEDOWN, 0, 3},
                    ScrollCase{"LineUpStopsAtZero", 0, 0, SB_LINEUP, 0, 0},
                    ScrollCase{"LineUp", 0, 2, SB_LINEUP, 0, 1},
                    ScrollCase{"PageDownStopsAtTheMaximum", 0, 0, SB_PAGEDOWN, 0, 3},
                    ScrollCase{"PageUpStopsAtZero", 0, 2, SB_PAGEUP, 0, 0},
                    ScrollCase{"BottomIsTheMaximum", 0, 1, SB_BOTTOM, 0, 3},
                    ScrollCase{"Top", 0, 3, SB_TOP, 0, 0},
                    ScrollCase{"ThumbTrackGoesToTheThumb", 0, 0, SB_THUMBTRACK, 2, 2},
                    ScrollCase{"ThumbPositionGoesToTheThumb", 0, 3, SB_THUMBPOSITION, 1, 1},
                    ScrollCase{"EndScrollStays", 0, 2, SB_ENDSCROLL, 0, 2},
                    // A page of 2 gives the limit 2: steps stop one below the highest thumb place.
                    ScrollCase{"WithAPageLineDownStopsBelowTheThumbsEnd", 2, 0, SB_LINEDOWN, 0, 1},
                    ScrollCase{"WithAPageLineDownStaysThere", 2, 1, SB_LINEDOWN, 0, 1},
                    ScrollCase{"WithAPageBottomStopsThereToo", 2, 0, SB_BOTTOM, 0, 1},
                    ScrollCase{"WithAPageTheThumbStillReachesTheEnd", 2, 0, SB_THUMBPOSITION, 2,
                               2}),
    [](const testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST_F(Controls, ClicksOnTheArrowStepAScrollBarToItsMaximumOnAFrame) {
    parent.ShowWindow(SW_HIDE);  // it would cover the frame
    m_frame->m_pfnVScroll = OnFrameVScroll;
    auto* bar = new CScrollBarEx();
    bar->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(300, 10, 317, 200), m_frame, 1007);
    bar->SetScrollRange(0, 3);
    bar->SetScrollPos(1);
    bar->m_pfnVScroll = OnVScroll;
    g_frameBar = bar;
    // The bar is 190 high, so y = 185 lies in the arrow at its lower end. From 1 the clicks lead
    // to 2, to 3, and then stay at 3. Three clicks with a press and a release, heard by two
    // callbacks, make 12 entries.
    for (int i = 0; i < 3; ++i) ClickAt(*bar, 8, 185);  // the down arrow
    EXPECT_EQ(bar->GetScrollPos(), 3);
    // Each press steps and reports; each release ends the scroll and reports
    // again. The frame's own callback hears of each first, before the bar moves.
    const std::vector<std::string> press = {
        "frame sees 1", "vscroll 2", "frame sees 2", "vscroll 2", "frame sees 2", "vscroll 3",
        "frame sees 3", "vscroll 3", "frame sees 3", "vscroll 3", "frame sees 3", "vscroll 3"};
    EXPECT_EQ(g_calls, press);
}

TEST_F(Controls, AHorizontalBarReportsToItsHorizontalCallback) {
    auto* bar = new CScrollBarEx();
    bar->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 300, 200, 317), &parent, 1007);
    bar->SetScrollRange(0, 10);
    bar->m_pfnHScroll = OnHScroll;
    // Both callbacks are set, so the single entry shows that a horizontal bar uses its own and
    // leaves the vertical one alone. With no page set, one page step from 0 gives 6.
    bar->m_pfnVScroll = OnVScroll;
    parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), bar->m_hWnd);
    EXPECT_EQ(g_calls, std::vector<std::string>{"hscroll 6"});
}

TEST_F(Controls, SliderReportsTheReleaseAfterTheLearnerMovedIt) {
    auto* slider = new CSliderCtrlEx();
    slider->Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(100, 100, 400, 130), &parent, 1008);
    slider->SetRange(0, 10);
    slider->m_pfnReleasedCapture = OnReleased;
    CRect thumb;
    slider->GetThumbRect(&thumb);
    CRect channel;
    slider->GetChannelRect(&channel);
    PressAt(*slider, thumb.CenterPoint().x, thumb.CenterPoint().y);
    // The right edge of a rectangle lies outside it, so right - 1 is the last pixel of the
    // channel, and the drag ends at the maximum, 10. The move itself leaves no entry: the callback
    // runs at the release.
    MoveTo(*slider, channel.right - 1, thumb.CenterPoint().y);
    ReleaseAt(*slider, channel.right - 1, thumb.CenterPoint().y);
    EXPECT_EQ(g_calls, std::vector<std::string>{"released 10"});
    EXPECT_EQ(std::count(parent.seen.begin(), parent.seen.end(), "notify"), 0);
}

// ---- transparent static -------------------------------------------------------------

TEST_F(Controls, StaticTransDrawsItsTextOverTheParentsPictureUntilGivenABackground) {
    m_frame->SetBkBitmap(TwoColours(800, 600, 800, RGB(255, 0, 0), 0), FALSE, TRUE);
    CStaticTrans label;
    // The label has no text, so the point (150, 110) in its middle shows background: the frame's
    // red while the label is transparent.
    label.Create("", WS_CHILD | WS_VISIBLE, CRect(100, 100, 200, 120), m_frame);
    m_frame->UpdateWindow();
    EXPECT_EQ(PixelOf(m_frame, 150, 110), RGB(255, 0, 0));
    label.SetBkColor(RGB(0, 0, 255));
    label.Invalidate();
    m_frame->UpdateWindow();
    label.UpdateWindow();
    EXPECT_EQ(PixelOf(m_frame, 150, 110), RGB(0, 0, 255));
    label.SetBkColor(CStaticTrans::kTransparent);
    label.Invalidate();
    // The frame is not told to repaint in this step, so red can return only if the label's own
    // painting brings the parent's picture back over the blue.
    label.UpdateWindow();
    EXPECT_EQ(PixelOf(m_frame, 150, 110), RGB(255, 0, 0));
}

}  // namespace
