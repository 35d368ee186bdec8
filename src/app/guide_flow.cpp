#include "app/guide_flow.h"

#include "app/pane_host.h"
#include "pages/home_page.h"
#include "pages/htmldlg.h"
#include "pages/info_panes.h"
#include "pages/resources.h"

namespace app {

CWnd* GuideFlow::CreateIndex(CWnd* parent) {
    m_index = new CIndexDlg;
    m_index->Create(pages::IDD_INDEX, parent);
    return m_index;
}

CWnd* GuideFlow::CreatePlan(CWnd* parent) {
    m_plan = new CPlanDlg;
    m_plan->Create(pages::IDD_PLAN, parent);
    return m_plan;
}

void GuideFlow::OpenPlan() {
    m_host.ShowPane(m_plan);
    if (m_plan) m_plan->Navigate(SkinUrl("plan.htm"));
}

void GuideFlow::OpenHelp() {
    CHtmlDlg* right = m_host.GetRightPane();
    m_host.ShowPane(right);
    if (!m_host.ShowLeftMenu(pages::MenuPageBytes(pages::kClassHelp, pages::HelpLinks()))) return;
    m_host.ShowPane(right);
    if (right) right->Navigate(SkinUrl("help_1.htm"));
}

}  // namespace app
