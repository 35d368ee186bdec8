// The stacking of top-level windows: topmost windows above the others,
// owned windows above their owner, in the layer's own order (which input
// routing follows) and, for topmost windows, with the window system, so that
// a window manager keeps them on top too.

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "window_internal.h"

namespace plat::detail {

namespace {
// A window owned by a topmost window is topmost too, so that it can show
// above its owner.
bool IsTopmost(HWND hwnd) {
    for (WindowImpl* i = ImplOf(hwnd); i; i = i->IsChild() ? nullptr : ImplOf(i->parent)) {
        if (i->exStyle & WS_EX_TOPMOST) return true;
    }
    return false;
}
}  // namespace

void RaiseTopLevel(HWND hwnd) {
    auto& tl = State().topLevels;
    std::erase(tl, hwnd);
    WindowImpl* impl = ImplOf(hwnd);
    bool topmost = IsTopmost(hwnd);
    // Non-topmost windows stay below the topmost ones.
    auto pos = tl.end();
    if (!topmost) {
        pos = std::find_if(tl.begin(), tl.end(), [](HWND h) { return IsTopmost(h); });
    }
    tl.insert(pos, hwnd);
    // Owned windows stay above their owner.
    std::vector<HWND> owned;
    for (HWND h : tl) {
        WindowImpl* i = ImplOf(h);
        if (h != hwnd && i && i->parent == hwnd) owned.push_back(h);
    }
    for (HWND h : owned) RaiseTopLevel(h);
    if (impl && impl->TopWidget()) impl->TopWidget()->raise();
    KeepScreenHeldOnTop();
}

void RemoveTopLevel(HWND hwnd) { std::erase(State().topLevels, hwnd); }

// Asks the window system to keep a window the layer stacks as topmost (one
// made topmost, or owned by one) above the others, as the layer's own
// stacking does: a window manager otherwise raises a window the learner
// clicks over it. The windows it owns follow it.
void ApplyTopmost(HWND hwnd) {
    WindowImpl* impl = ImplOf(hwnd);
    QWidget* w = impl ? impl->TopWidget() : nullptr;
    if (!w || impl->IsChild()) return;
    const bool topmost = IsTopmost(hwnd);
    Qt::WindowFlags flags = w->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) != topmost) {
        flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
        // The toolkit hides a shown window whose flags it is given; its
        // window is told instead, and stays where and as it is.
        w->overrideWindowFlags(flags);
        if (QWindow* window = w->windowHandle()) window->setFlags(flags);
        // The toolkit wrote its own hints with the flags.
        if (w->testAttribute(Qt::WA_WState_Created)) ApplyManagerHints(*impl);
    }
    std::vector<HWND> owned;
    for (HWND h : State().topLevels) {
        WindowImpl* i = ImplOf(h);
        if (i && i->parent == hwnd) owned.push_back(h);
    }
    for (HWND h : owned) ApplyTopmost(h);
}

}  // namespace plat::detail

bool plat::StaysOnTopOnScreen(const CWnd& window) {
    const plat::detail::WindowImpl* impl = window.m_hWnd ? window.Impl() : nullptr;
    const QWidget* top = impl ? impl->TopWidget() : nullptr;
    if (!top || impl->IsChild()) return false;
    const QWindow* handle = top->windowHandle();
    const Qt::WindowFlags flags = handle ? handle->flags() : top->windowFlags();
    return flags.testFlag(Qt::WindowStaysOnTopHint);
}
