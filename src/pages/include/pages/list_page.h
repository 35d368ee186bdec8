#pragma once
// The skeleton the generated list pages share: the head (the row colours of
// the selection and the list style sheet) and, at the end, the script that
// highlights a clicked row and writes its index into the page's "seq" field
// (the header row is 0, so the n-th data row gives n), then the page's end.

#include "pages/page_text.h"

namespace pages {

// From the html start tag to the body start tag.
void ListPageHead(PageText& page);
// The bar under the list: the start field ("从第", the field "seq", the
// unit) and the start and help buttons, in the old browsers' form (.jpg) and
// the newer ones' (.png). helpEnd ends the help button's piece.
void StartBar(PageText& page, const char* unit, const char* startAlt, const char* helpEnd);
// The row-selection script over the table with this id, and the page's end.
void RowSelectionScript(PageText& page, const char* tableId);

}  // namespace pages
