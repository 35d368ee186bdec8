// Image lists and the drag picture that follows the cursor.

#include "platform/imagelist.h"

#include <QBitmap>
#include <QPainter>
#include <QWidget>

#include "gdi_internal.h"
#include "platform/paintdc.h"
#include "window_internal.h"

using plat::detail::AdoptImage;
using plat::detail::ImageOf;

namespace {

// The top-level window that shows the drag picture. It never takes the mouse:
// the layer's routing passes over it and the system's input goes through it.
class DragImageWnd : public CWnd {
public:
    // The window goes first, so that no paint can reach the bitmap after it is freed.
    ~DragImageWnd() override {
        DestroyWindow();
        DeleteBitmap(m_content);
    }
    // Takes ownership of the bitmap and frees the one before. UpdateWindow paints at once instead
    // of waiting for the message loop.
    void SetContent(HBITMAP content) {
        DeleteBitmap(m_content);
        m_content = content;
        Invalidate(FALSE);
        UpdateWindow();
    }

protected:
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override {
        CPaintDC dc(this);
        dc.DrawBitmap(m_content, 0, 0);
    }

private:
    HBITMAP m_content = nullptr;
};

// The one drag of the whole process, shared by all image lists. The picture is visible only while
// begun, entered and shown are all true; the methods change these fields and then let
// UpdateDragWindow bring the window in line.
struct DragState {
    bool begun = false;
    QImage picture;  // ARGB; transparent pixels have alpha 0
    CPoint hotSpot;
    bool entered = false;
    bool shown = false;
    // A handle, not a pointer: when the window is destroyed during the drag, the lookup fails and
    // the picture is hidden.
    HWND lock = 0;
    CPoint pos;  // relative to the lock window's top-left corner
    std::unique_ptr<DragImageWnd> wnd;
};

// Never destroyed: a window must not outlive the toolkit at program exit.
DragState& Drag() {
    static auto* state = new DragState();
    return *state;
}

void HideDragWindow() {
    DragState& d = Drag();
    if (d.wnd && d.wnd->m_hWnd) d.wnd->ShowWindow(SW_HIDE);
}

// Shows the picture where the state says, or hides it.
void UpdateDragWindow() {
    DragState& d = Drag();
    if (!d.begun || !d.entered || !d.shown || d.picture.isNull()) {
        HideDragWindow();
        return;
    }
    CWnd* lock = CWnd::FromHandle(d.lock);
    if (d.lock && !lock) {
        HideDragWindow();
        return;
    }
    CPoint origin = lock ? lock->GetWindowRect().TopLeft() : CPoint();
    // Screen coordinates. A lock window at (100,50), pos (30,20) and hot spot (5,5) put the
    // picture's corner at (125,65). Without a lock window pos is itself a screen position.
    CRect picture(origin + d.pos - d.hotSpot, CSize(d.picture.width(), d.picture.height()));
    // Clipped to the lock window: if that picture is 32 wide and the window ends at x = 140, only
    // 15 columns remain.
    CRect visible = lock ? picture.Intersect(lock->GetWindowRect()) : picture;
    if (visible.IsRectEmpty()) {
        HideDragWindow();
        return;
    }

    // What lies below in the lock window shows through the transparent pixels.
    QImage content(visible.Width(), visible.Height(), QImage::Format_RGB32);
    content.fill(Qt::white);
    {
        QPainter p(&content);
        if (lock && lock->Impl()->widget) {
            QWidget* lw = lock->Impl()->widget;
            QPoint lockOrigin = lock->Impl()->ScreenOrigin();
            QRect below(visible.left - lockOrigin.x(), visible.top - lockOrigin.y(),
                        visible.Width(), visible.Height());
            // grab renders the widget itself instead of reading the screen, so the drag window
            // does not appear in its own background.
            p.drawPixmap(0, 0, lw->grab(below));
        }
        // The offset is negative when the left or top is clipped: with 10 columns cut off it is
        // -10, and the remaining part lands at the window's edge.
        p.drawImage(picture.left - visible.left, picture.top - visible.top, d.picture);
    }

    if (!d.wnd) d.wnd = std::make_unique<DragImageWnd>();
    DragImageWnd& w = *d.wnd;
    if (!w.m_hWnd) {
        w.SetHitTransparent(true);
        w.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "", WS_POPUP, visible,
                   nullptr, 0);
        if (QWidget* widget = w.Impl()->widget) {
            widget->setWindowFlag(Qt::WindowTransparentForInput);
            widget->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        }
    } else {
        // No repaint here, since SetContent below paints the new content.
        w.MoveWindow(visible, FALSE);
    }
    if (QWidget* widget = w.Impl()->widget) {
        // Without a lock window nothing is painted below: shape the window instead.
        if (!lock && d.picture.hasAlphaChannel()) {
            QImage alpha = d.picture.createAlphaMask();
            widget->setMask(QBitmap::fromImage(alpha));
        } else {
            // Removes the shape left by an earlier update that had no lock window.
            widget->clearMask();
        }
    }
    if (!w.IsWindowVisible()) w.ShowWindow(SW_SHOWNA);
    w.SetContent(AdoptImage(std::move(content)));
}

}  // namespace

