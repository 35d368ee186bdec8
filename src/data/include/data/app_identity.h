#pragma once
// What the course data reads of the application object: the session id that
// names the session log and fills f_sessionid, and the user id of every study
// row. The study shell's CKorvelApp derives from AppIdentity (next to its
// framework base), so the shell's own object is the one the data layer reads,
// through AppIdentity::Current(), the way the framework hands out its
// application pointer. Tests construct a plain AppIdentity.
//
// Constructing an identity makes it current; destroying it makes the one that
// was current before it current again (identities nest like scopes).

#include <cstdint>
#include <string>

#include "platform/clock.h"

class AppIdentity {
public:
    // Takes the start time from the platform clock, makes the session id from
    // it and becomes the current identity.
    AppIdentity();
    virtual ~AppIdentity();
    AppIdentity(const AppIdentity&) = delete;
    AppIdentity& operator=(const AppIdentity&) = delete;

    // "vrx%04d%02d%02d-%02d%02d%02d" of the local start time.
    static std::string MakeSessionId(const plat::LocalTime& start);
    // The identity constructed last and still alive; nullptr when none.
    static AppIdentity* Current();

    std::string m_strSessionId;
    std::string m_strUserId = "default";
    // The start time the session id was made from (the session row's f_start).
    std::int64_t m_tSessionStart = 0;

private:
    AppIdentity* m_pPrevious = nullptr;
};
