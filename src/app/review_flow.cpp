/*
 * Creates the review pane and, on each opening, shows it first and then refreshes it, if it was
 * created.
 */
#include "app/review_flow.h"

#include "app/pane_host.h"
#include "pages/practice.h"
#include "pages/review_page.h"

namespace app {

CWnd* ReviewFlow::CreateReview(CWnd* parent, pages::PracticeHost* practice) {
    return m_pane = CreatePane<CErrorDlg>(pages::IDD_REVIEW, parent, &m_host, practice);
}

void ReviewFlow::Open() {
    m_host.ShowPane(m_pane);
    if (m_pane) m_pane->Refresh();
}

}  // namespace app
