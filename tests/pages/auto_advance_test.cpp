// The main window's automatic frame-advance timer, which the practice player
// stops whenever it leaves a question.

#include <gtest/gtest.h>

#include "data/globals.h"
#include "harness.h"
#include "pages/practice.h"
#include "platform/app.h"
#include "platform/window.h"

namespace {

class TickingWindow : public CWnd {
public:
    int ticks = 0;

protected:
    void OnTimer(UINT_PTR id) override {
        if (id == IDT_AUTO_ADVANCE) ++ticks;
    }
};

TEST(AutoAdvanceTimer, OfTheMainWindowStops) {
    EXPECT_EQ(pages::KillAutoAdvanceTimer(), 0);  // no application: nothing to stop
    CWinApp app("test");
    TickingWindow main;
    ASSERT_TRUE(main.CreateEx(0, "main", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    app.m_pMainWnd = &main;
    main.SetTimer(IDT_AUTO_ADVANCE, 100);
    testing_support::AdvanceMs(250);
    EXPECT_EQ(main.ticks, 2);
    EXPECT_EQ(pages::KillAutoAdvanceTimer(), 0);
    testing_support::AdvanceMs(500);
    EXPECT_EQ(main.ticks, 2);
    main.DestroyWindow();
}

}  // namespace
