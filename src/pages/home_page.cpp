/*
 * Composes the HTML of the home page, the link menus and the random paper page. Each page builder
 * adds pieces to a PageText of its own and returns the finished bytes; writing them to disk and
 * showing them is left to the caller. ChapterLinks, ReportLinks and HelpLinks supply lists in the
 * form MenuPageBytes takes. What varies on the home page comes in through HomePageData, so the
 * builders keep no state between calls.
 */
#include "pages/home_page.h"

#include "data/records.h"
#include "pages/page_text.h"
#include "pages/shell.h"

namespace pages {
namespace {

// The window heights the home page knows: the spacer fills what the toolbar
// and the footer leave of the main window.
constexpr int kFullWindowHeight = 688;
// Of the 688 pixels, 556 go to the spacer and 32 to the footer row, which leaves 100 for the
// toolbar and everything else. A change to one of these heights has to be made up for here.
constexpr int kSpacerFull = 556;
// Above the random paper's button on the 688-high window.
constexpr int kRandomSpacerFull = 480;

// The engine decodes a page carrying this tag as gb2312, so the bytes written must be in that
// encoding for the Chinese labels to be readable.
constexpr char kContentTypeMeta[] =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">";

// The picture is only the middle of a file name: "exer" with the extension "png" gives
// img/btn_exer_out.png at rest and img/btn_exer_in.png under the mouse.
struct ToolbarButton {
    const char* id;
    const char* picture;  // img/btn_<picture>_out / _in
    const char* alt;
    const char* gap;    // blanks between "image\"" and "STYLE"
    const char* after;  // what closes the piece before its line end
};

constexpr ToolbarButton kVideo{"ButtonVideo", "video", "我要听讲", "   ", ""};
constexpr ToolbarButton kExer{"ButtonExer", "exer", "我要练习", "   ", ""};
constexpr ToolbarButton kTest{"ButtonTest", "test", "我要考试", "  ", ""};
constexpr ToolbarButton kReview{"ButtonErrors", "review", "我要复习", "   ", ""};
// The last button of the left cell, so it brings the cell's closing tag. When it is left out, the
// next <TD> closes the cell implicitly, as HTML allows.
constexpr ToolbarButton kAnalysis{"ButtonKSDG", "ana", "我要分析", "   ", "</td>"};
constexpr ToolbarButton kUpdate{"ButtonUpdate", "update", "我要升级", "   ", ""};
constexpr ToolbarButton kHelp{"ButtonHelp", "help", "我要帮助", "   ", ""};

// The ten arguments must follow the format exactly; picture and extension come in three pairs, for
// the resting image, the one under the mouse and the one restored when the mouse leaves.
void Button(PageText& page, const ToolbarButton& b, const char* ext) {
    page.Piece(
        "<input type=\"image\"%sSTYLE=\"WIDTH:100;HEIGHT:26; margin-top:0px\"  ID=\"%s\"   "
        "src=\"img/btn_%s_out.%s\" onMouseMove=\"this.src='img/btn_%s_in.%s'\" "
        "onMouseOut=\"this.src='img/btn_%s_out.%s'\"alt=\"%s\"/>%s\r\n",
        b.gap, b.id, b.picture, ext, b.picture, ext, b.picture, ext, b.alt, b.after);
}

// One copy of the toolbar: the left cell's study functions, the cell change,
// the right cell's update and help.
void Toolbar(PageText& page, const HomePageData& data, const char* ext) {
    // Buttons that do not apply are omitted rather than disabled, and those after them move up.
    if (data.lessons) Button(page, kVideo, ext);
    Button(page, kExer, ext);
    Button(page, kTest, ext);
    Button(page, kReview, ext);
    if (data.databaseOpen) Button(page, kAnalysis, ext);
    // Starts the second cell of a row that HomePageBytes opened and will close, so Toolbar makes
    // sense only between those two pieces.
    page.Piece("<TD WIDTH=40%% ALIGN=right VALIGN=CENTER>\r\n");
    if (data.databaseOpen) Button(page, kUpdate, ext);
    Button(page, kHelp, ext);
}

// Leaves the list, body and html elements open: the caller adds the items and then the closing
// tags.
void MenuFrameStart(PageText& page) {
    page.Piece("<html><head><title></title>");
    page.Piece("%s", kContentTypeMeta);
    page.Piece("<style type=\"text/css\" media=\"all\">@import \"css/css.css\";</style></head>");
    page.Piece(
        "<body background=\"img/main_left.png\" bgproperties=fixed bgcolor=\"white\" "
        "style=\"overflow:hidden\" leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" "
        "marginheight=\"0\">");
    page.Piece("<ul class=\"chaptertype\">");
}

}  // namespace

// Customers 0 and 1 share one text. An id without a case gets an empty string, which blanks the
// left footer cell but leaves the version beside it.
std::string HomeFooterText(int customerId) {
    switch (customerId) {
        case 0:
        case 1:
            return "2012年度计算机应用能力考试 Plotvane2004模块 Tessaly模拟练习系统 "
                   "服务电话：400-000-0000";
        case 2:
            return "合作伙伴服务热线：010-0000-0000";
        default:
            return "";
    }
}

std::string HomePageBytes(const HomePageData& data) {
    PageText page;
    page.Piece("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>");
    page.Piece(
        "<body background=\"img/bg.jpg\" bgproperties=fixed "
        "style=\"font-size:12.0pt;color:#ffffff;margin-top:0px;\" >\r\n");
    page.Piece("<style type=\"text/css\" media=\"all\">@import \"css/css.css\";</style>");
    page.Piece("<TABLE WIDTH=100%%><TR><TD WIDTH=60%% ALIGN=LEFT VALIGN=top>\r\n");
    // The toolbar is written twice under conditions that exclude each other, so its ids do not
    // clash. Internet Explorer 6, which does not draw PNG alpha transparency, gets the jpg
    // pictures and later versions the png ones.
    page.Piece("<!--[if lte IE 6]>\r\n");
    Toolbar(page, data, "jpg");
    page.Piece("<![endif]-->\r\n");
    page.Piece("<!--[if gte IE 7]>\r\n");
    Toolbar(page, data, "png");
    page.Piece("<![endif]-->\r\n");
    page.Piece("</TD></TR></TABLE>\r\n");
    // A window of 687 already counts as low, one of 688 does not.
    const int spacer = PaneHeight(kSpacerFull, data.windowHeight < kFullWindowHeight);
    page.Piece(
        "<TABLE WIDTH=100%% HEIGHT=%dpx><TR WIDTH=100%% HEIGHT=%dpx align=\"center\"> "
        "<TD>&nbsp;</TD> </TR></table>\r\n",
        spacer, spacer);
    page.Piece("<TABLE WIDTH=100%% HEIGHT=32px><TR WIDTH=100%% HEIGHT=32px align=\"center\">\r\n");
    page.Piece(
        "<TD style=\"font-size:12.0pt;font-family:宋体;\" WIDTH=85%% ALIGN=Left "
        "VALIGN=CENTER>%s</TD>",
        HomeFooterText(data.customerId).c_str());
    page.Piece(
        "<TD style=\"font-size:12.0pt;font-family:宋体;\" WIDTH=15%%  ALIGN=RIGHT VALIGN=CENTER>");
    // Only the last four digits count, and the second part is not padded: 12345 shows as 23.45 and
    // 20105 as 1.5.
    page.Piece("<a href=\"#\" id=\"ButtonDownload\">%d.%d</a></TD>",
               (data.programVersion % 10000) / 100, data.programVersion % 100);
    page.Piece(" </TR></table>\r\n");
    page.Piece("</BODY></HTML>\r\n");
    return page.FileBytes();
}

// The list is never empty: without a subject it still holds the "all chapters" entry. That entry's
// id 0 is the value IsListed takes as no chapter limit. A chapter with id 3 is shown as "3."
// followed by its name.
std::vector<MenuLink> ChapterLinks(const CKM* subject) {
    std::vector<MenuLink> links{{0, "全部章节"}};
    if (!subject) return links;
    for (const auto& zj : subject->m_arrZhangjie) {
        links.push_back({zj->m_nZjId, std::to_string(zj->m_nZjId) + "." + zj->m_strName});
    }
    return links;
}

const std::vector<MenuLink>& ReportLinks() {
    // The order here is the order on screen, while the id names the report, so 3 comes first on
    // purpose. The list is built on the first call and lives until the program ends, which keeps
    // the returned reference valid.
    static const std::vector<MenuLink> links{{3, "进度分析"}, {1, "用时统计"}, {2, "活动记录"}};
    return links;
}

const std::vector<MenuLink>& HelpLinks() {
    static const std::vector<MenuLink> links{{1, "软件说明"}, {2, "考试简介"}, {3, "考试大纲"},
                                             {4, "常见问题"}, {5, "使用说明"}, {6, "用户协议"}};
    return links;
}

// Gives all links of one menu the same class. Ids repeat between menus, 1 being both a report and
// a help topic, so the class is what tells the menus apart.
std::string MenuPageBytes(const char* linkClass, const std::vector<MenuLink>& links) {
    PageText page;
    MenuFrameStart(page);
    // An empty list gives a valid page with no entries.
    for (const MenuLink& link : links) {
        page.Piece("<li class=\"title1\"><a href=\"#\" id=\"%d\" class=\"%s\">%s</a></li>", link.id,
                   linkClass, link.text.c_str());
    }
    page.Piece("</ul></body></html>");
    return page.FileBytes();
}

// Unlike HomePageBytes, this takes the low or full decision ready-made, so the caller has to
// compare the window height.
std::string RandomPaperPageBytes(bool lowWindow) {
    PageText page;
    page.Piece("<html><head><title></title> \r\n");
    page.Piece("%s\r\n", kContentTypeMeta);
    page.Piece("</head>\r\n");
    page.Piece(
        "<body background=\"img/test_left.jpg\" bgproperties=fixed bgcolor=\"white\" "
        "style=\"overflow:hidden\" leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" "
        "marginheight=\"0\">\r\n");
    // The button stands below a spacer, within what the window shows.
    const int spacer = PaneHeight(kRandomSpacerFull, lowWindow);
    // The height stands on both the table and its only row, so the empty row takes up the whole
    // spacer and pushes the button down.
    page.Piece(
        "<TABLE WIDTH=100%% HEIGHT=%dpx><TR WIDTH=100%% HEIGHT=%dpx align=\"center\"> "
        "<TD>&nbsp;</TD> </TR></table>\r\n",
        spacer, spacer);
    // On the full window this 51-pixel row follows the 480 of the spacer, so the button's row ends
    // about 531 pixels down the page.
    page.Piece("<TABLE WIDTH=100%% HEIGHT=51px><TR WIDTH=100%% HEIGHT=51px align=\"center\">\r\n");
    page.Piece("<TD  ALIGN=CENTER VALIGN=CENTER>\r\n");
    page.Piece(
        "<input class=\"btnRandom\" type=\"image\"    ID=\"btnRandom\"   "
        "src=\"img/btn_random_out.png\" onMouseMove=\"this.src='img/btn_random_in.png'\" "
        "onMouseOut=\"this.src='img/btn_random_out.png'\" alt=\"随机组卷\" />&nbsp;\r\n");
    page.Piece(" </TD></TR></table>\r\n");
    page.Piece("</body></html>");
    return page.FileBytes();
}

}  // namespace pages
