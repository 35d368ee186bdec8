#pragma once
// The skeleton the generated list pages share (.exer.htm, .test.htm,
// .testresult.htm and the others): the head pieces, the start and help
// buttons, and the script that highlights a clicked row of the list table.

#include <string>

#include "pages/page_text.h"

class CWnd;

namespace pages {

// The html start tag, the head, the row styles, the list style sheet and the
// body start tag.
void ListPageHead(PageText& page);
// The start and help buttons of a list page, in one of the two copies'
// picture forms ("jpg" for the old browser, "png" for newer ones).
void ListStartButton(PageText& page, const char* ext, const char* alt);
void ListHelpButton(PageText& page, const char* ext, const char* alt);
// From the script start tag to the script end tag: a click on a row of the
// table highlights it and, with writesSeq, puts its index (the header row is
// 0) into the page's "seq" field.
void ListSelectionScript(PageText& page, const char* tableId, bool writesSeq);

// Opens the help pop-up over the pane with a help page of the skin folder.
void ShowListHelp(CWnd& pane, const char* helpFile);

}  // namespace pages
