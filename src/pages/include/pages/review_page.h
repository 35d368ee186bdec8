#pragma once
// The review page: every question of the catalogue not yet mastered, from
// which the learner starts the practice player on that list. Its page is
// generated as .error.htm with the list-page skeleton; the practice player's
// Stop comes back here and the page is written again, so a question mastered
// meanwhile is gone from it.

#include <string>
#include <vector>

#include "pages/exer_list.h"
#include "platform/htmldialog.h"

class CTM;

namespace pages {

inline constexpr char kReviewFile[] = ".error.htm";
inline constexpr char kNothingToReviewText[] = "错误！没有题目！";

// Listed: every status but mastered.
bool IsReviewed(const CTM& tm);

struct ReviewPage {
    // The main window's 600-pixel layout: a lower table area.
    bool lowWindow = false;
    std::vector<ExerListRow> rows;
};

std::string ReviewPageBytes(const ReviewPage& page);

}  // namespace pages

class CErrorDlg : public CDHtmlDialog {
public:
    // The shell and the practice host whose player it starts (either may be null).
    explicit CErrorDlg(pages::ShellHost* shell = nullptr, pages::PracticeHost* practice = nullptr);
    ~CErrorDlg() override;

    BOOL OnInitDialog() override;

    // Rewrites and shows the page.
    void Refresh();
    void OnBtnStart();
    void OnBtnHelp();

    std::vector<CTM*> m_arrShown;  // the rows of the page last written (not owned)
    std::string m_strSeq = "1";    // page field "seq": the start number

private:
    pages::ShellHost* m_pShell;
    pages::PracticeHost* m_pPractice;
};
