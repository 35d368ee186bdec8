// Every test binary starts the window layer headless on the virtual clock.
// Each test starts from a fresh clock and input state.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSALY_LEAK_CHECK_AT_END 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TESSALY_LEAK_CHECK_AT_END 1
#endif
#ifdef TESSALY_LEAK_CHECK_AT_END
#include <sanitizer/lsan_interface.h>
#endif

#include "harness.h"

namespace {
// 2026-03-02 09:30:00 local time is a fixed, readable "now" for tests.
class LayerEnvironment : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        plat::Clock::UseVirtual(plat::Clock::FromLocal({2026, 3, 2, 9, 30, 0, 1}));
        plat::input::ResetState();
        plat::SetScreenSizeOverride({1280, 800});
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        plat::ProcessPendingMessages();
        // Without a running loop they would pile up for the whole run, and
        // every later pass over the posted messages would walk them all. After
        // the last case nothing walks them: they are left to the exit, so that
        // no browser view is still being taken down in the engine's threads
        // while the process ends.
        if (++m_ended < ::testing::UnitTest::GetInstance()->test_to_run_count()) {
            plat::DeleteDestroyedWindows();
        }
    }
    int m_ended = 0;
};
}  // namespace

int main(int argc, char** argv) {
    // Tests always run headless, also when listed by CTest outside its environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
    ::testing::InitGoogleTest(&argc, argv);
    plat::InitPlatform(argc, argv, {true, 0});
    ::testing::UnitTest::GetInstance()->listeners().Append(new LayerEnvironment);
    const int result = RUN_ALL_TESTS();
    // The browser engine's threads may still run (a page a short case began
    // loading): the destructors of the process's globals would take the
    // toolkit's state away under them, and the binary would crash after its
    // cases passed. It ends here instead, as the program does, after the leak
    // check the sanitizer would have made at the exit; what the cases left
    // for the end (at_end.h) still runs.
#ifdef TESSALY_LEAK_CHECK_AT_END
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::quick_exit(result);
}
