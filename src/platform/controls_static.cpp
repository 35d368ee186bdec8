// Static text.

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

namespace plat::detail {
namespace {

// A label the toolkit composes over whatever lies below it, so that a hollow
// background shows the parent's current picture, not a copy of an old one.
class StaticWidget : public QWidget {
public:
    explicit StaticWidget(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

    // Finds the label through its handle at each use, so the widget holds no pointer that could
    // outlive it. Null while the property is not set or when the handle has no live CStatic.
    CStatic* Owner() const {
        const QVariant v = property("plat_hwnd");
        return v.isValid() ? Live<CStatic>(v.toUInt()) : nullptr;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        CStatic* label = Owner();
        if (!label) return;
        // Kept because CtlColor and BackgroundBrush may run code that destroys the label; line by
        // line below, the handle shows whether it is still there.
        const HWND h = label->m_hWnd;
        QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            // The inner block ends the drawing and destroys the CDC before the picture is copied
            // to the widget. Both ways out of it call EndDc.
            CDC dc;
            BeginDc(dc, &picture, QRegion());
            SelectControlFont(label, dc);
            const bool enabled = label->IsWindowEnabled() != FALSE;
            // Default colours come before CtlColor, which receives the same dc and can replace
            // them.
            dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
            CBrush* brush =
                BackgroundBrush(h, label->CtlColor(&dc, CTLCOLOR_STATIC), WM_CTLCOLORSTATIC, dc);
            if (!brush || !Live<CStatic>(h)) {
                EndDc(dc);
                return;
            }
            const CRect client(0, 0, width(), height());
            // The picture starts transparent: a hollow brush leaves the
            // parent showing through it.
            if (!brush->IsHollow()) dc.FillRect(client, brush);
            // Set after CtlColor, so a disabled label is grey whatever text colour was chosen
            // there.
            if (!enabled) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
            const DWORD style = label->GetStyle();
            UINT format = 0;
            // The type is a number within the masked bits, not a set of flags, so it is compared
            // as a whole.
            switch (style & SS_TYPEMASK) {
                case SS_CENTER:
                    format = DT_CENTER | DT_WORDBREAK;
                    break;
                case SS_RIGHT:
                    format = DT_RIGHT | DT_WORDBREAK;
                    break;
                case SS_SIMPLE:
                    format = DT_LEFT | DT_SINGLELINE;
                    break;
                case SS_LEFTNOWORDWRAP:
                    // Long lines are not wrapped, but without DT_SINGLELINE the text's own line
                    // breaks still count.
                    format = DT_LEFT;
                    break;
                default:
                    format = DT_LEFT | DT_WORDBREAK;
                    break;
            }
            // DT_VCENTER works only with DT_SINGLELINE, so wrapping is given up: SS_CENTER becomes
            // DT_CENTER | DT_SINGLELINE | DT_VCENTER.
            if (style & SS_CENTERIMAGE)
                format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
            // Otherwise DrawText takes an ampersand as the mark of an underlined letter.
            if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
            CRect r = client;
            const std::string text = label->GetWindowText();
            if (!text.empty()) dc.DrawText(text, r, format);
            EndDc(dc);
        }
        QPainter p(this);
        p.drawImage(0, 0, picture);
    }

    // The click is reported on the press, not the release, and only for the left button.
    void mousePressEvent(QMouseEvent* e) override {
        CStatic* label = Owner();
        if (label && e->button() == Qt::LeftButton && (label->GetStyle() & SS_NOTIFY)) {
            NotifyCommand(label, STN_CLICKED);
        }
    }
};

}  // namespace
}  // namespace plat::detail

// ===========================================================================
// Static text
// ===========================================================================

CStatic::CStatic() = default;
CStatic::~CStatic() = default;

BOOL CStatic::Create(const std::string& text, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CreateEx(0, text, dwStyle, rect, pParentWnd, nID);
}

BOOL CStatic::CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                       CWnd* pParentWnd, UINT nID) {
    // Without SS_NOTIFY a label lets the mouse through to the window below.
    SetHitTransparent((dwStyle & SS_NOTIFY) == 0);
    // Must be set before CWnd::CreateEx, which creates the native widget.
    m_impl->nativeFactory = [](QWidget* parent) -> QWidget* { return new StaticWidget(parent); };
    return CWnd::CreateEx(dwExStyle, text, dwStyle, rect, pParentWnd, nID);
}

void CStatic::SetWindowText(const std::string& text) {
    CWnd::SetWindowText(text);
    // The text is read at paint time, so a change shows only after a repaint.
    Invalidate();
}

// Null means that the label offers no brush of its own; paintEvent hands that on to
// BackgroundBrush.
CBrush* CStatic::CtlColor(CDC*, UINT) {
    return nullptr;
}
