/*
 * Makes the lesson list page and starts the player from it. BuildPage filters the current
 * subject's lessons by chapter into rows, LessonListPageBytes turns them into HTML, and the pane
 * writes that to the skin folder and navigates to it. The start button runs the same filter over
 * the same lessons to fill the player's play list, then has the player begin at the chosen
 * section. m_nChapter links the two: BuildPage sets it and OnBtnStart reads it.
 */
#include "video/lesson_list.h"

#include "data/globals.h"
#include "data/records.h"
#include "pages/list_page.h"
#include "pages/page_text.h"
#include "pages/practice.h"
#include "pages/shell.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "video/lesson_host.h"
#include "video/lesson_player.h"

namespace video {
namespace {

// Height of the list's scrolling area in the two layouts of the main window.
constexpr int kTableHeightLow = 412;
constexpr int kTableHeightFull = 500;
constexpr int kSecondsPerMinute = 60;

void Row(pages::PageText& page, const LessonRow& row) {
    // Minutes are not carried into hours: 125 seconds show as 02:05 and 3725 as 62:05.
    const int lengthMin = row.length / kSecondsPerMinute;
    const int lengthSec = row.length % kSecondsPerMinute;
    // A lesson not watched gets blanks in place of the state picture and of the time reached; the
    // other states share the row below and differ in the picture.
    if (row.status == 0) {
        page.Piece(
            "<tr class=\"row\"><th  width=\"50\" class=\"spec\">&nbsp;</th><td align=center "
            "width=\"64\">%s</td><td width=\"380\">%s</td><td  align=center "
            "width=\"64\">%02d:%02d</td><td align=center width=\"64\">&nbsp;</td></tr>\r\n",
            row.number.c_str(), row.desc.c_str(), lengthMin, lengthSec);
        return;
    }
    page.Piece(
        "<tr class=\"row\" ><th  align=\"center\" width=\"50\" class=\"spec\"><img "
        "src=\"img/%s\"></th><td align=center width=\"64\">%s</td><td width=\"380\">%s</td><td "
        "align=center width=\"64\">%02d:%02d</td><td  width=\"64\">%02d:%02d</td></tr>\r\n",
        row.status == 1 ? "img_r.png" : "img_hr.png", row.number.c_str(), row.desc.c_str(),
        lengthMin, lengthSec, row.endPos / kSecondsPerMinute, row.endPos % kSecondsPerMinute);
}

}  // namespace

bool IsLessonListed(const CVideo& lesson, int chapter) {
    return chapter == 0 || chapter == lesson.m_nZjId;
}

std::string LessonNumber(const std::string& fileName) {
    // "a.12.avi" gives "12" and "a.1.2.avi" gives "1.2". With a single dot both searches find the
    // same place, so "a.avi" gives "".
    const std::size_t first = fileName.find('.');
    const std::size_t last = fileName.rfind('.');
    if (first == std::string::npos || first == last) return "";
    return fileName.substr(first + 1, last - first - 1);
}

int StartSection(const std::string& seq, int& remembered, int count) {
    // The number is remembered even when it is out of range: "12" with 8 lessons starts at 1, but
    // with the field empty a later list of 20 starts at 12.
    if (!seq.empty()) remembered = plat::ToInt(seq);
    return remembered >= 1 && remembered <= count ? remembered : 1;
}

std::string LessonListPageBytes(const LessonListPage& data) {
    pages::PageText page;
    pages::ListPageHead(page);
    page.Piece("<div style=\"overflow-y:auto; height:%dpx;\">",
               data.lowWindow ? kTableHeightLow : kTableHeightFull);
    page.Piece("<table id =\"videotable\" width=730px  cellpadding=\"0\" cellspacing=\"0\">\r\n");
    page.Piece(
        "<tr><th align=\"center\" width=\"50\" class=\"thl\">状态</th><th align=\"center\" "
        "width=\"64\">编号</th><th align=\"center\"width=\"380\">内容</th><th "
        "align=\"center\"width=\"64\">时长</th><th "
        "align=\"center\"width=\"64\">已听</th></tr>\r\n");
    for (const LessonRow& row : data.rows) Row(page, row);
    page.Piece("</table></div>\r\n");
    page.Piece("<TABLE   width=730px cellpadding=\"0\" cellspacing=\"0\" >\r\n");
    // Piece reads its text as a format, so a percent sign meant for the page is doubled.
    page.Piece("<TR width=100%% >\r\n");
    pages::StartNumberField(page, "节");
    pages::StartAndHelpButtons(page, "开始听课", "软件使用说明", "&nbsp;\r\n");
    page.Piece("</TD></TR></TABLE>\r\n");
    pages::RowSelectionScript(page, "videotable");
    page.Piece("</body></html>");
    return page.FileBytes();
}

}  // namespace video

