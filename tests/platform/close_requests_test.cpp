// Close requests from outside: the termination signals and the desktop
// session's end reach the handler from the event loop, never from within the
// signal, and requests that come together make one call.

#include "platform/close_requests.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "harness.h"
#include "platform/window.h"

namespace {

struct RequestCase {
    const char* name;
    int signal;  // 0: the session's end
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

void Deliver(const RequestCase& c) {
    if (c.signal) {
        ::raise(c.signal);
    } else {
        plat::DeliverSessionEndForTests();
    }
}

class CloseRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(CloseRequest, ReachesTheHandlerFromTheEventLoopAndTheSignalsActionComesBack) {
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    int calls = 0;
    {
        plat::CloseRequests requests([&] { ++calls; });
        Deliver(GetParam());
        Deliver(GetParam());
        EXPECT_EQ(calls, 0);
        testing_support::Pump();
        EXPECT_EQ(calls, 1);
        Deliver(GetParam());
        testing_support::Pump();
        EXPECT_EQ(calls, 2);
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, CloseRequest,
    ::testing::Values(RequestCase{"Terminate", SIGTERM}, RequestCase{"HangUp", SIGHUP},
                      RequestCase{"Interrupt", SIGINT}, RequestCase{"SessionEnd", 0}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// Nobody may be there to answer once a request has come: the box or dialog
// open then ends as if cancelled, and so does whatever would open later,
// until the program is through.
TEST(ClosingProgram, EndsWhatIsModalAsIfCancelled) {
    DialogTemplate dialog;
    dialog.cx = 100;
    dialog.cy = 50;
    plat::RegisterDialogTemplate(9101, dialog);
    int calls = 0;
    {
        plat::CloseRequests requests([&] { ++calls; });
        ::raise(SIGTERM);
        // The toolkit's own box: no answering service is installed here.
        EXPECT_EQ(MessageBox(nullptr, "open when the request comes", "", MB_YESNO), IDNO);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(MessageBox(nullptr, "opened later", "", MB_OKCANCEL), IDCANCEL);
        EXPECT_EQ(MessageBox(nullptr, "opened later", "", MB_OK), IDOK);
        CDialog later(9101, nullptr);
        EXPECT_EQ(later.DoModal(), IDCANCEL);
        EXPECT_EQ(later.m_hWnd, 0u);
    }
    plat::CloseRequests requests([&] { ++calls; });
    ::raise(SIGTERM);
    CDialog open(9101, nullptr);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(calls, 2);
}

}  // namespace
