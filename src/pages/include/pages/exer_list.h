#pragma once
// The exercise list: the questions of one chapter (or all) with their study
// status, narrowed by a status filter or a keyword, from which the learner
// starts the practice player. The page is generated as .exer.htm in the skin
// folder; its head, header table and row-selection script are the skeleton
// the other list pages share.
//
// Three steps, kept apart: which questions are listed (ExerListQuery,
// IsListed), the page's bytes (ExerListPageBytes), and the pane that gathers
// the rows, writes the file and shows it (CExerDlg).

#include <string>
#include <vector>

#include "pages/page_text.h"
#include "platform/htmldialog.h"

class CTM;

namespace pages {

inline constexpr char kExerListFile[] = ".exer.htm";

inline constexpr char kNoKnowledgePointText[] = "知识点为空!";
inline constexpr char kEmptyPracticeText[] = "当前习题集为空，请重新选择！";

// The radio buttons of the group "filter", by index.
enum ExerFilter {
    kFilterAll = 0,
    kFilterNotDone = 1,      // status 0
    kFilterNotFinished = 2,  // status -1 (started)
    kFilterFinished = 3,     // status 1
    kFilterMastered = 4,     // status 2
};

struct ExerListQuery {
    int chapter = 0;  // 0: every chapter
    int filter = kFilterAll;
    // A keyword whose leading number is not 0 names a question id; any
    // other keyword is looked for in the requirement text.
    std::string match;
};

bool IsListed(const CTM& tm, const ExerListQuery& query);

// One row of the list: what the page shows of a question.
struct ExerListRow {
    int id = 0;
    std::string code;        // "<chapter>-<n>"
    std::string pointTitle;  // the knowledge point's description (tooltip)
    std::string pointText;   // the question's own knowledge-point text
    std::string task;        // the requirement text
    int status = 0;
};

struct ExerListPage {
    // The main window's 600-pixel layout: a lower table area.
    bool lowWindow = false;
    std::vector<ExerListRow> rows;
};

// The file's bytes (GBK, each CR LF of a piece written as CR CR LF).
std::string ExerListPageBytes(const ExerListPage& page);

}  // namespace pages

namespace pages {
class ShellHost;
class PracticeHost;
}  // namespace pages

class CExerDlg : public CDHtmlDialog {
public:
    // The shell and the practice host it works with (either may be null).
    explicit CExerDlg(pages::ShellHost* shell = nullptr, pages::PracticeHost* practice = nullptr);
    ~CExerDlg() override;

    BOOL OnInitDialog() override;

    // Rewrites and shows the page for a chapter (0: all chapters).
    void Refresh(int nChapter);

    void OnBtnStart();
    void OnBtnHelp();
    void OnFilter();
    void OnButtonSearch();

    std::vector<CTM*> m_arrShown;  // the rows of the page last written (not owned)
    int m_nStart = -1;             // start number taken at the last start
    int m_nChapter = 0;
    std::string m_strSeq;               // page field "seq": the start number
    int m_nFilter = pages::kFilterAll;  // radio group "filter"
    std::string m_strMatch;             // page field "match": the keyword

private:
    pages::ShellHost* m_pShell;
    pages::PracticeHost* m_pPractice;
};
