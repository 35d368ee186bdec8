#include "app/review_flow.h"

#include "app/pane_host.h"
#include "pages/practice.h"
#include "pages/review_page.h"

namespace app {

CWnd* ReviewFlow::CreatePane(CWnd* parent) {
    m_pane = new CErrorDlg;
    m_pane->Create(pages::IDD_REVIEW, parent);
    return m_pane;
}

void ReviewFlow::Open() {
    m_host.ShowPane(m_pane);
    if (m_pane) m_pane->Refresh();
}

}  // namespace app
