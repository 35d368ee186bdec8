#pragma once
// The skeleton the generated list pages share (exercise list, review page,
// paper list, result page): the head with its row colours and style sheet,
// the start-number field, the start and help picture buttons and the script
// that makes a clicked row the start number.

#include "pages/page_text.h"

class CWnd;

namespace pages {

// html, head, the row colours, css/css_list.css, body.
void ListPageHead(PageText& page);
// "从第 [seq] 题": the start-number field in its table cell; the lesson list
// counts sections ("节").
void StartNumberField(PageText& page, const char* unit = "题");
// The start and help buttons with their alt texts, in both copies of their
// pictures (".jpg" for older browsers, ".png" for newer), each copy ending
// the cell (the lesson list's copies end with the line only).
inline constexpr char kEndsTheCell[] = "&nbsp;</TD>\r\n";
void StartAndHelpButtons(PageText& page, const char* startAlt, const char* helpAlt,
                         const char* helpEnd = kEndsTheCell);
// Selecting a row of the table puts its index into the start field: the
// header row is 0, so the n-th row gives n. Ends with </script>.
void RowSelectionScript(PageText& page, const char* tableId);

// The list pages' help button: the skin folder's page in the modal help
// pop-up over the pane's content area.
void ShowListHelp(CWnd& pane, const char* fileName);

}  // namespace pages
