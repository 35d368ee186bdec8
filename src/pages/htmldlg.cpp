#include "pages/htmldlg.h"

#include "data/globals.h"
#include "pages/exam.h"
#include "pages/exam_list.h"
#include "pages/exam_panel.h"
#include "pages/exer_list.h"
#include "pages/lesson_link.h"
#include "pages/practice.h"
#include "pages/random_paper.h"
#include "pages/resources.h"
#include "pages/shell.h"
#include "pages/study_reports.h"
#include "platform/compiler.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

constexpr char kSeatText[] = "座位号为两位数字";
constexpr char kIdNoText[] = "身份证应为18位或15位数字";
constexpr char kLoginCaption[] = "提示";
// Lengths as typed, in bytes of the system code page.
constexpr std::size_t kSeatBytes = 2;
constexpr std::size_t kIdNoBytes = 18;
constexpr std::size_t kOldIdNoBytes = 15;
constexpr UINT kSecondMs = 1000;
// The progress page shows this many seconds before the examination starts.
constexpr int kLoginTicks = 2;

}  // namespace

CHtmlDlg::CHtmlDlg(const pages::PageHosts& hosts, BOOL bScroll)
    : CDHtmlDialog(pages::IDD_HTML_CHILD, pages::IDR_HTML_PLACEHOLDER, nullptr),
      m_bScroll(bScroll),
      m_hosts(hosts) {
    BindField("seat", &m_strSeat);
    BindField("sfzid", &m_strIdNo);

    OnNumberedClass("btnKSJS", &CHtmlDlg::OnBtnKSJS);
    OnNumberedClass("btnKSDG", &CHtmlDlg::OnBtnKSDG);
    OnNumberedClass("btnVideo", &CHtmlDlg::OnBtnVideo);
    OnNumberedClass("btnExer", &CHtmlDlg::OnBtnExer);
    OnNumberedClass("btnHelp", &CHtmlDlg::OnBtnHelp);
    OnNumberedClass("btnAna", &CHtmlDlg::OnBtnAna);
    OnNumberedClass("btnSelTM", &CHtmlDlg::OnBtnSelTM);
    OnClickId("Login", [this](const std::string&) { OnLogin(); });
    OnClickId("LoginCancel", [this](const std::string&) { OnLoginCancel(); });
    OnClickId("CZTSCancel", [this](const std::string&) { OnCZTSCancel(); });
    OnClickId("btnSelectTM", [this](const std::string&) { OnBtnSelectTM(); });
    OnClickId("btnRandom", [this](const std::string&) { OnBtnRandom(); });
}

CHtmlDlg::~CHtmlDlg() = default;

void CHtmlDlg::OnNumberedClass(const char* cls, void (CHtmlDlg::*handler)(int)) {
    OnClickClass(cls, [this, handler](const std::string& id) {
        if (id.empty()) return;
        (this->*handler)(plat::ToInt(id));
    });
}

BOOL CHtmlDlg::OnInitDialog() {
    if (m_bScroll) m_dwHostFlags = DOCHOSTUIFLAG_FLAT_SCROLLBAR;
    CDHtmlDialog::OnInitDialog();
    return FALSE;
}

void CHtmlDlg::ShowInRightPane(const std::string& fileName) {
    CHtmlDlg* right = m_hosts.shell ? m_hosts.shell->GetRightPane() : nullptr;
    if (right) right->Navigate(Globals::SkinPath(fileName));
}

void CHtmlDlg::OnBtnKSJS(int n) {
    ShowInRightPane(plat::Format("ksjs_%d.htm", n));
}

void CHtmlDlg::OnBtnKSDG(int n) {
    ShowInRightPane(plat::Format("ksdg_%d.htm", n));
}

void CHtmlDlg::OnBtnHelp(int n) {
    ShowInRightPane(plat::Format("help_%d.htm", n));
}

void CHtmlDlg::OnBtnVideo(int n) {
    if (m_hosts.lessons) m_hosts.lessons->OpenLessonChapter(n);
}

