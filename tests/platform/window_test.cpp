// Window geometry, painting, dialogs and message boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "harness.h"
#include "platform/gdi.h"
#include "platform/paintdc.h"

using namespace testing_support;

namespace {

class Painted : public CWnd {
public:
    int erases = 0;
    int paints = 0;
    COLORREF fill = RGB(10, 20, 30);

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override {
        ++erases;
        pDC->FillSolidRect(GetClientRect(), fill);
        return TRUE;
    }
    void OnPaint() override {
        ++paints;
        CPaintDC dc(this);
        dc.FillSolidRect(CRect(0, 0, 5, 5), RGB(255, 0, 0));
    }
};

COLORREF PixelOf(CWnd& w, int x, int y) {
    HBITMAP shot = PrintWindow(&w);
    COLORREF c = GetBitmapPixel(shot, x, y);
    DeleteBitmap(shot);
    return c;
}

TEST(WindowGeometry, ChildCoordinatesMapToTheScreenThroughEachParent) {
    CWnd top;
    top.CreateEx(0, "", WS_POPUP, CRect(100, 50, 500, 350), nullptr, 0);
    CWnd child;
    child.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &top, 0);
    CWnd grandchild;
    grandchild.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(1, 2, 11, 12), &child, 0);
    CPoint p(0, 0);
    grandchild.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(111, 72));
    grandchild.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(0, 0));
    EXPECT_EQ(child.GetWindowRect(), CRect(110, 70, 210, 120));
    EXPECT_EQ(child.GetClientRect(), CRect(0, 0, 100, 50));
    child.MoveWindow(0, 0, 30, 40);
    EXPECT_EQ(child.GetWindowRect(), CRect(100, 50, 130, 90));
}

TEST(WindowGeometry, VisibilityFollowsTheParents) {
    CWnd top;
    top.CreateEx(0, "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    CWnd child;
    child.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &top, 0);
    EXPECT_FALSE(child.IsWindowVisible());
    top.ShowWindow(SW_SHOW);
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_TRUE(child.ShowWindow(SW_HIDE));  // it was visible
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_FALSE(child.ShowWindow(SW_HIDE));
}

// A window with a system caption is placed and sized frame included, and its
// window rectangle is that rectangle, whether it was placed before it was
// shown or after; the client area is what the frame leaves.
TEST(WindowGeometry, ACaptionedWindowIsPlacedFrameIncluded) {
    CWnd framed;
    framed.CreateEx(0, "help", WS_POPUP | WS_CAPTION | WS_SYSMENU, CRect(0, 0, 50, 50), nullptr, 0);
    framed.SetWindowPos(nullptr, 120, 60, 763, 562, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(framed.GetWindowRect(), CRect(120, 60, 883, 622));
    framed.ShowWindow(SW_SHOW);
    Pump();
    EXPECT_EQ(framed.GetWindowRect(), CRect(120, 60, 883, 622));
    const CRect client = framed.GetClientRect();
    EXPECT_LT(client.Width(), 763);
    EXPECT_LT(client.Height(), 562);
    CPoint origin(0, 0);
    framed.ClientToScreen(&origin);
    EXPECT_GT(origin.y, 60);  // below the caption

    framed.MoveWindow(200, 80, 400, 300);
    Pump();
    EXPECT_EQ(framed.GetWindowRect(), CRect(200, 80, 600, 380));
    framed.SetWindowPos(nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    EXPECT_EQ(framed.GetWindowRect(), CRect(10, 20, 410, 320));

    // Without a caption the window rectangle is the client area.
    CWnd plain;
    plain.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
    plain.SetWindowPos(nullptr, 120, 60, 763, 562, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_EQ(plain.GetWindowRect(), CRect(120, 60, 883, 622));
    EXPECT_EQ(plain.GetClientRect(), CRect(0, 0, 763, 562));
}

TEST(WindowPainting, EraseThenPaintIntoTheWindowsSurface) {
    Painted w;
    w.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 30), nullptr, 0);
    w.UpdateWindow();
    EXPECT_EQ(w.erases, 1);
    EXPECT_EQ(w.paints, 1);
    EXPECT_EQ(PixelOf(w, 2, 2), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(w, 20, 20), RGB(10, 20, 30));
    w.UpdateWindow();  // nothing invalid: no second paint
    EXPECT_EQ(w.paints, 1);
    w.fill = RGB(0, 0, 200);
    w.Invalidate(FALSE);  // without erasing the background stays
    w.UpdateWindow();
    EXPECT_EQ(w.erases, 1);
    EXPECT_EQ(PixelOf(w, 20, 20), RGB(10, 20, 30));
}

TEST(WindowPainting, DrawingThroughGetDCStaysUntilTheNextRepaint) {
    Painted w;
    w.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 30), nullptr, 0);
    w.UpdateWindow();
    CDC* dc = w.GetDC();
    dc->FillSolidRect(CRect(30, 20, 35, 25), RGB(0, 255, 0));
    w.ReleaseDC(dc);
    EXPECT_EQ(PixelOf(w, 31, 21), RGB(0, 255, 0));
    w.Invalidate();
    w.UpdateWindow();
    EXPECT_EQ(PixelOf(w, 31, 21), RGB(10, 20, 30));
}

