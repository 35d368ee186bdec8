// Text: lines at a point, measured extents, and DrawText's format flags
// (keyboard mnemonics, line breaks, word wrapping, ellipsis, alignment,
// clipping, measuring only).

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <string>
#include <vector>

#include "gdi_dc.h"

using namespace plat::detail;

namespace {

// Drops the keyboard-mnemonic marks: "&x" shows x, "&&" shows "&".
QString StripPrefix(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            // A pair is taken as one step, so its second mark is not read as the start of another:
            // "&&&x" gives "&x". A single mark at the very end of the text is dropped.
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

}  // namespace

// Here y is the top of the line, while the painter wants the baseline, which lies one ascent
// lower. With an opaque background a box of the line's advance width and full height is filled
// first, so that it lies under the glyphs.
void CDC::Impl::DrawTextLine(const QString& line, int x, int y, const QFontMetrics& fm) {
    if (st.bkMode == OPAQUE) {
        FillOpaque(QRect(x, y, fm.horizontalAdvance(line), fm.height()), st.bkColor,
                   QPainter::CompositionMode_SourceOver);
    }
    QPainter& p = Paint(QPainter::CompositionMode_SourceOver);
    p.setFont(st.qfont);
    p.setPen(ToQColor(st.textColor));
    p.drawText(QPointF(x, y + fm.ascent()), line);
}

BOOL CDC::TextOut(int x, int y, const std::string& text) {
    if (!m_d->painter) return FALSE;
    const QFontMetrics fm(m_d->st.qfont);
    m_d->DrawTextLine(QString::fromUtf8(text), x, y, fm);
    return TRUE;
}

// The text is first broken into lines, then measured, then drawn line by line. Measuring needs no
// target; drawing without one returns 0.
int CDC::DrawText(const std::string& text, CRect& rect, UINT format) {
    const bool measureOnly = (format & DT_CALCRECT) != 0;
    if (!measureOnly && !m_d->painter) return 0;
    QString s = QString::fromUtf8(text);
    // The marks go before anything is measured, so they count neither for wrapping nor for
    // alignment.
    if (!(format & DT_NOPREFIX)) s = StripPrefix(s);
    const QFont& font = m_d->st.qfont;
    const QFontMetrics fm(font);
    const int lineHeight = fm.height();
    const int avail = rect.Width();

    std::vector<QString> lines;
    if (format & DT_SINGLELINE) {
        // Line breaks are removed, not turned into spaces: "a\r\nb" becomes "ab".
        s.remove(QLatin1Char('\r'));
        s.remove(QLatin1Char('\n'));
        lines.push_back(s);
    } else {
        // The pair must be replaced before the lone carriage return, or "a\r\nb" would turn into
        // two breaks with an empty line between them.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& para : s.split(QLatin1Char('\n'))) {
            // Empty paragraphs skip the layout but keep their blank line. Without a positive width
            // there is nothing to wrap to, so the paragraph stays whole.
            if (!(format & DT_WORDBREAK) || avail <= 0 || para.isEmpty()) {
                lines.push_back(para);
                continue;
            }
            QTextLayout layout(para, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(avail);
                QString piece = para.mid(line.textStart(), line.textLength());
                while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
                // The spaces at the end of the piece are gone by now, so they do not push centred
                // or right-aligned lines to the left.
                lines.push_back(piece);
            }
            layout.endLayout();
        }
    }
    if (format & DT_END_ELLIPSIS) {
        // Each line is shortened on its own, after wrapping, so several lines can end in an
        // ellipsis.
        for (QString& line : lines) {
            if (fm.horizontalAdvance(line) > avail)
                line = fm.elidedText(line, Qt::ElideRight, std::max(avail, 0));
        }
    }

    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    const int height = lineHeight * static_cast<int>(lines.size());

    if (measureOnly) {
        // Only the right and bottom edges change; the caller's left and top stay where they were.
        rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
        return height;
    }

    int y = rect.top;
    const bool single = (format & DT_SINGLELINE) != 0;
    // Vertical placement applies to single lines only, and centring wins when both flags are
    // given. A 14-pixel line in a rectangle 20 high starts (20 - 14) / 2 = 3 pixels below the top.
    if (single && (format & DT_VCENTER)) {
        y = rect.top + (rect.Height() - lineHeight) / 2;
    } else if (single && (format & DT_BOTTOM)) {
        y = rect.bottom - lineHeight;
    }
    const int top = y;

    if (!(format & DT_NOCLIP)) m_d->ClipTo(ToQRect(rect));
    for (const QString& line : lines) {
        const int w = fm.horizontalAdvance(line);
        int x = rect.left;
        if (format & DT_CENTER) {
            // A line wider than the rectangle sticks out equally on both sides: 70 pixels in a
            // width of 50 start 10 to the left of the edge.
            x = rect.left + (avail - w) / 2;
        } else if (format & DT_RIGHT) {
            x = rect.right - w;
        }
        m_d->DrawTextLine(line, x, y, fm);
        y += lineHeight;
    }
    // Ends the narrower clip set before the loop, under the same condition, so that later drawing
    // is not held to this rectangle.
    if (!(format & DT_NOCLIP)) m_d->ApplyClip();

    // For a line moved down the result runs from the rectangle's top to the bottom of the text: an
    // offset of 3 and a height of 14 give 17.
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) return top - rect.top + height;
    return height;
}

CSize CDC::GetTextExtent(const std::string& text) const {
    const QFontMetrics fm(m_d->st.qfont);
    // The text is measured as it stands, as one line and with its "&" marks, so the width can
    // differ from what DrawText measures. Empty text still has the height of a line.
    return {fm.horizontalAdvance(QString::fromUtf8(text)), fm.height()};
}
