#include "pages/htmldlg.h"

#include "data/globals.h"
#include "pages/exer_list.h"
#include "pages/lesson_link.h"
#include "pages/practice.h"
#include "pages/random_paper.h"
#include "pages/resources.h"
#include "pages/shell.h"
#include "pages/study_reports.h"
#include "platform/text.h"

CHtmlDlg::CHtmlDlg(CWnd* pParent, BOOL bScroll)
    : CDHtmlDialog(pages::IDD_HTML_CHILD, pages::IDR_HTML_PLACEHOLDER, pParent),
      m_bScroll(bScroll) {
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
    pages::ShellHost* shell = pages::Shell();
    CHtmlDlg* right = shell ? shell->GetRightPane() : nullptr;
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
    if (pages::LessonListLink* lessons = pages::LessonList()) lessons->OpenLessonChapter(n);
}

// The exercise list starts over on chapter n: all its questions, no keyword,
// from the first.
void CHtmlDlg::OnBtnExer(int n) {
    pages::PracticeHost* host = pages::Practice();
    CExerDlg* list = host ? host->GetExerList() : nullptr;
    if (!list) return;
    list->m_strMatch.clear();
    list->m_strSeq = "1";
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
    pages::ShowTimeReport();
}

void CHtmlDlg::BuildActivityReport() {
    pages::ShowActivityReport();
}

void CHtmlDlg::BuildProgressReport() {
    pages::ShowProgressReport();
}

// The examination panel shows item n once it exists; the grid then goes.
void CHtmlDlg::OnBtnSelTM(int) {
    EndDialog(IDOK);
}

// The examination login is handled by the login page once it exists.
void CHtmlDlg::OnLogin() {}
void CHtmlDlg::OnLoginCancel() {}

void CHtmlDlg::OnCZTSCancel() {
    EndDialog(IDCANCEL);
}

void CHtmlDlg::OnBtnSelectTM() {
    EndDialog(IDCANCEL);
}

void CHtmlDlg::OnBtnRandom() {
    static pages::PaperRandom random;
    pages::BuildRandomPaper(random);
}
