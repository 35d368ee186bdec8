#include "app/lesson_flow.h"

#include "app/pane_host.h"
#include "pages/home_page.h"
#include "video/lesson_host.h"
#include "video/lesson_list.h"
#include "video/lesson_player.h"

namespace app {

CWnd* LessonFlow::CreateList(CWnd* parent) {
    m_list = new CVideoDlg;
    m_list->Create(video::IDD_VIDEO_LIST, parent);
    return m_list;
}

CWnd* LessonFlow::CreatePlayer(CWnd* parent) {
    m_player = new CVideoPlayDlg;
    m_player->Create(video::IDD_VIDEO_PLAY, parent);
    return m_player;
}

void LessonFlow::Open() {
    m_host.ShowPane(m_list);
    m_host.ShowLeftMenu(
        pages::MenuPageBytes(pages::kClassVideo, pages::ChapterLinks(m_host.GetCurrentSubject())));
}

void LessonFlow::OpenChapter(int nChapter) {
    if (!m_list) return;
    m_list->m_strSeq = "1";
    m_list->UpdateData(FALSE);
    m_list->BuildPage(nChapter);
}

}  // namespace app
