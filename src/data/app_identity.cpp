/*
 * Makes each new identity the current one, with an id built from its local start time; destroying
 * it restores the one before.
 */
#include "data/app_identity.h"

#include "platform/text.h"

namespace {
AppIdentity* g_pCurrentIdentity = nullptr;
}

AppIdentity::AppIdentity() : m_pPrevious(g_pCurrentIdentity) {
    m_tSessionStart = plat::Clock::NowSeconds();
    m_strSessionId = MakeSessionId(plat::Clock::ToLocal(m_tSessionStart));
    g_pCurrentIdentity = this;
}

AppIdentity::~AppIdentity() {
    // An identity destroyed while a newer one is current leaves the pointer alone.
    if (g_pCurrentIdentity == this) g_pCurrentIdentity = m_pPrevious;
}

std::string AppIdentity::MakeSessionId(const plat::LocalTime& start) {
    // Zero padding fixes the width: month 3, day 5 gives 0305.
    return plat::Format("vrx%04d%02d%02d-%02d%02d%02d", start.year, start.month, start.day,
                        start.hour, start.minute, start.second);
}

AppIdentity* AppIdentity::Current() {
    return g_pCurrentIdentity;
}
