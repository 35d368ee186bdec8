/*
 * Tells the user when the database connection reports that records cannot be written. The
 * connection's callback only posts the reason to the owner window, and OnMessage then decides
 * whether to speak at once, wait or reset. Start needs an open connection and a window that
 * already has its handle.
 */
#include "app/record_watch.h"

#include <utility>

#include "app/korvel_app.h"

#include "data/globals.h"
#include "platform/msgbox.h"

namespace app {

void RecordWatch::Start(CWnd& owner) {
    if (!g_pConnection) return;
    const HWND hwnd = owner.m_hWnd;
    g_pConnection->OnWriteHold([hwnd](plat::WriteHold why) {
        PostMessage(hwnd, WM_RECORDS_HELD, static_cast<WPARAM>(why));
    });
}

void RecordWatch::Stop() {
    if (g_pConnection) g_pConnection->OnWriteHold(nullptr);
    if (m_lockTimer) plat::Clock::Stop(m_lockTimer);
    m_lockTimer = 0;
}

bool RecordWatch::OnMessage(UINT message, WPARAM wParam) {
    if (message != WM_RECORDS_HELD) return false;
    switch (static_cast<plat::WriteHold>(wParam)) {
        case plat::WriteHold::NoSpace:
            Tell();
            break;
        case plat::WriteHold::Locked:
            // A lock another program keeps a moment is no news; one kept as
            // long as a statement would wait for it is.
            if (!m_lockTimer && !m_bTold) {
                m_lockTimer = plat::Clock::Start(plat::kDatabaseLockWaitMs, false, [this] {
                    // Cleared before the message box opens, so that nothing later stops a timer
                    // that has already fired.
                    m_lockTimer = 0;
                    if (g_pConnection && g_pConnection->WritesHeld()) Tell();
                });
            }
            break;
        case plat::WriteHold::Damaged:
            // Unlike m_bTold, this flag is not reset by Stored, so damage is told once per object.
            if (!std::exchange(m_bToldDamaged, true)) AfxMessageBox(kDatabaseDamagedText, MB_OK);
            break;
        case plat::WriteHold::Stored:
            if (m_lockTimer) plat::Clock::Stop(m_lockTimer);
            m_lockTimer = 0;
            m_bTold = false;
            break;
    }
    return true;
}

bool RecordWatch::AskToTryAgainAtEnd() {
    return AfxMessageBox(kRecordsLostAtEndText, MB_RETRYCANCEL | MB_ICONWARNING) == IDRETRY;
}

void RecordWatch::Tell() {
    if (m_bTold) return;
    // Set before the box opens: a further report arriving meanwhile opens no second one.
    m_bTold = true;
    AfxMessageBox(kRecordsNotSavedText, MB_OK);
}

}  // namespace app
