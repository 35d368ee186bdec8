// Icon resources and window icons.

#include "platform/icons.h"

#include <QIcon>
#include <QPixmap>
#include <map>
#include <memory>

#include "gdi_internal.h"
#include "platform/app.h"
#include "window_internal.h"

class Icon {
public:
    std::vector<QImage> pictures;
};

namespace {

// Icons live as long as the process: windows keep only pointers to them.
std::map<UINT, std::unique_ptr<Icon>>& Registry() {
    static std::map<UINT, std::unique_ptr<Icon>> icons;
    return icons;
}

// Both icons of a window in one toolkit icon: the window system picks the
// size each place needs.
void ShowIcons(plat::detail::WindowImpl& impl) {
    QWidget* w = impl.TopWidget();
    if (!w || !w->isWindow()) return;
    QIcon icon;
    for (HICON h : {impl.bigIcon, impl.smallIcon}) {
        if (!h) continue;
        for (const QImage& picture : h->pictures) icon.addPixmap(QPixmap::fromImage(picture));
    }
    w->setWindowIcon(icon);
}

}  // namespace

namespace plat {

void RegisterIconResource(UINT id, const std::vector<HBITMAP>& pictures) {
    auto icon = std::make_unique<Icon>();
    for (HBITMAP picture : pictures) {
        if (picture) icon->pictures.push_back(detail::ImageOf(picture).copy());
    }
    // An icon already handed out stays valid: only a new number gets a new one.
    auto& slot = Registry()[id];
    if (slot) {
        slot->pictures = std::move(icon->pictures);
    } else {
        slot = std::move(icon);
    }
}

std::vector<CSize> IconSizes(HICON icon) {
    std::vector<CSize> sizes;
    if (!icon) return sizes;
    for (const QImage& picture : icon->pictures)
        sizes.emplace_back(picture.width(), picture.height());
    return sizes;
}

std::vector<CSize> WindowIconSizes(const CWnd& wnd) {
    std::vector<CSize> sizes;
    const QWidget* w = wnd.Impl() ? wnd.Impl()->widget.data() : nullptr;
    if (!w) return sizes;
    for (const QSize& size : w->windowIcon().availableSizes()) {
        sizes.emplace_back(size.width(), size.height());
    }
    return sizes;
}

}  // namespace plat

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    auto& icons = Registry();
    auto it = icons.find(nIDResource);
    return it == icons.end() ? nullptr : it->second.get();
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    HICON& slot = bBigIcon ? m_impl->bigIcon : m_impl->smallIcon;
    HICON previous = slot;
    slot = hIcon;
    ShowIcons(*m_impl);
    return previous;
}

HICON CWnd::GetIcon(BOOL bBigIcon) const {
    return bBigIcon ? m_impl->bigIcon : m_impl->smallIcon;
}
