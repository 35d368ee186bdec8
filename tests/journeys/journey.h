#pragma once
// What the journeys share: finding things in the program's pages as a
// learner sees them, and clicking them.

#include <string>

#include "program_fixture.h"

class CKorvelDlg;
class CDHtmlDialog;

namespace journey {

// Clicks a toolbar button of the main window and waits for its menu in the
// left pane: a new page holding `entry`.
void OpenMenu(CKorvelDlg& main, const std::string& button, const std::string& entry);
// Clicks the link or button of a page whose text (or alt text) is `text`.
void ClickText(CDHtmlDialog& page, const std::string& text);
// Waits until the page shown has been painted (two animation frames have
// passed in it): input a learner gives what is on the screen reaches it.
bool Painted(CDHtmlDialog& page);
// The address of the page file the page's browser shows (no fragment): what
// it may keep ready.
std::string PageFile(CDHtmlDialog& page);
// The address the page's browser shows, with the program folder left out.
std::string Shown(CDHtmlDialog& page, const std::string& programDir);

}  // namespace journey
