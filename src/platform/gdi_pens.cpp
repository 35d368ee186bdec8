// The pens lines and curves are drawn with: one-pixel lines on whole pixels
// with their end point left out, wider pens round and centred on pixel
// centres, and the dash patterns of styled one-pixel pens, whose gaps show
// the background colour when the background mode is opaque.

#include <QList>
#include <QPainter>
#include <QPen>

#include "gdi_dc.h"

using namespace plat::detail;

namespace {

// Dash patterns of the styled 1-pixel pens, in pixels on / off.
QList<qreal> DashPattern(int style) {
    switch (style) {
        case PS_DASH:
            return {18, 6};
        case PS_DOT:
            return {3, 3};
        case PS_DASHDOT:
            return {9, 6, 3, 6};
        case PS_DASHDOTDOT:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

}  // namespace

namespace plat::detail {

bool IsStyledPen(int style, int width) {
    return width <= 1 &&
           (style == PS_DASH || style == PS_DOT || style == PS_DASHDOT || style == PS_DASHDOTDOT);
}

}  // namespace plat::detail

void CDC::Impl::UsePen() {
    Paint(Rop2Mode(st.rop2));
    const PenValue& pv = st.penValue;
    if (pv.style == PS_NULL) {
        painter->setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(pv.color));
    if (pv.width <= 1) {
        pen.setWidth(0);               // one device pixel whatever the transform
        pen.setCapStyle(Qt::FlatCap);  // leaves out the end point
        pen.setJoinStyle(Qt::MiterJoin);
        if (IsStyledPen(pv.style, pv.width)) {
            pen.setDashPattern(DashPattern(pv.style));
            if (st.bkMode == OPAQUE) {
                // Gaps of styled lines show the background colour.
                painter->setBackgroundMode(Qt::OpaqueMode);
                painter->setBackground(ToQColor(st.bkColor));
            }
        }
    } else {
        pen.setWidth(pv.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
}

bool CDC::Impl::WidePen() const {
    return st.penValue.style != PS_NULL && st.penValue.width > 1;
}

QPointF CDC::Impl::PenPoint(int x, int y) const {
    return WidePen() ? QPointF(x + 0.5, y + 0.5) : QPointF(x, y);
}