// ---- the pane ------------------------------------------------------------------

CVideoDlg::CVideoDlg(pages::ShellHost* shell, video::LessonHost* lessons)
    : CDHtmlDialog(video::IDD_VIDEO_LIST, video::IDR_VIDEO_LIST, nullptr),
      m_pShell(shell),
      m_pLessons(lessons) {
    // UpdateData moves the text between the page field and m_strSeq: TRUE reads the page, FALSE
    // writes to it.
    BindField("seq", &m_strSeq);
    OnClickId("btnStart", [this](const std::string&) { OnBtnStart(); });
    OnClickId("btnHelp", [this](const std::string&) { OnBtnHelp(); });
}

CVideoDlg::~CVideoDlg() = default;

BOOL CVideoDlg::OnInitDialog() {
    m_dwHostFlags = DOCHOSTUIFLAG_FLAT_SCROLLBAR;
    CDHtmlDialog::OnInitDialog();
    // The pane opens with all lessons. If the file cannot be written, the message has been shown
    // and the dialog still opens.
    BuildPage(0);
    return TRUE;
}

int CVideoDlg::BuildPage(int nChapter) {
    // Stored before the rows are gathered, since the filter below and a later start both read it.
    m_nChapter = nChapter;
    video::LessonListPage page;
    page.lowWindow = pages::LowWindow(m_pShell);
    // Without a shell or a current subject the page is still written, with its headings and no
    // rows.
    if (CKM* km = m_pShell ? m_pShell->GetCurrentSubject() : nullptr) {
        for (const auto& lesson : km->m_arrVideo) {
            if (!video::IsLessonListed(*lesson, m_nChapter)) continue;
            page.rows.push_back({video::LessonNumber(lesson->m_strFileName), lesson->m_strDesc,
                                 lesson->m_nLength, lesson->m_nEndPos, lesson->m_nStatus});
        }
    }
    const std::string path = Globals::SkinPath(video::kLessonListFile);
    if (!pages::WritePageFile(path, video::LessonListPageBytes(page))) {
        AfxMessageBox(video::kPageFailedText, MB_OK);
        return -1;
    }
    Navigate(path);
    UpdateData(FALSE);
    return 0;
}

void CVideoDlg::OnBtnStart() {
    // Fetches the typed section number first; StartSection below would otherwise work with the
    // text of an earlier exchange.
    UpdateData(TRUE);
    CVideoPlayDlg* player = m_pLessons ? m_pLessons->GetLessonPlayer() : nullptr;
    if (!player || !m_pShell) return;
    // AddLesson appends, so lessons of an earlier start have to go first.
    player->ClearLessons();
    if (CKM* km = m_pShell->GetCurrentSubject()) {
        for (const auto& lesson : km->m_arrVideo) {
            // Same filter and same order as in BuildPage, so the number typed counts the rows on
            // the page. The player gets plain pointers and does not own the lessons: they must
            // outlive its play list.
            if (video::IsLessonListed(*lesson, m_nChapter)) player->AddLesson(lesson.get());
        }
    }
    const int count = static_cast<int>(player->m_arrPlayList.size());
    if (count == 0) {
        AfxMessageBox(video::kEmptyPlayListText, MB_OK);
        return;
    }
    // Cut to the 600-high window's client area, the player would have its
    // volume row below the window's edge: there it plays in play mode, as
    // the practice player does, until its return button.
    if (pages::LowWindow(m_pShell)) m_pShell->EnterPlayMode();
    // PlaySection takes only 1..count. StartSection keeps to that because count is at least 1
    // here.
    player->PlaySection(video::StartSection(m_strSeq, m_nStart, count));

    // The section has been started by now; only then does the player take the place of the left
    // pane.
    if (CWnd* left = m_pShell->GetLeftPane()) left->ShowWindow(SW_HIDE);
    m_pShell->ShowPane(player);
    player->RedrawWindow();
    player->Invalidate();
}

void CVideoDlg::OnBtnHelp() {
    pages::ShowListHelp(*this, "help_video.htm");
}
