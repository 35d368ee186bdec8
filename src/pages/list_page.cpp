#include "pages/list_page.h"

namespace pages {

void ListPageHead(PageText& page) {
    page.Piece("<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n</head>\r\n");
    page.Piece(
        "<style type=\"text/css\">.bgOver{background-color: yellow} .bgOut {background-color: "
        "white} .bgSelect {background-color: blue}</style>\r\n");
    page.Piece("<style type=\"text/css\" media=\"all\">@import \"css/css_list.css\";</style>\r\n");
    page.Piece("<body  style=\"overflow:hidden\" >\r\n");
}

void RowSelectionScript(PageText& page, const char* tableId) {
    page.Piece("<script language=\"javascript\" type=\"text/javascript\">");
    page.Piece("var rows=document[\"getElementById\"](\"%s\").rows;", tableId);
    page.Piece("var seq=document[\"getElementById\"](\"seq\");");
    page.Piece("var selectIndex=-1;");
    page.Piece("for(var i=0;i<rows.length;i++) {");
    page.Piece("var row=rows[i];");
    page.Piece("row.onclick=function(){");
    page.Piece("this.className=\"bgSelect\";");
    page.Piece("if(selectIndex!=-1)rows[selectIndex].className=\"bgOut\";");
    page.Piece("selectIndex=this.rowIndex; seq.value=selectIndex;};");
    page.Piece("} ");
    page.Piece("</script>");
    page.Piece("</body></html>");
}

}  // namespace pages
