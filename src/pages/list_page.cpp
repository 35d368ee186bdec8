/*
 * Writes the shared pieces of the generated list pages into a PageText and opens their help
 * pop-up. The writers only append, so the caller decides the order; the row script has to come
 * after the table and the start field, because it looks both up as it runs. The body and html tags
 * are left open for the caller to close.
 */
#include "pages/list_page.h"

#include "data/globals.h"
#include "pages/info_panes.h"
#include "platform/text.h"
#include "platform/window.h"

namespace pages {
namespace {

void StartAndHelpButtonCopy(PageText& page, const char* ext, const char* startAlt,
                            const char* helpAlt, const char* helpEnd) {
    page.Piece(
        "<input class=\"btnStart\" type=\"image\"  style=\"margin-top:3px\"    ID=\"btnStart\"   "
        "src=\"img/btn_start_out.%s\" onMouseMove=\"this.src='img/btn_start_in.%s'\" "
        "onMouseOut=\"this.src='img/btn_start_out.%s'\" alt=\"%s\" />&nbsp;\r\n",
        ext, ext, ext, startAlt);
    page.Piece(
        "<input class=\"btnHelp\" type=\"image\"  style=\"margin-top:3px\"    ID=\"btnHelp\"   "
        "src=\"img/btn_czsm_out.%s\" onMouseMove=\"this.src='img/btn_czsm_in.%s'\" "
        "onMouseOut=\"this.src='img/btn_czsm_out.%s'\"alt=\"%s\" />%s",
        ext, ext, ext, helpAlt, helpEnd);
}

}  // namespace

// The class names bgOut and bgSelect are the ones RowSelectionScript assigns, so a rename must be
// made in both.
void ListPageHead(PageText& page) {
    page.Piece("<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n</head>\r\n");
    page.Piece(
        "<style type=\"text/css\">.bgOver{background-color: yellow} .bgOut {background-color: "
        "white} .bgSelect {background-color: blue}</style>\r\n");
    page.Piece("<style type=\"text/css\" media=\"all\">@import \"css/css_list.css\";</style>\r\n");
    page.Piece("<body  style=\"overflow:hidden\" >\r\n");
}

// Leaves its table cell open; the default helpEnd of StartAndHelpButtons closes it.
void StartNumberField(PageText& page, const char* unit) {
    page.Piece(
        "<TD ALIGN=\"RIGHT\" VALIGN=\"CENTER\"  class=\"t2\" width=630px >从第<input  "
        "style=\"width:50px;color:red\"  value = \"1\" type=\"text\" id=\"seq\" "
        "name=\"seq\">%s",
        unit);
}

// Internet Explorer up to 6 reads the first copy and later versions that honour these conditions
// the second, so the repeated ids do not clash and the cell is closed once.
void StartAndHelpButtons(PageText& page, const char* startAlt, const char* helpAlt,
                         const char* helpEnd) {
    page.Piece("<!--[if lte IE 6]>\r\n");
    StartAndHelpButtonCopy(page, "jpg", startAlt, helpAlt, helpEnd);
    page.Piece("<![endif]-->\r\n");
    page.Piece("<!--[if gte IE 7]>\r\n");
    StartAndHelpButtonCopy(page, "png", startAlt, helpAlt, helpEnd);
    page.Piece("<![endif]-->\r\n");
}

void RowSelectionScript(PageText& page, const char* tableId) {
    page.Piece("<script language=\"javascript\" type=\"text/javascript\">");
    page.Piece("var rows=document[\"getElementById\"](\"%s\").rows;", tableId);
    page.Piece("var seq=document[\"getElementById\"](\"seq\");");
    // -1 means no row is chosen yet, so the first click resets none. Clicking row 3 and then row 5
    // gives row 3 bgOut and the field 5.
    page.Piece("var selectIndex=-1;");
    page.Piece("for(var i=0;i<rows.length;i++) {");
    page.Piece("var row=rows[i];");
    page.Piece("row.onclick=function(){");
    page.Piece("this.className=\"bgSelect\";");
    page.Piece("if(selectIndex!=-1)rows[selectIndex].className=\"bgOut\";");
    page.Piece("selectIndex=this.rowIndex; seq.value=selectIndex;};");
    page.Piece("} ");
    page.Piece("</script>");
}

void ShowListHelp(CWnd& pane, const char* fileName) {
    const std::string url =
        plat::Format("%s\\%s\\%s", g_strAppDir.c_str(), g_strSkinFolder.c_str(), fileName);
    // The pop-up is placed in screen coordinates, so the pane's client corner is converted first.
    CPoint origin(0, 0);
    pane.ClientToScreen(&origin);
    CHtmlPopupDlg popup(url, origin.x, origin.y, nullptr, 1);
    popup.DoModal();
}

}  // namespace pages
