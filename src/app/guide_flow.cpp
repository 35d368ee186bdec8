/*
 * Makes the guide panes, keeps non-owning pointers to them, and loads skin pages into the plan
 * pane or the host's right pane.
 */
#include "app/guide_flow.h"

#include "app/pane_host.h"
#include "pages/home_page.h"
#include "pages/htmldlg.h"
#include "pages/info_panes.h"
#include "pages/resources.h"

namespace app {

CWnd* GuideFlow::CreateIndex(CWnd* parent) {
    return m_index = CreatePane<CIndexDlg>(pages::IDD_INDEX, parent);
}

CWnd* GuideFlow::CreatePlan(CWnd* parent) {
    return m_plan = CreatePane<CPlanDlg>(pages::IDD_PLAN, parent);
}

void GuideFlow::OpenPlan() {
    m_host.ShowPane(m_plan);
    // Null until CreatePlan has run; then no page is loaded.
    if (m_plan) m_plan->Navigate(SkinUrl("plan.htm"));
}

void GuideFlow::OpenHelp() {
    CHtmlDlg* right = m_host.GetRightPane();
    m_host.ShowPane(right);
    // If the menu page cannot be written, the right pane has been shown but is not sent to the
    // help page.
    if (!m_host.ShowLeftMenu(pages::MenuPageBytes(pages::kClassHelp, pages::HelpLinks()))) return;
    m_host.ShowPane(right);
    if (right) right->Navigate(SkinUrl("help_1.htm"));
}

}  // namespace app
