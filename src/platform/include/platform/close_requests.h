#pragma once
// Requests from outside the program to end it: the termination signals
// (SIGTERM, which the end of a desktop session and a shutdown send; SIGHUP, a
// terminal that goes away; SIGINT, Ctrl+C in a terminal) and the desktop
// session manager's word that the session ends. While a CloseRequests object
// lives they no longer end the process on the spot: each reaches the handler
// on the user-interface thread, from the event loop, and the program closes
// its own orderly way. A request made while no event loop runs waits for the
// next one; requests that arrive together make one call.
//
// Nobody may be there to answer anything once a request has come: from then
// on, while the object lives, message boxes, popup menus and modal dialogs
// other than the application's main window end at once as if cancelled
// (Cancel, No, or OK where OK is the only button), those open included.
//
// One object at a time: the signals' actions belong to the whole process.

#include <functional>
#include <memory>

namespace plat {

class CloseRequests {
public:
    explicit CloseRequests(std::function<void()> onRequest);
    // The signals get their earlier actions back.
    ~CloseRequests();
    CloseRequests(const CloseRequests&) = delete;
    CloseRequests& operator=(const CloseRequests&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The session's end as the toolkit hands it on from the session manager
// (tests; there is no session manager to end a session for them).
void DeliverSessionEndForTests();

}  // namespace plat