// The exercise list starts over on chapter n: all its questions, no keyword,
// from the first.
void CHtmlDlg::OnBtnExer(int n) {
    CExerDlg* list = m_hosts.practice ? m_hosts.practice->GetExerList() : nullptr;
    if (!list) return;
    // What the learner typed and did not search for yet is taken in first: a
    // write of the members keeps the learner's values the members have not
    // taken in, and these three are replaced.
    list->UpdateData(TRUE);
    list->m_strMatch.clear();
    // GCC 12 inlines this short string copy and reports an overlap of impossible
    // size, a known false positive of its -Wrestrict on std::string.
    TESSALY_GCC_WARNING_OFF("-Wrestrict")
    list->m_strSeq = "1";
    TESSALY_GCC_WARNING_ON
    list->m_nFilter = pages::kFilterAll;
    list->UpdateData(FALSE);
    list->Refresh(n);
}

void CHtmlDlg::OnBtnAna(int n) {
    switch (n) {
        case 1:
            BuildTimeReport();
            break;
        case 2:
            BuildActivityReport();
            break;
        case 3:
            BuildProgressReport();
            break;
        default:
            break;
    }
}

void CHtmlDlg::BuildTimeReport() {
    pages::ShowTimeReport(m_hosts.shell);
}

void CHtmlDlg::BuildActivityReport() {
    pages::ShowActivityReport(m_hosts.shell);
}

void CHtmlDlg::BuildProgressReport() {
    pages::ShowProgressReport(m_hosts.shell);
}

void CHtmlDlg::End(int nResult) {
    EndDialog(nResult);
    if (m_bDeleteOnEnd && !IsModal()) DestroyWindow();
}

void CHtmlDlg::PostNcDestroy() {
    if (m_bDeleteOnEnd) delete this;
}

// An id that is not an item's number selects nothing.
void CHtmlDlg::OnBtnSelTM(int n) {
    if (!g_pExamPanel || n < 1 || n > pages::kExamItemCount) return;
    const HWND self = m_hWnd;
    g_pExamPanel->GotoItem(n);
    if (::IsWindow(self)) End(IDOK);
}

void CHtmlDlg::OnLogin() {
    UpdateData(TRUE);
    if (plat::Utf8ToGbk(m_strSeat).size() != kSeatBytes) {
        MessageBox(this, kSeatText, kLoginCaption, MB_ICONINFORMATION);
        return;
    }
    const std::size_t idBytes = plat::Utf8ToGbk(m_strIdNo).size();
    if (idBytes == kIdNoBytes || idBytes == kOldIdNoBytes) {
        Navigate("file://" + g_strAppDir + "\\" + g_strSkinFolder + "\\TestProgress.htm");
        m_nTicks = 0;
        SetTimer(IDT_SECOND, kSecondMs);
    } else {
        MessageBox(this, kIdNoText, kLoginCaption, MB_ICONINFORMATION);
    }
}

void CHtmlDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == IDT_SECOND && m_nTicks < kLoginTicks) {
        m_nTicks += 1;
        if (m_nTicks == kLoginTicks) {
            KillTimer(IDT_SECOND);
            pages::ExamHost* exam = m_hosts.exam;
            if (CExamDlg* list = exam ? exam->GetPaperList() : nullptr) list->StartExam(m_pTest);
            End(IDOK);
            return;
        }
    }
    CDHtmlDialog::OnTimer(nIDEvent);
}

void CHtmlDlg::OnLoginCancel() {
    // Ending may take this object with the window.
    pages::ExamHost* exam = m_hosts.exam;
    End(IDCANCEL);
    if (exam) exam->OpenPaperList();
}

void CHtmlDlg::OnCZTSCancel() {
    End(IDCANCEL);
}

void CHtmlDlg::OnBtnSelectTM() {
    End(IDCANCEL);
}

void CHtmlDlg::OnBtnRandom() {
    static pages::PaperRandom random;
    pages::BuildRandomPaper(random, m_hosts.shell, m_hosts.papers);
}