class Closer : public CDialog {
public:
    using CDialog::CDialog;
    int inits = 0;
    BOOL OnInitDialog() override {
        ++inits;
        return TRUE;
    }
};

TEST(Dialogs, ModalDialogRunsUntilEndDialogAndDisablesItsOwner) {
    plat::RegisterDialogTemplate(9001, DialogTemplate{WS_POPUP | WS_CAPTION, 0, 100, 50, "t"});
    CWnd owner;
    owner.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    bool ownerDisabledInside = false;
    plat::SetModalHook([&](CDialog& dlg) {
        ownerDisabledInside = !owner.IsWindowEnabled();
        dlg.EndDialog(42);
    });
    Closer dlg(9001, &owner);
    EXPECT_EQ(dlg.DoModal(), 42);
    plat::SetModalHook(nullptr);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_TRUE(ownerDisabledInside);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dlg.m_hWnd, 0u);
}

TEST(Dialogs, ModelessDialogFromTemplateIsSizedInDialogUnits) {
    plat::RegisterDialogTemplate(9002, DialogTemplate{WS_CHILD, 0, 316, 181, ""});
    CWnd host;
    host.CreateEx(0, "", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
    Closer dlg(9002, &host);
    ASSERT_TRUE(dlg.Create(9002, &host));
    CSize px = plat::DialogUnitsToPixels(316, 181);
    EXPECT_EQ(dlg.GetClientRect(), CRect(0, 0, px.cx, px.cy));
    EXPECT_EQ(dlg.GetParent(), &host);
    EXPECT_FALSE(dlg.Create(9002, &host));  // already created
    EXPECT_FALSE(Closer().Create(12345, &host));  // no such template
}

TEST(MessageBoxes, RecordedTextsAndQueuedAnswers) {
    MessageBoxes boxes;
    boxes->QueueAnswer(IDNO);
    EXPECT_EQ(MessageBox(nullptr, "第一", "t", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "第二", "t", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox("字体创建失败"), IDOK);
    ASSERT_EQ(boxes->shown.size(), 3u);
    EXPECT_EQ(boxes->shown[0].text, "第一");
    EXPECT_EQ(boxes->shown[2].text, "字体创建失败");
}

// The toolkit's own boxes, as the user sees and answers them: each button
// reads in Chinese and a click on it gives its answer.
struct BoxCase {
    const char* name;
    UINT type;
    std::vector<std::pair<std::string, int>> buttons;  // text, answer
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

// While a box is open, clicks the button with the given text and remembers
// every button's text.
class BoxClicker : public CWnd {
public:
    static constexpr UINT kClick = WM_USER + 1;
    std::string wanted;
    std::vector<std::string> texts;
    int width = 0;  // of the box's window

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kClick) return CWnd::OnMessage(message, wParam, lParam);
        std::optional<plat::OpenBox> box = plat::OpenMessageBox();
        if (!box || box->buttons.empty()) {
            ADD_FAILURE() << "no box open";
            return 0;
        }
        width = box->window.Width();
        // A button not found still closes the box, with the first button.
        CRect target = box->buttons.front().rect;
        for (const auto& button : box->buttons) {
            texts.push_back(button.text);
            if (button.text == wanted) target = button.rect;
        }
        plat::input::SystemClick(plat::input::Button::Left, target.CenterPoint());
        return 0;
    }
};

// A window manager's caption holds the box's title beside its own icon and
// buttons: the title's words widen a box whose text alone would leave the
// title cut short (the practice player's 已到第一题! under 重要提示).
TEST(ToolkitBoxCaption, WidensAShortBoxForItsTitle) {
    BoxClicker clicker;
    clicker.CreateEx(0, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    clicker.wanted = "确定";
    std::vector<int> widths;
    for (const char* caption : {"", "重要提示"}) {
        clicker.PostMessage(BoxClicker::kClick);
        EXPECT_EQ(MessageBox(nullptr, "已到第一题!", caption, MB_OK | MB_ICONINFORMATION), IDOK);
        widths.push_back(clicker.width);
    }
    EXPECT_GT(widths[1], widths[0]);
}

class ToolkitBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ToolkitBox, ButtonsReadInChineseAndAnswerAsClicked) {
    BoxClicker clicker;
    clicker.CreateEx(0, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    std::vector<std::string> expected;
    for (const auto& button : GetParam().buttons) expected.push_back(button.first);
    std::sort(expected.begin(), expected.end());
    for (const auto& [text, answer] : GetParam().buttons) {
        clicker.wanted = text;
        clicker.texts.clear();
        clicker.PostMessage(BoxClicker::kClick);
        EXPECT_EQ(MessageBox(nullptr, "题目不存在", "提示", GetParam().type), answer) << text;
        std::sort(clicker.texts.begin(), clicker.texts.end());
        EXPECT_EQ(clicker.texts, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, ToolkitBox,
    ::testing::Values(
        BoxCase{"Ok", MB_OK, {{"确定", IDOK}}},
        BoxCase{"OkCancel", MB_OKCANCEL, {{"确定", IDOK}, {"取消", IDCANCEL}}},
        BoxCase{"YesNo", MB_YESNO | MB_ICONINFORMATION, {{"是", IDYES}, {"否", IDNO}}},
        BoxCase{"YesNoCancel", MB_YESNOCANCEL, {{"是", IDYES}, {"否", IDNO}, {"取消", IDCANCEL}}},
        BoxCase{"RetryCancel", MB_RETRYCANCEL, {{"重试", IDRETRY}, {"取消", IDCANCEL}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The keys of a box, typed as the window system delivers them while the
// box is up over a window that had the keyboard: Enter presses the focused
// button (the default one), Space too, Esc the cancel button or the only
// one, and the window behind hears none of them, not even in its
// pre-translation.
struct BoxKeyCase {
    const char* name;
    UINT type;
    UINT vk;
    const char* typed;
    int answer;
    bool staysOpen = false;  // the key does nothing; the box is then answered by a click
};

void PrintTo(const BoxKeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Has the keyboard when the box opens; while it is open, types the key
// into it.
class KeyListener : public CWnd {
public:
    static constexpr UINT kType = WM_USER + 2;
    UINT vk = 0;
    std::string typed;
    int heard = 0;
    bool leftOpen = false;

    BOOL PreTranslateMessage(MSG* m) override {
        if (IsKey(m->message)) ++heard;
        return FALSE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (IsKey(message)) ++heard;
        return CWnd::WindowProc(message, wParam, lParam);
    }

protected:
    static bool IsKey(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kType) return CWnd::OnMessage(message, wParam, lParam);
        if (!plat::OpenMessageBox()) {
            ADD_FAILURE() << "no box open";
            return 0;
        }
        // The window system makes the box the active window first.
        Pump();
        plat::input::SystemKey(vk, typed);
        if (std::optional<plat::OpenBox> box = plat::OpenMessageBox()) {
            leftOpen = true;
            plat::input::SystemClick(plat::input::Button::Left,
                                     box->buttons.back().rect.CenterPoint());
        }
        return 0;
    }
};

class ToolkitBoxKeys : public ::testing::TestWithParam<BoxKeyCase> {};

TEST_P(ToolkitBoxKeys, TheBoxTakesTheKeyAndTheWindowBehindHearsNothing) {
    KeyListener behind;
    behind.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    behind.SetFocus();
    behind.vk = GetParam().vk;
    behind.typed = GetParam().typed;
    behind.PostMessage(KeyListener::kType);
    EXPECT_EQ(MessageBox(&behind, "已到第一题!", "重要提示", GetParam().type), GetParam().answer);
    EXPECT_EQ(behind.leftOpen, GetParam().staysOpen);
    EXPECT_EQ(behind.heard, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ToolkitBoxKeys,
    ::testing::Values(BoxKeyCase{"OkEnter", MB_OK, VK_RETURN, "\r", IDOK},
                      BoxKeyCase{"OkEsc", MB_OK | MB_ICONINFORMATION, VK_ESCAPE, "", IDOK},
                      BoxKeyCase{"OkSpace", MB_OK, VK_SPACE, " ", IDOK},
                      BoxKeyCase{"OkCancelEnter", MB_OKCANCEL, VK_RETURN, "\r", IDOK},
                      BoxKeyCase{"OkCancelEsc", MB_OKCANCEL, VK_ESCAPE, "", IDCANCEL},
                      BoxKeyCase{"OkCancelSecondDefaultEnter", MB_OKCANCEL | MB_DEFBUTTON2,
                                 VK_RETURN, "\r", IDCANCEL},
                      BoxKeyCase{"YesNoSpace", MB_YESNO, VK_SPACE, " ", IDYES},
                      BoxKeyCase{"YesNoSecondDefaultSpace", MB_YESNO | MB_DEFBUTTON2, VK_SPACE, " ",
                                 IDNO},
                      BoxKeyCase{"YesNoEscDoesNothing", MB_YESNO, VK_ESCAPE, "", IDNO, true},
                      BoxKeyCase{"YesNoCancelEsc", MB_YESNOCANCEL, VK_ESCAPE, "", IDCANCEL},
                      BoxKeyCase{"RetryCancelEnter", MB_RETRYCANCEL, VK_RETURN, "\r", IDRETRY}),
    [](const auto& info) { return std::string(info.param.name); });

// A topmost window stays above a window brought to the front after it, in
// the layer's stacking and on the screen, however it became topmost, and so
// does a window it owns (which opens over it); made not topmost again, both
// go behind the next window brought to the front.
struct TopmostCase {
    const char* name;
    DWORD exStyle;       // at creation
    bool shownFirst;     // shown before it is placed
    bool placedTopmost;  // placed with the topmost insert-after
};

void PrintTo(const TopmostCase& c, std::ostream* os) {
    *os << c.name;
}

class TopmostWindow : public ::testing::TestWithParam<TopmostCase> {};

TEST_P(TopmostWindow, StaysAboveAWindowBroughtToTheFrontAfterIt) {
    CWnd owner;
    owner.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    CWnd panel;
    panel.CreateEx(GetParam().exStyle, "", WS_POPUP, CRect(300, 200, 500, 400), &owner, 0);
    if (GetParam().shownFirst) panel.ShowWindow(SW_SHOW);
    panel.SetWindowPos(GetParam().placedTopmost ? &CWnd::wndTopMost : &CWnd::wndTop, 300, 200, 0, 0,
                       SWP_NOSIZE | SWP_SHOWWINDOW);
    CWnd grid;
    grid.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(400, 300, 600, 500), &panel, 0);
    CWnd other;
    other.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(250, 150, 650, 550), nullptr, 0);
    other.SetForegroundWindow();
    const CPoint overPanel(350, 250);
    const CPoint overGrid(450, 350);
    EXPECT_EQ(WindowFromPoint(overPanel), &panel);
    EXPECT_EQ(WindowFromPoint(overGrid), &grid);
    EXPECT_TRUE(plat::StaysOnTopOnScreen(panel));
    EXPECT_TRUE(plat::StaysOnTopOnScreen(grid));
    EXPECT_NE(panel.GetExStyle() & WS_EX_TOPMOST, 0u);
    EXPECT_TRUE(panel.IsWindowVisible());

    panel.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    other.SetForegroundWindow();
    EXPECT_EQ(WindowFromPoint(overPanel), &other);
    EXPECT_EQ(WindowFromPoint(overGrid), &other);
    EXPECT_FALSE(plat::StaysOnTopOnScreen(panel));
    EXPECT_FALSE(plat::StaysOnTopOnScreen(grid));
    EXPECT_EQ(panel.GetExStyle() & WS_EX_TOPMOST, 0u);
    EXPECT_TRUE(panel.IsWindowVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TopmostWindow,
    ::testing::Values(TopmostCase{"CreatedTopmost", WS_EX_TOPMOST, false, false},
                      TopmostCase{"PlacedTopmostOnceShown", 0, true, true},
                      TopmostCase{"PlacedTopmostAndShownAtOnce", 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLifetime, DestroyingAParentDestroysItsChildrenAndFreesTheirHandles) {
    auto top = std::make_unique<CWnd>();
    top->CreateEx(0, "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    CWnd child;
    child.CreateEx(0, "", WS_CHILD, CRect(0, 0, 10, 10), top.get(), 7);
    HWND h = child.m_hWnd;
    EXPECT_EQ(top->GetDlgItem(7), &child);
    top.reset();
    EXPECT_EQ(child.m_hWnd, 0u);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
}

class Pressed : public Painted {
public:
    int presses = 0;
    int keys = 0;

protected:
    void OnLButtonDown(UINT, CPoint) override { ++presses; }
    void OnKeyDown(UINT, UINT, UINT) override { ++keys; }
};

// A window destroyed inside one that stays (a question's frame on the
// practice page) takes its children with it: nothing of them is left to see,
// click or type into, and the window that stays is drawn and clicked as if
// they had never been.
TEST(WindowLifetime, AWindowDestroyedInsideALiveOneLeavesNothingToSeeClickOrTypeInto) {
    Pressed host;
    host.fill = RGB(0, 0, 255);
    host.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0);
    Painted frame;
    frame.fill = RGB(0, 255, 0);
    frame.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(20, 20, 180, 180), &host, 1);
    Pressed button;
    button.fill = RGB(255, 255, 0);
    button.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60), &frame, 2);
    Pressed typed;
    typed.fill = RGB(255, 0, 255);
    typed.CreateEx(0, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 80, 150, 100), &frame, 3);
    typed.SetFocus();
    plat::input::KeyPress('A', "a");
    ASSERT_EQ(typed.keys, 1);
    ASSERT_EQ(PixelOf(host, 50, 50), RGB(255, 255, 0));
    ASSERT_EQ(PixelOf(host, 30, 150), RGB(0, 255, 0));

    frame.DestroyWindow();
    EXPECT_EQ(button.m_hWnd, 0u);
    EXPECT_EQ(typed.m_hWnd, 0u);
    EXPECT_EQ(PixelOf(host, 50, 50), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(host, 30, 150), RGB(0, 0, 255));
    EXPECT_NE(CWnd::GetFocus(), &typed);
    plat::input::KeyPress('A', "a");
    EXPECT_EQ(typed.keys, 1);
    CPoint at(50, 50);
    host.ClientToScreen(&at);
    plat::input::SystemClick(plat::input::Button::Left, at);
    EXPECT_EQ(host.presses, 1);
    EXPECT_EQ(button.presses, 0);
}

}  // namespace

namespace {

class KeyDialog : public CDialog {
public:
    using CDialog::CDialog;
    std::vector<std::string> seen;
    void OnOK() override { seen.push_back("ok"); }
    void OnCancel() override { seen.push_back("cancel"); }
};

class KeyControl : public CWnd {
public:
    std::vector<std::string>* seen = nullptr;
    UINT dlgCode = 0;
    UINT OnGetDlgCode() override { return dlgCode; }
    void OnKeyDown(UINT vk, UINT, UINT) override { seen->push_back("key " + std::to_string(vk)); }
};

class Outer : public CWnd {
public:
    int pretranslated = 0;
    BOOL PreTranslateMessage(MSG* m) override {
        if (m->message == WM_KEYDOWN) ++pretranslated;
        return FALSE;
    }
};

TEST(DialogKeys, EnterEscAndTabAreTheDialogsAndOtherKeysStayWithIt) {
    plat::RegisterDialogTemplate(9003, DialogTemplate{WS_CHILD | WS_VISIBLE, 0, 100, 60, ""});
    Outer outer;
    outer.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    KeyDialog dlg(9003, &outer);
    ASSERT_TRUE(dlg.Create(9003, &outer));
    KeyControl a, b;
    a.seen = b.seen = &dlg.seen;
    a.CreateEx(0, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 10, 10), &dlg, 1);
    b.CreateEx(0, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(20, 0, 30, 10), &dlg, 2);
    a.SetFocus();
    plat::input::KeyPress('X', "x");
    plat::input::KeyPress(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &b);
    plat::input::KeyPress(VK_RETURN, "\r");
    plat::input::KeyPress(VK_ESCAPE);
    b.dlgCode = DLGC_WANTALLKEYS;
    plat::input::KeyPress(VK_RETURN, "\r");
    EXPECT_EQ(dlg.seen, (std::vector<std::string>{"key 88", "ok", "cancel", "key 13"}));
    EXPECT_EQ(outer.pretranslated, 0);
}

}  // namespace

namespace {

// A display no window manager runs on: nobody else draws a caption or a close
// box, and nobody else takes Alt+F4.
class UnmanagedDisplay : public ::testing::Test {
protected:
    void SetUp() override { plat::ForceWindowManagerForTests(false); }
    void TearDown() override {
        plat::SetModalHook(nullptr);
        plat::ForceWindowManagerForTests(std::nullopt);
    }
};

constexpr COLORREF kLayerCaption = RGB(10, 36, 106);
constexpr COLORREF kCaptionText = RGB(255, 255, 255);
constexpr COLORREF kCloseGlyph = RGB(0, 0, 0);

int PixelsOfColour(HBITMAP shot, const CRect& area, COLORREF colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) n += GetBitmapPixel(shot, x, y) == colour;
    }
    return n;
}

TEST_F(UnmanagedDisplay, ACaptionedWindowShowsTheLayersCaptionAndCloseBoxAroundItsClientArea) {
    CWnd framed;
    framed.CreateEx(0, "帮助", WS_POPUP | WS_CAPTION | WS_SYSMENU, CRect(100, 80, 500, 380),
                    nullptr, 0);
    // Made where asked, the client area is where a window manager leaves it.
    EXPECT_EQ(framed.GetClientRect(), CRect(0, 0, 400, 300));
    EXPECT_EQ(ScreenPoint(framed, 0, 0), CPoint(100, 80));
    // Placed, the rectangle is the whole window's, caption and border included.
    framed.SetWindowPos(nullptr, 120, 60, 763, 562, SWP_NOZORDER | SWP_NOACTIVATE);
    framed.ShowWindow(SW_SHOW);
    Pump();
    EXPECT_EQ(framed.GetWindowRect(), CRect(120, 60, 883, 622));
    EXPECT_EQ(framed.GetClientRect(), CRect(0, 0, 757, 533));
    EXPECT_EQ(ScreenPoint(framed, 0, 0), CPoint(123, 86));

    HBITMAP shot = PrintWindow(&framed);
    EXPECT_EQ(GetBitmapPixel(shot, 4, 4), kLayerCaption);
    EXPECT_EQ(GetBitmapPixel(shot, 740, 24), kLayerCaption);
    // The caption's text, and the close box's cross at the right.
    EXPECT_GT(PixelsOfColour(shot, CRect(8, 4, 60, 25), kCaptionText), 20);
    EXPECT_GT(PixelsOfColour(shot, CRect(737, 5, 758, 24), kCloseGlyph), 10);
    DeleteBitmap(shot);
}

TEST_F(UnmanagedDisplay, WhereAManagerDrawsTheCaptionTheLayerDrawsNone) {
    plat::ForceWindowManagerForTests(true);
    CWnd framed;
    framed.CreateEx(0, "帮助", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                    CRect(100, 80, 500, 380), nullptr, 0);
    Pump();
    HBITMAP shot = PrintWindow(&framed);
    const CRect client = framed.GetClientRect();
    EXPECT_EQ(GetBitmapSize(shot), CSize(client.Width(), client.Height()));
    EXPECT_EQ(PixelsOfColour(shot, CRect(0, 0, client.Width(), 25), kLayerCaption), 0);
    DeleteBitmap(shot);
}

// The learner's ways out of a modal dialog the layer frames: the close box
// and Alt+F4 end it as the window manager's close does, and its owner takes
// clicks again.
enum class WayOut { CloseBox, AltF4 };

class UnmanagedModal : public UnmanagedDisplay, public ::testing::WithParamInterface<WayOut> {};

class Cancelled : public CDialog {
public:
    using CDialog::CDialog;
    int cancels = 0;
    void OnCancel() override {
        ++cancels;
        CDialog::OnCancel();
    }
};

TEST_P(UnmanagedModal, EndsTheDialogAndTheOwnerTakesClicksAgain) {
    plat::RegisterDialogTemplate(
        9004, DialogTemplate{WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 200, 100, "帮助"});
    Pressed owner;
    owner.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0);
    plat::SetModalHook([&](CDialog& dlg) {
        Pump();
        const CRect rc = dlg.GetWindowRect();
        if (GetParam() == WayOut::CloseBox) {
            plat::input::SystemClick(plat::input::Button::Left, CPoint(rc.right - 15, rc.top + 14));
        } else {
            plat::input::SystemAltKey(VK_F4);
        }
        Pump();
        // The way out did not work: the test must not wait.
        if (dynamic_cast<Cancelled&>(dlg).cancels == 0) dlg.EndDialog(IDABORT);
    });
    Cancelled dlg(9004, &owner);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(owner.IsWindowEnabled());
    plat::input::SystemClick(plat::input::Button::Left, ScreenPoint(owner, 20, 20));
    EXPECT_EQ(owner.presses, 1);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, UnmanagedModal,
                         ::testing::Values(WayOut::CloseBox, WayOut::AltF4), [](const auto& info) {
                             return info.param == WayOut::CloseBox ? "CloseBox" : "AltF4";
                         });

}  // namespace
