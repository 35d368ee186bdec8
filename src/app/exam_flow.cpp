#include "app/exam_flow.h"

#include "app/pane_host.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exam_stage.h"
#include "pages/home_page.h"

namespace app {

CWnd* ExamFlow::CreateList(CWnd* parent, const pages::PageHosts& hosts) {
    return m_list = CreatePane<CExamDlg>(pages::IDD_EXAM_LIST, parent, hosts);
}

CWnd* ExamFlow::CreateStage(CWnd* parent) {
    return m_stage = CreatePane<CTestPlayDlg>(pages::IDD_EXAM_STAGE, parent);
}

void ExamFlow::Open() {
    m_host.ShowPane(m_list);
    RefreshList();
    m_host.ShowLeftMenu(pages::RandomPaperPageBytes(pages::LowWindow(&m_host)));
}

void ExamFlow::RefreshList() {
    if (m_list) m_list->Refresh();
}

void ExamFlow::WriteBack(std::map<pages::Setting, int>& values) {
    if (!m_list) return;
    // The list reads its boxes only when an examination starts: a tick the
    // learner gave and then left without starting is what the box shows and
    // what the next start finds ticked.
    m_list->UpdateData(TRUE);
    values[pages::Setting::NeedLogin] = m_list->m_bQuickExam;
    values[pages::Setting::ShowHelp] = m_list->m_bShowHelp;
}

}  // namespace app
