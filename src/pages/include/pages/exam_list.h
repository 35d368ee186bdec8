#pragma once
// The paper list: the current subject's mock papers with the result of their
// last examination, the two examination options (quick examination without
// the login page, hints allowed) and the start of an examination. The page
// is generated as .test.htm with the list-page skeleton of the exercise list.
//
// The examination itself runs in the control panel (CTest4Dlg), on the stage
// (CTestPlayDlg) and ends on the result page (CTest5Dlg); StartExam opens it,
// from here or from the login page.

#include <cstdint>
#include <string>
#include <vector>

#include "pages/shell.h"
#include "platform/htmldialog.h"

class CTest;

namespace pages {

inline constexpr char kExamListFile[] = ".test.htm";
inline constexpr char kNoSuchPaperText[] = "错误！您输入的试卷不存在！";

// What the page shows of one paper.
struct ExamListRow {
    int id = 0;
    bool random = false;
    std::int64_t lastChange = 0;  // <= 0: never sat
    int lastScore = -1;
    int timeUsed = -1;  // seconds
};

struct ExamListPage {
    bool lowWindow = false;  // the main window's 600-pixel layout
    std::vector<ExamListRow> rows;
};

std::string ExamListPageBytes(const ExamListPage& page);

// Where the examination's windows go on a screen: the panel beside the
// stage's bottom-right corner when the screen leaves room, else in the
// screen's bottom-right corner over the stage. Screen coordinates.
struct ExamPlaces {
    CPoint panel;
    CPoint stage;
};
ExamPlaces ExamGeometry(CSize screen, CSize panel);

}  // namespace pages

class CExamDlg : public CDHtmlDialog {
public:
    // The hosts it works with (shell, practice, exam), handed on to the
    // login page and the control panel it makes.
    explicit CExamDlg(const pages::PageHosts& hosts = {});
    ~CExamDlg() override;

    BOOL OnInitDialog() override;

    // Rewrites and shows the page.
    void Refresh();
    // Makes the page Refresh would show now ready to show, before its file
    // is written: the study records have changed (a paper handed in) and the
    // learner is likely to come back to the list.
    void KeepPageReadyAhead();
    void OnBtnStart();
    void OnBtnHelp();
    // Opens the examination of a paper: play mode, the control panel, the
    // stage with item 1.
    void StartExam(CTest* pTest);

    int m_bQuickExam = 0;  // check box "login": no login page
    int m_bShowHelp = 0;   // check box "showhelp": the panel's hints allowed
    int m_nSeq = 1;        // field "seq": the paper's position in the list

private:
    // The page as the study records are now.
    std::string PageBytes() const;

    pages::PageHosts m_hosts;
};
