#pragma once
// The result page of a handed-in mock paper: one row per item with a solved
// or unsolved icon, the score and the time used, and two buttons: practise
// the unsolved items in the practice player, or return to the paper list.
// When it is created it scores the paper, stores the result in the paper
// record, writes the examination's operation-log row and saves the
// examination results. The page is generated as .testresult.htm.

#include <string>
#include <vector>

#include "pages/shell.h"
#include "platform/htmldialog.h"

class CTest;
class CTM;

namespace pages {

inline constexpr char kResultFile[] = ".testresult.htm";
inline constexpr char kResultItemMissingText[] = "题目%d不存在";

// What the page shows of an item that has a question record.
struct ResultRow {
    int position = 0;  // 1-based, paper order
    bool solved = false;
    std::string code;
    std::string task;
};

struct ResultPage {
    bool lowWindow = false;
    std::vector<ResultRow> rows;
    int solvedCount = 0;
    int timeUsed = 0;  // seconds
};

// 2.5 points per solved item; the stored score drops an odd count's half point.
int StoredScore(int solvedCount);
std::string ResultPageBytes(const ResultPage& page);

}  // namespace pages

class CTest5Dlg : public CDHtmlDialog {
public:
    // The hosts it works with (shell, practice for the review, exam for the exit).
    explicit CTest5Dlg(CWnd* pParent = nullptr, const pages::PageHosts& hosts = {});
    ~CTest5Dlg() override;

    BOOL OnInitDialog() override;

    void OnButtonReview();
    void OnButtonExit();

    CTest* m_pTest = nullptr;  // the paper (not owned)

protected:
    void PostNcDestroy() override;

private:
    pages::PageHosts m_hosts;
};
