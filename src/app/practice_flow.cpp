/*
 * Creates the exercise list and player panes and opens the list beside its chapter menu. Creation
 * stores the pane pointers that the later calls rely on.
 */
#include "app/practice_flow.h"

#include "app/pane_host.h"
#include "pages/exer_list.h"
#include "pages/exer_play.h"
#include "pages/home_page.h"
#include "pages/practice.h"

namespace app {

CWnd* PracticeFlow::CreateList(CWnd* parent, pages::PracticeHost* practice) {
    return m_list = CreatePane<CExerDlg>(pages::IDD_EXER_LIST, parent, &m_host, practice);
}

CWnd* PracticeFlow::CreatePlayer(CWnd* parent, pages::PracticeHost* practice) {
    return m_player = CreatePane<CExerPlayDlg>(pages::IDD_EXER_PLAY, parent, &m_host, practice);
}

void PracticeFlow::Open() {
    m_host.ShowPane(m_list);
    if (!m_host.ShowLeftMenu(pages::MenuPageBytes(
            pages::kClassExer, pages::ChapterLinks(m_host.GetCurrentSubject())))) {
        return;
    }
    // The list is reloaded with the chapter it already holds, and only once the menu has been
    // shown.
    if (m_list) m_list->Refresh(m_list->m_nChapter);
}

void PracticeFlow::WriteBack(std::map<pages::Setting, int>& values) const {
    // Without a player the map keeps the values it came with.
    if (!m_player) return;
    values[pages::Setting::AutoNext] = m_player->m_bAutoNext;
    values[pages::Setting::AutoHelp] = m_player->m_bAutoHelp;
}

}  // namespace app
