/*
 * Opens the report pages and the statistics pane through the host. Reports use the host's right
 * pane and change the left menu; statistics have their own pane and leave the menu alone.
 */
#include "app/report_flow.h"

#include "app/pane_host.h"
#include "pages/home_page.h"
#include "pages/htmldlg.h"
#include "pages/info_panes.h"
#include "pages/resources.h"

namespace app {

CWnd* ReportFlow::CreateStatistics(CWnd* parent) {
    return m_statistics = CreatePane<CStatDlg>(pages::IDD_STAT, parent);
}

void ReportFlow::OpenReports() {
    CHtmlDlg* right = m_host.GetRightPane();
    m_host.ShowPane(right);
    if (right) right->Navigate(SkinUrl("help_ana.htm"));
    m_host.ShowLeftMenu(pages::MenuPageBytes(pages::kClassAna, pages::ReportLinks()));
}

void ReportFlow::OpenStatistics() {
    // The figures are brought up to date before the pane is shown.
    if (m_statistics) m_statistics->ShowStat();
    m_host.ShowPane(m_statistics);
}

}  // namespace app
