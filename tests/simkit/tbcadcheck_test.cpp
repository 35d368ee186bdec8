// The toolbar button with its fly-out.

#include "simkit/tbcadcheck.h"

#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/text.h"

using namespace kittest;
using namespace testing_support;

namespace {

CTbCadCheck* g_tb = nullptr;
// The button handlers find their object through a global function pointer; this accessor supplies
// the test's toolbar, and NoTb supplies none.
CTbCadCheck* GetTb() {
    return g_tb;
}
CTbCadCheck* NoTb() {
    return nullptr;
}

class Flyout : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        AddPicture("gjl_cad\\btn_check_out.jpg", 23, 22);
        AddPicture("gjl_cad\\btn_check_in.jpg", 23, 22, RGB(0, 0, 160));
        // High enough for the four buttons: the last starts at 56 and is 18 high, so it ends at 74
        // of 78.
        AddPicture("gjl_cad\\bk_check.jpg", 30, 78);
        for (int k = 1; k <= 4; ++k) {
            AddPicture(plat::Format("gjl_cad\\btn_check_%02d_in.jpg", k), 24, 18, RGB(0, 0, 160));
            AddPicture(plat::Format("gjl_cad\\btn_check_%02d_out.jpg", k), 24, 18);
        }
        g_tb = new CTbCadCheck(m_frame, 560, 114);
        g_pfnGetTbCadCheck = GetTb;
        m_frame->MoveChildren();
    }
    void TearDown() override {
        // Not deleted here, because the question holds the object. Both pointers are cleared
        // before the base class tears the question down.
        g_tb = nullptr;
        g_pfnGetTbCadCheck = nullptr;
        KitTest::TearDown();
    }
    static void Hover(CWnd* w) {
        MoveTo(*w, 3, 3);
        // The pause gives the button time to report the hover, which does not happen at the moment
        // of entry.
        AdvanceMs(5);
    }
};

TEST_F(Flyout, IsBuiltClosedWithItsButtonsEighteenPixelsApart) {
    EXPECT_EQ(PlaceOf(g_tb->m_pBar), CPoint(560, 114));
    EXPECT_TRUE(g_tb->m_pBar->IsWindowVisible());
    EXPECT_FALSE(g_tb->m_pFlyout->IsWindowVisible());
    // The fly-out opens 17 pixels below the top of the bar, 114 + 17 = 131, at the same x.
    EXPECT_EQ(PlaceOf(g_tb->m_pFlyout), CPoint(560, 131));
    const int tops[] = {2, 20, 38, 56};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(PlaceOf(g_tb->m_pFlyBtn[k]), CPoint(2, tops[k]));
        EXPECT_EQ(g_tb->m_pFlyBtn[k]->GetDlgCtrlID(), 1001 + k);
    }
    EXPECT_EQ(g_tb->m_pFlyout->m_arrControls.size(), 4u);
    const auto& objects = g_pCurQuestion->m_arrObjects;
    EXPECT_NE(std::find(objects.begin(), objects.end(), g_tb), objects.end());
}

TEST_F(Flyout, ToolbarClicksToggleAndRestingOnTheButtonKeepsTheState) {
    ClickAt(*g_tb->m_pBarBtn, 5, 5);
    EXPECT_TRUE(g_tb->m_bOpen);
    EXPECT_TRUE(g_tb->m_pFlyout->IsWindowVisible());
    // The cursor leaves the button first, so that the return counts as a fresh entry and a hover
    // is really reported.
    MoveTo(*m_frame, 10, 10);
    Hover(g_tb->m_pBarBtn);
    EXPECT_TRUE(g_tb->m_pFlyout->IsWindowVisible());
    ClickAt(*g_tb->m_pBarBtn, 5, 5);
    EXPECT_FALSE(g_tb->m_bOpen);
    EXPECT_FALSE(g_tb->m_pFlyout->IsWindowVisible());
    MoveTo(*m_frame, 10, 10);
    Hover(g_tb->m_pBarBtn);
    // Resting on the button after closing must not open the fly-out again; a click is needed for
    // that.
    EXPECT_FALSE(g_tb->m_pFlyout->IsWindowVisible());
}

TEST_F(Flyout, AFlyoutButtonClosesItAndTheNextToolbarClickOpensAgain) {
    ClickAt(*g_tb->m_pBarBtn, 5, 5);
    Hover(g_tb->m_pFlyBtn[1]);
    EXPECT_TRUE(g_tb->m_pFlyout->IsWindowVisible());
    ClickAt(*g_tb->m_pFlyBtn[1], 5, 5);
    // The flag has to be cleared along with the window. If it stayed set, the next toolbar click
    // would count as closing and the fly-out would not appear.
    EXPECT_FALSE(g_tb->m_bOpen);
    EXPECT_FALSE(g_tb->m_pFlyout->IsWindowVisible());
    ClickAt(*g_tb->m_pBarBtn, 5, 5);
    EXPECT_TRUE(g_tb->m_pFlyout->IsWindowVisible());
}

TEST_F(Flyout, WithoutTheAccessorTheButtonsDoNothing) {
    // Replaced after construction, so the buttons exist and receive the click, but their handler
    // gets null and must leave the state alone.
    g_pfnGetTbCadCheck = NoTb;
    ClickAt(*g_tb->m_pBarBtn, 5, 5);
    EXPECT_FALSE(g_tb->m_bOpen);
    EXPECT_FALSE(g_tb->m_pFlyout->IsWindowVisible());
}

}  // namespace
