#pragma once
// What a feature of the main window (practice, examination, lessons,
// review, reports, the guide pages) needs of it: what every page needs of
// the shell (a pane shown alone, the left and right panes, the current
// subject, play mode) and the left menu page. Each feature creates its own
// panes, handing each the hosts it works with; the main window places them,
// shows one at a time and routes the keys.

#include <string>
#include <utility>

#include "pages/shell.h"
#include "platform/types.h"

class CWnd;

namespace app {

class PaneHost : public pages::ShellHost {
public:
    // Shows the left pane with a menu page written from these bytes; false
    // (after saying so) when the page cannot be written.
    virtual bool ShowLeftMenu(const std::string& bytes) = 0;
};

// A pane of a feature, made with these arguments (its hosts) from its dialog
// template as a child of the main window (which takes it).
template <class Pane, class... Args>
Pane* CreatePane(UINT templateId, CWnd* parent, Args&&... args) {
    auto* pane = new Pane(std::forward<Args>(args)...);
    pane->Create(templateId, parent);
    return pane;
}

// The address of a file of the skin folder.
std::string SkinUrl(const char* fileName);

}  // namespace app