CImageList::CImageList() = default;

CImageList::~CImageList() {
    DeleteImageList();
}

// Fails on a list that already exists; DeleteImageList must come first. The last two arguments are
// ignored.
BOOL CImageList::Create(int cx, int cy, UINT nFlags, int, int) {
    if (m_created || cx <= 0 || cy <= 0) return FALSE;
    m_created = true;
    m_size = CSize(cx, cy);
    m_flags = nFlags;
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    if (!m_created) return FALSE;
    for (HBITMAP h : m_images) DeleteBitmap(h);
    m_images.clear();
    m_created = false;
    m_size = CSize();
    m_flags = 0;
    return TRUE;
}

// Cuts the bitmap into images side by side and returns the index of the first, or -1. At an image
// width of 32, a bitmap 100 wide gives three images and its last 4 columns are dropped. Missing
// rows stay transparent and surplus rows are ignored.
int CImageList::Add(HBITMAP hBitmap, COLORREF crMask) {
    if (!m_created || !hBitmap) return -1;
    const QImage source = ImageOf(hBitmap).convertToFormat(QImage::Format_ARGB32);
    const int count = source.width() / m_size.cx;
    if (count == 0) return -1;
    const QRgb key = plat::detail::ToQRgb(crMask);
    const bool masked = (m_flags & ILC_MASK) != 0;
    int first = static_cast<int>(m_images.size());
    for (int i = 0; i < count; ++i) {
        QImage image(m_size.cx, m_size.cy, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const int rows = std::min(m_size.cy, source.height());
        for (int y = 0; y < rows; ++y) {
            const QRgb* from =
                reinterpret_cast<const QRgb*>(source.constScanLine(y)) + i * m_size.cx;
            QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < m_size.cx; ++x) {
                const QRgb c = from[x];
                // The key colour is compared without alpha and becomes fully transparent; without
                // ILC_MASK every pixel is copied as it is.
                to[x] = masked && (c & 0xFFFFFF) == (key & 0xFFFFFF) ? 0 : c;
            }
        }
        m_images.push_back(AdoptImage(std::move(image)));
    }
    return first;
}

// Prepares the drag but shows nothing until DragEnter. A bad index leaves a drag already under way
// untouched.
BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot) {
    if (nImage < 0 || nImage >= GetImageCount()) return FALSE;
    DragState& d = Drag();
    d.begun = true;
    d.picture =
        ImageOf(m_images[static_cast<size_t>(nImage)]).convertToFormat(QImage::Format_ARGB32);
    d.hotSpot = ptHotSpot;
    d.entered = false;
    d.shown = false;
    d.lock = 0;
    HideDragWindow();
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point) {
    DragState& d = Drag();
    if (!d.begun) return FALSE;
    d.lock = pWndLock ? pWndLock->m_hWnd : 0;
    d.pos = point;
    d.entered = true;
    d.shown = true;
    UpdateDragWindow();
    return TRUE;
}

// The position is recorded even while the picture is hidden, so it reappears in the right place.
BOOL CImageList::DragMove(CPoint pt) {
    DragState& d = Drag();
    if (!d.begun) return FALSE;
    d.pos = pt;
    UpdateDragWindow();
    return TRUE;
}

// The drag stays begun, so a later DragEnter can show the same picture again, perhaps over another
// window.
BOOL CImageList::DragLeave(CWnd*) {
    DragState& d = Drag();
    if (!d.begun) return FALSE;
    d.entered = false;
    UpdateDragWindow();
    return TRUE;
}

void CImageList::EndDrag() {
    DragState& d = Drag();
    d.begun = false;
    d.entered = false;
    d.shown = false;
    d.lock = 0;
    d.picture = QImage();
    // Destroys the window, which ends any pointer obtained from GetDragImageWindow; the next drag
    // creates a new one.
    d.wnd.reset();
}

// Changes only the shown flag: TRUE after DragLeave still shows nothing, because entered is false.
BOOL CImageList::DragShowNolock(BOOL bShow) {
    DragState& d = Drag();
    if (!d.begun) return FALSE;
    d.shown = bShow != FALSE;
    UpdateDragWindow();
    return TRUE;
}

CWnd* CImageList::GetDragImageWindow() {
    DragState& d = Drag();
    if (!d.wnd || !d.wnd->m_hWnd || !d.wnd->IsWindowVisible()) return nullptr;
    return d.wnd.get();
}
