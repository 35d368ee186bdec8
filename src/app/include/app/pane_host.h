#pragma once
// What a feature of the main window (practice, examination, lessons,
// review, reports, the guide pages) needs of it: a pane shown alone, the
// left menu pane, the right content pane and the current subject. Each
// feature creates its own panes; the main window places them, shows one at
// a time and routes the keys.

#include <string>

#include "platform/types.h"

class CWnd;
class CKM;
class CHtmlDlg;

namespace app {

class PaneHost {
public:
    virtual ~PaneHost() = default;
    // Hides every content pane but the given one and shows it.
    virtual void ShowPane(CWnd* pane) = 0;
    // Shows the left pane with a menu page written from these bytes; false
    // (after saying so) when the page cannot be written.
    virtual bool ShowLeftMenu(const std::string& bytes) = 0;
    // The right-hand content pane; nullptr before the panes exist.
    virtual CHtmlDlg* GetRightPane() = 0;
    // The current subject; nullptr when none was found.
    virtual CKM* GetCurrentSubject() = 0;
};

// A pane of a feature, made from its dialog template as a child of the main
// window (which takes it).
template <class Pane>
Pane* CreatePane(UINT templateId, CWnd* parent) {
    auto* pane = new Pane;
    pane->Create(templateId, parent);
    return pane;
}

// The address of a file of the skin folder.
std::string SkinUrl(const char* fileName);

}  // namespace app
