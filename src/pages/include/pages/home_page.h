#pragma once
// The main window's generated pages: the home page .home.htm with the toolbar
// of study functions, and the left pane's page .left.htm in its five forms
// (lesson chapters, exercise chapters, reports, help, random paper). Each
// writer returns the file's bytes (see page_text.h); the main window gathers
// the data, writes the file and navigates to it.

#include <string>
#include <vector>

class CKM;

namespace pages {

inline constexpr char kHomePageFile[] = ".home.htm";
inline constexpr char kLeftPageFile[] = ".left.htm";

// What the home page depends on.
struct HomePageData {
    bool lessons = true;       // the program folder has lessons (dat\video)
    bool databaseOpen = true;  // the study-record database is open
    int windowHeight = 688;    // the main window's remembered height
    int customerId = 0;        // cfg.ini [Home] CustomerID: picks the footer text
    int programVersion = 0;    // shown as "<minor>.<patch>" (20120302 shows "3.2")
};

// The footer line: ids 0 and 1 the product's own, 2 a partner's, else none.
std::string HomeFooterText(int customerId);
std::string HomePageBytes(const HomePageData& data);

// One entry of a left-pane menu: the link's id carries the choice.
struct MenuLink {
    int id = 0;
    std::string text;
};

// Link classes of the left pane's entries; the page window's class events
// take the clicked link's id.
inline constexpr char kClassExer[] = "btnExer";
inline constexpr char kClassVideo[] = "btnVideo";
inline constexpr char kClassAna[] = "btnAna";
inline constexpr char kClassHelp[] = "btnHelp";

// "全部章节" (id 0, all chapters), then "<id>.<name>" for each chapter of the
// subject in catalogue order; only the first without a subject.
std::vector<MenuLink> ChapterLinks(const CKM* subject);
// The reports menu (3 progress, 1 time, 2 activity) and the help menu (1-6).
const std::vector<MenuLink>& ReportLinks();
const std::vector<MenuLink>& HelpLinks();

// A menu page: the shared frame around one list item per link.
std::string MenuPageBytes(const char* linkClass, const std::vector<MenuLink>& links);
// The left pane of the paper list: the random-paper button, within what the
// main window shows of the pane on both window heights (lowWindow: the
// 600-high one).
std::string RandomPaperPageBytes(bool lowWindow);

}  // namespace pages
