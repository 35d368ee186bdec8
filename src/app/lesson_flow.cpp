#include "app/lesson_flow.h"

#include "app/pane_host.h"
#include "pages/home_page.h"
#include "platform/compiler.h"
#include "video/lesson_host.h"
#include "video/lesson_list.h"
#include "video/lesson_player.h"

namespace app {

CWnd* LessonFlow::CreateList(CWnd* parent, video::LessonHost* lessons) {
    return m_list = CreatePane<CVideoDlg>(video::IDD_VIDEO_LIST, parent, &m_host, lessons);
}

CWnd* LessonFlow::CreatePlayer(CWnd* parent, video::LessonHost* lessons) {
    return m_player = CreatePane<CVideoPlayDlg>(video::IDD_VIDEO_PLAY, parent, &m_host, lessons);
}

void LessonFlow::Open() {
    m_host.ShowPane(m_list);
    m_host.ShowLeftMenu(
        pages::MenuPageBytes(pages::kClassVideo, pages::ChapterLinks(m_host.GetCurrentSubject())));
}

void LessonFlow::OpenChapter(int nChapter) {
    if (!m_list) return;
    // GCC 12 inlines this short string copy and reports an overlap of impossible
    // size, a known false positive of its -Wrestrict on std::string.
    TESSALY_GCC_WARNING_OFF("-Wrestrict")
    m_list->m_strSeq = "1";
    TESSALY_GCC_WARNING_ON
    m_list->UpdateData(FALSE);
    m_list->BuildPage(nChapter);
}

}  // namespace app
