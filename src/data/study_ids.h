#pragma once
// The user and session ids every study row carries, from the application
// identity; without one the rows name the default user and no session.

#include <string>

#include "data/app_identity.h"

namespace study_ids {

inline std::string UserId() {
    const AppIdentity* app = AppIdentity::Current();
    return app ? app->m_strUserId : std::string("default");
}

inline std::string SessionId() {
    const AppIdentity* app = AppIdentity::Current();
    return app ? app->m_strSessionId : std::string();
}

}  // namespace study_ids
