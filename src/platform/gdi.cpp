// Bitmaps, pens, brushes and the drawing context, over QImage and QPainter.
// The toolkit draws; this file makes it keep the framework's pixel rules
// (exclusive right/bottom edges, end points left out, outlines inside their
// rectangle, raster operations on whole pixels).

#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdi_internal.h"
#include "platform/files.h"

using namespace plat::detail;

namespace {

// Returns an empty string for a null bitmap or a failed write, which callers treat as failure. A
// negative quality keeps the writer's own default.
std::string EncodeImage(HBITMAP h, const char* format, int quality) {
    if (h == nullptr) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    // Wraps the bitmap's memory without copying it, so the bitmap has to stay alive until the
    // write is done.
    const QImage img = ImageOf(h);
    // Formats without alpha get the picture as it shows.
    const bool opaqueFormat = std::strcmp(format, "png") != 0;
    if (!writer.write(opaqueFormat && img.hasAlphaChannel()
                          ? img.convertToFormat(QImage::Format_RGB32)
                          : img)) {
        return {};
    }
    // The length is passed explicitly because encoded pictures contain zero bytes.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Dash patterns of the styled 1-pixel pens, in pixels on / off.
QList<qreal> DashPattern(int style) {
    // Qt counts dash lengths in pen widths, so these numbers are pixels only for the thin pens
    // that IsStyledPen accepts.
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

// A styled pen wider than one pixel fails this test and is drawn solid by UsePen and Rectangle.
bool IsStyledPen(int style, int width) {
    return width <= 1 &&
           (style == PS_DASH || style == PS_DOT || style == PS_DASHDOT || style == PS_DASHDOTDOT);
}

// The default serves R2_COPYPEN. SetROP2 lets in only modes that IsKnownRop2 accepts, so nothing
// else gets here through a DC's state.
QPainter::CompositionMode Rop2Mode(int rop2) {
    switch (rop2) {
        case R2_NOT:
            return QPainter::RasterOp_NotDestination;
        case R2_XORPEN:
            return QPainter::RasterOp_SourceXorDestination;
        case R2_NOTXORPEN:
            return QPainter::RasterOp_NotSourceXorDestination;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

// Keep in step with Rop2Mode: a mode accepted here without a case there would draw as a plain
// copy.
bool IsKnownRop2(int rop2) {
    return rop2 == R2_NOT || rop2 == R2_XORPEN || rop2 == R2_NOTXORPEN || rop2 == R2_COPYPEN;
}

// The framework's rectangles exclude right/bottom; QRect's right() is inclusive.
QRect ToQRect(int left, int top, int right, int bottom) {
    // Left 10 and right 20 give a width of 10, pixels 10 to 19. Reversed edges give a negative
    // size, which QRect reports as empty, so fills skip it unless the caller puts the edges in
    // order first.
    return QRect(left, top, right - left, bottom - top);
}
QRect ToQRect(const CRect& r) {
    return ToQRect(r.left, r.top, r.right, r.bottom);
}
CRect ToCRect(const QRect& r) {
    // Built from position plus size because QRect::right() is one less than the exclusive edge
    // needed here.
    return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

int RegionKind(const QRegion& r) {
    if (r.isEmpty()) return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Drops the keyboard-mnemonic marks: "&x" shows x, "&&" shows "&".
QString StripPrefix(const QString& s) {
    QString out;
    out.reserve(s.size());
    // "A&&B&C" becomes "A&BC". For a doubled mark the index moves past both characters, so the
    // second cannot start a new mark; a single mark at the very end is dropped.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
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

// The source pixels of a block transfer, with alpha flattened: the raster
// operations work on colours only.
// The painter's mode for a raster operation that combines a source picture
// with the destination; false for any other operation.
bool SourceRasterMode(DWORD rop, QPainter::CompositionMode* mode) {
    // The mode is written only when the result is true, so callers must test the result before
    // using it.
    switch (rop) {
        case SRCCOPY: *mode = QPainter::CompositionMode_Source; return true;
        case SRCAND: *mode = QPainter::RasterOp_SourceAndDestination; return true;
        case SRCPAINT: *mode = QPainter::RasterOp_SourceOrDestination; return true;
        case SRCINVERT: *mode = QPainter::RasterOp_SourceXorDestination; return true;
        case NOTSRCCOPY: *mode = QPainter::RasterOp_NotSource; return true;
        default: return false;
    }
}

// The copy owns its pixels, so it can be drawn into the very picture it was taken from.
QImage OpaqueSource(const QImage& img, const QRect& area) {
    QImage part = img.copy(area);
    if (part.format() != QImage::Format_RGB32) part = part.convertToFormat(QImage::Format_RGB32);
    return part;
}

}  // namespace

// ---------------------------------------------------------------------------
// Bitmaps
// ---------------------------------------------------------------------------

namespace plat::detail {

namespace {

// Follows the bitmap's alpha flag and reads through the handle, which must not be null.
QImage::Format FormatOf(HBITMAP hBitmap) {
    return hBitmap->alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// The toolkit's reader, for every format but the JPEG pictures the JPEG
// decoder takes.
HBITMAP ReadWithToolkit(const void* data, std::size_t len, const char* format) {
    // The image is decoded into memory of its own, so the input buffer is not needed after the
    // return. Data that cannot be decoded gives a null bitmap.
    QImage img;
    if (!img.loadFromData(static_cast<const uchar*>(data), static_cast<int>(len), format)) {
        return nullptr;
    }
    return AdoptImage(std::move(img));
}

// Linked in with drawing, the toolkit's reader serves the bitmaps' decoding.
[[maybe_unused]] const bool g_readerSet = (SetGeneralPictureReader(&ReadWithToolkit), true);

}  // namespace

// A view, not a copy: the bitmap must outlive the image. The const pointer makes QImage treat the
// memory as read-only, so changing the image would detach it and leave the bitmap alone. Rows are
// width * 4 bytes with no padding.
QImage ImageOf(HBITMAP hBitmap) {
    return QImage(reinterpret_cast<const uchar*>(hBitmap->Bits()), hBitmap->width,
                  hBitmap->height, hBitmap->width * 4, FormatOf(hBitmap));
}

// Unlike ImageOf, painting on this image changes the bitmap itself. Without writable memory it
// returns a null image, which StartPainter turns into a DC that has no target.
QImage WritableImageOf(HBITMAP hBitmap) {
    std::uint32_t* bits = hBitmap->WritableBits();
    if (bits == nullptr) return {};
    return QImage(reinterpret_cast<uchar*>(bits), hBitmap->width, hBitmap->height,
                  hBitmap->width * 4, FormatOf(hBitmap));
}

// Turns any decoded image into a bitmap in one of the two pixel formats that FormatOf can name.
// The new bitmap belongs to the caller; a null image gives a null bitmap.
HBITMAP AdoptImage(QImage&& img) {
    if (img.isNull()) return nullptr;
    const QImage::Format want =
        img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (img.format() != want) img = img.convertToFormat(want);
    // Checked a second time because a conversion that runs out of memory also yields a null image.
    if (img.isNull()) return nullptr;
    // The bitmap's rows follow each other without a gap.
    if (img.bytesPerLine() != qsizetype(img.width()) * 4) img = img.copy();
    const int w = img.width();
    const int h = img.height();
    // The bitmap receives a pointer to the pixels that shares ownership of the whole QImage, so
    // the pixel memory lives exactly as long as someone holds that pointer and nothing is copied.
    auto owner = std::make_shared<QImage>(std::move(img));
    // Taken only after the move: bits() may detach the image into new memory, and the address has
    // to be that of the owner's final buffer.
    auto* bits = reinterpret_cast<std::uint32_t*>(owner->bits());
    return new Bitmap(w, h, want == QImage::Format_ARGB32_Premultiplied,
                      std::shared_ptr<std::uint32_t>(owner, bits));
}

}  // namespace plat::detail

// A failed encoding stops before the write, so it cannot leave an empty file behind.
bool SaveBitmapPng(HBITMAP hBitmap, const std::string& winPath) {
    const std::string bytes = EncodePng(hBitmap);
    return !bytes.empty() && plat::WriteFileBytes(winPath, bytes);
}

std::string EncodePng(HBITMAP hBitmap) {
    return EncodeImage(hBitmap, "png", -1);
}
std::string EncodeBmp(HBITMAP hBitmap) {
    return EncodeImage(hBitmap, "bmp", -1);
}

// ---------------------------------------------------------------------------
// Drawing objects
// ---------------------------------------------------------------------------

BOOL CGdiObject::DeleteObject() {
    // Only marks the object as gone. A DC holds copies of the pen, brush or font values, so
    // drawing with a deleted object that is still selected goes on working.
    if (!m_created || m_stock) return FALSE;
    m_created = false;
    return TRUE;
}

// Width 0 means the thinnest pen and is stored as 1, so Rectangle can use the width as its inset.
BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    if (m_stock) return FALSE;
    m_style = style;
    m_width = std::max(1, width);
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (m_stock) return FALSE;
    // Clears a hollow state left from before; GetStockObject therefore sets the hollow flag after
    // calling this.
    m_hollow = false;
    m_color = color;
    m_created = true;
    return TRUE;
}

CBitmap::~CBitmap() {
    DeleteBitmap(m_hBitmap);
}

// Takes ownership and gives up the bitmap held before. Attaching the handle already held must not
// delete it, hence the comparison.
BOOL CBitmap::Attach(HBITMAP hBitmap) {
    if (hBitmap == nullptr) return FALSE;
    if (hBitmap != m_hBitmap) DeleteBitmap(m_hBitmap);
    m_hBitmap = hBitmap;
    m_created = true;
    return TRUE;
}

// Ownership passes to the caller, and the wrapper is back to holding nothing.
HBITMAP CBitmap::Detach() {
    HBITMAP h = m_hBitmap;
    m_hBitmap = nullptr;
    m_created = false;
    return h;
}

// The DC argument is ignored because every bitmap here has 32 bits per pixel. The picture starts
// out black.
BOOL CBitmap::CreateCompatibleBitmap(CDC* /*pDC*/, int w, int h) {
    HBITMAP bmp = CreateBitmap32(w, h, kBlack);
    if (bmp == nullptr) return FALSE;
    return Attach(bmp);
}

BOOL CBitmap::DeleteObject() {
    if (m_hBitmap == nullptr) return FALSE;
    // Detaching first clears the member, so the destructor cannot delete the same handle again.
    DeleteBitmap(Detach());
    return TRUE;
}

namespace {

// The brush array is indexed by the stock id itself, so it reaches up to NULL_BRUSH and relies on
// the brush ids being consecutive from zero.
struct StockObjects {
    CBrush brushes[NULL_BRUSH + 1];
    CPen whitePen, blackPen, nullPen;
    CFont systemFont, guiFont;
};

}  // namespace

CGdiObject* GetStockObject(int id) {
    // Built on the first call and shared from then on; the static initialiser runs once even if
    // threads race to it.
    static StockObjects* stock = [] {
        auto* s = new StockObjects;  // never freed: DCs may refer to it until exit
        const COLORREF greys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                  RGB(64, 64, 64), RGB(0, 0, 0)};
        for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; ++i) s->brushes[i].CreateSolidBrush(greys[i]);
        s->brushes[NULL_BRUSH].CreateSolidBrush(kBlack);
        // Must follow CreateSolidBrush, which resets the flag.
        s->brushes[NULL_BRUSH].m_hollow = true;
        s->whitePen.CreatePen(PS_SOLID, 1, kWhite);
        s->blackPen.CreatePen(PS_SOLID, 1, kBlack);
        s->nullPen.CreatePen(PS_NULL, 1, kBlack);
        s->systemFont.CreateFontIndirect(DefaultLogFont());
        s->guiFont.CreateFontIndirect(DefaultLogFont());
        // A stock object added above has to be listed here too, otherwise DeleteObject and the
        // Create calls would still work on it.
        CGdiObject* all[] = {&s->brushes[0], &s->brushes[1], &s->brushes[2], &s->brushes[3],
                             &s->brushes[4], &s->brushes[5], &s->whitePen,   &s->blackPen,
                             &s->nullPen,    &s->systemFont, &s->guiFont};
        // Marked last, since the Create functions refuse an object that is already stock.
        for (CGdiObject* o : all) o->m_stock = true;
        return s;
    }();
    // The brush ids double as array indexes; the range test keeps other ids away from the array.
    // Unknown ids fall through to a null result.
    if (id >= WHITE_BRUSH && id <= NULL_BRUSH) return &stock->brushes[id];
    switch (id) {
        case WHITE_PEN:
            return &stock->whitePen;
        case BLACK_PEN:
            return &stock->blackPen;
        case NULL_PEN:
            return &stock->nullPen;
        case SYSTEM_FONT:
            return &stock->systemFont;
        case DEFAULT_GUI_FONT:
            return &stock->guiFont;
        default:
            return nullptr;
    }
}

// ---------------------------------------------------------------------------
// The drawing context
// ---------------------------------------------------------------------------

namespace {

// A copy of the pen's values taken when it is selected. Drawing reads this and not the CPen, so
// later changes to the pen object do not reach the DC.
struct PenValue {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = kBlack;
};

struct BrushValue {
    bool hollow = false;
    COLORREF color = kWhite;
};

// Everything SaveDC keeps. The clip is in device (target) pixels.
struct DcState {
    // The three pointers are not owned. They serve to hand the previous object back to the caller;
    // drawing uses the values below.
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    PenValue penValue;
    BrushValue brushValue;
    // Converted once on selection, so text calls need no font mapping of their own.
    QFont qfont;
    COLORREF textColor = kBlack;
    COLORREF bkColor = kWhite;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    QPoint viewport;
    // False means unlimited drawing. True with an empty region means nothing may be drawn, so the
    // two cannot be told apart by the region alone.
    bool hasClip = false;
    QRegion clip;
    CPoint position;
};

// The defaults of PenValue and BrushValue repeat the black pen and white brush chosen here. Change
// them together, or the DC would draw with something other than the objects it reports.
DcState DefaultState() {
    DcState st;
    st.pen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    st.brush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    st.font = static_cast<CFont*>(GetStockObject(SYSTEM_FONT));
    st.qfont = ToQFont(st.font);
    return st;
}

}  // namespace

// The painter and target are set and cleared together: outside the switching code either both
// exist or neither does. Drawing calls test one of them and give up when it is null.
struct CDC::Impl {
    QImage* target = nullptr;
    QPoint origin;  // where logical (0,0) lies before the viewport origin
    std::unique_ptr<QPainter> painter;
    bool memory = false;
    // Its selected flag stays set for as long as it is here, which keeps other DCs from taking it.
    HBITMAP bitmap = nullptr;    // selected into a memory DC
    // The painter draws on this member through target, so it may be replaced only after
    // EndPainter.
    QImage bitmapImage;          // the selected bitmap's memory, painted in place
    CBitmap* cbitmap = nullptr;  // the wrapper it was selected through, if any
    DcState st = DefaultState();
    std::vector<DcState> saved;

    // Add to a logical point to get the device pixel: origin (10,0) and viewport (5,0) put logical
    // x 0 on pixel 15.
    QPoint Offset() const { return origin + st.viewport; }

    // Any failure leaves the DC with neither painter nor target. QImage takes one painter at a
    // time, so an image already being painted is refused as well.
    void StartPainter(QImage* img) {
        EndPainter();
        target = nullptr;
        if (img == nullptr || img->isNull() || img->paintingActive()) return;
        auto p = std::make_unique<QPainter>();
        if (!p->begin(img)) return;
        p->setRenderHint(QPainter::Antialiasing, false);
        painter = std::move(p);
        target = img;
        // A new painter knows nothing of the DC's offset and clip, so both are put on it here.
        ApplyTransform();
    }

    void EndPainter() {
        if (painter) painter->end();
        painter.reset();
    }

    // Also sets the clip again, which is why RestoreDC needs only this one call after swapping the
    // state.
    void ApplyTransform() {
        if (!painter) return;
        const QPoint off = Offset();
        painter->setTransform(QTransform::fromTranslate(off.x(), off.y()));
        ApplyClip();
    }

    void ApplyClip() {
        if (!painter) return;
        if (st.hasClip) {
            SetPainterClip(st.clip);
        } else {
            painter->setClipping(false);
        }
    }

    // Narrows the painter's clip to a logical rectangle for one operation;
    // ApplyClip() undoes it.
    void ClipTo(const QRect& logical) {
        QRegion r(logical.translated(Offset()));
        // Intersecting keeps the operation inside the DC's own clip. The stored state is not
        // touched, so ApplyClip can bring it back.
        if (st.hasClip) r &= st.clip;
        SetPainterClip(r);
    }

    void SetPainterClip(const QRegion& device) {
        // The painter takes an empty clip region for "no clip"; a region
        // that clips everything is one pixel off the picture instead.
        const QRegion r = device.isEmpty() ? QRegion(-1, -1, 1, 1) : device;
        // The painter expects logical coordinates while regions are kept in device pixels: with an
        // offset of 10, device column 15 is passed as 5.
        painter->setClipRegion(r.translated(-Offset()));
    }

    // Lets go of the selected bitmap, freeing it when its owner asked for that
    // while it was selected. Returns the bitmap unless it was freed.
    HBITMAP ReleaseBitmap() {
        HBITMAP old = bitmap;
        bitmap = nullptr;
        cbitmap = nullptr;
        if (old == nullptr) return nullptr;
        // The painter works directly on the bitmap's memory, so it has to end before the image is
        // dropped and the bitmap possibly freed.
        if (target == &bitmapImage) {
            EndPainter();
            target = nullptr;
        }
        bitmapImage = QImage();
        // From here on another DC can select the bitmap.
        old->selected = false;
        if (old->deletePending) {
            FreeBitmap(old);
            return nullptr;
        }
        return old;
    }

    // Fails for a DC that is not a memory DC or a bitmap another DC holds. A null handle only
    // deselects. On success, previous receives the bitmap that was selected, or null if there was
    // none or it was freed on release.
    bool SelectBitmap(HBITMAP h, HBITMAP* previous) {
        if (!memory) return false;
        // Selecting the same bitmap again keeps the painter running. Without this case the
        // selected test below would reject it.
        if (h == bitmap) {
            *previous = h;
            return true;
        }
        // Tested before the current bitmap is released, so a refusal leaves the DC as it was.
        if (h != nullptr && h->selected) return false;
        *previous = ReleaseBitmap();
        if (h != nullptr) {
            h->selected = true;
            bitmap = h;
            // Painting goes straight into the bitmap, so nothing has to be copied back on
            // deselection.
            bitmapImage = WritableImageOf(h);
            StartPainter(&bitmapImage);
        }
        return true;
    }

    // Ends drawing and lets go of the bitmap; safe at any time, even after
    // the toolkit has shut down.
    void Release() {
        EndPainter();
        ReleaseBitmap();
        target = nullptr;
    }

    // Also drops all saved states and the memory flag, so a reused DC inherits nothing from its
    // earlier use.
    void Reset() {
        Release();
        origin = {};
        memory = false;
        st = DefaultState();
        saved.clear();
    }

    // Needs a live painter. Mode and background are set on every call because the painter keeps
    // them from one operation to the next; otherwise an inverting focus rectangle would leak into
    // the next fill.
    QPainter& Paint(QPainter::CompositionMode mode) {
        painter->setCompositionMode(mode);
        painter->setBackgroundMode(Qt::TransparentMode);
        return *painter;
    }

    // The pen for lines and curves, under the current ROP2 mode.
    void UsePen() {
        // This also switches the background to transparent; only styled pens in OPAQUE mode turn
        // it back on below.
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
        // Without this, Ellipse's outline call would fill the inside again with the brush from its
        // first pass.
        painter->setBrush(Qt::NoBrush);
    }

    bool WidePen() const { return st.penValue.style != PS_NULL && st.penValue.width > 1; }

    // Wide pens are centred on pixel centres; 1-pixel lines use whole pixels.
    QPointF PenPoint(int x, int y) const {
        // A 3-pixel pen at y 5 is centred on 5.5 and covers 4.0 to 7.0, which is rows 4, 5 and 6.
        return WidePen() ? QPointF(x + 0.5, y + 0.5) : QPointF(x, y);
    }

    void FillOpaque(const QRect& r, COLORREF color, QPainter::CompositionMode mode) {
        // Also catches negative sizes, so callers may shrink a rectangle past nothing without
        // checking.
        if (r.isEmpty()) return;
        Paint(mode).fillRect(r, ToQColor(color));
    }

    // A frame of the given thickness inside r, as non-overlapping bands so that
    // inverting modes touch every pixel once.
    void FillFrame(const QRect& r, int thickness, COLORREF color, QPainter::CompositionMode mode) {
        if (r.isEmpty()) return;
        // With thickness 3 in a width of 5 the side bands would overlap and an inverting mode
        // would undo itself there, so the whole area is filled once instead.
        if (2 * thickness >= r.width() || 2 * thickness >= r.height()) {
            FillOpaque(r, color, mode);
            return;
        }
        FillOpaque(QRect(r.x(), r.y(), r.width(), thickness), color, mode);
        FillOpaque(QRect(r.x(), r.y() + r.height() - thickness, r.width(), thickness), color, mode);
        // The side bands leave out the rows already covered: a 10 by 8 frame of thickness 1 gets
        // two 10 by 1 bands and two 1 by 6 bands.
        FillOpaque(QRect(r.x(), r.y() + thickness, thickness, r.height() - 2 * thickness), color,
                   mode);
        FillOpaque(QRect(r.x() + r.width() - thickness, r.y() + thickness, thickness,
                         r.height() - 2 * thickness),
                   color, mode);
    }

    // The device rectangle of the source of a transfer, or an invalid one.
    static const QImage* SourceImage(CDC* pSrc, int sx, int sy, int sw, int sh, QRect* area) {
        // Returns null when the source DC has nothing to read, and area is then not written. The
        // rectangle is not limited to the picture, so it may reach past its edges.
        if (pSrc == nullptr || !pSrc->m_d->target) return nullptr;
        const QPoint off = pSrc->m_d->Offset();
        *area = QRect(sx + off.x(), sy + off.y(), sw, sh);
        return pSrc->m_d->target;
    }

    void DrawTextLine(const QString& line, int x, int y, const QFontMetrics& fm) {
        // The background box goes down first, in the text's own cell, so the glyphs end up on top
        // of it.
        if (st.bkMode == OPAQUE) {
            FillOpaque(QRect(x, y, fm.horizontalAdvance(line), fm.height()), st.bkColor,
                       QPainter::CompositionMode_SourceOver);
        }
        // Text ignores the ROP2 mode, which applies to pens and to the shapes drawn with them.
        QPainter& p = Paint(QPainter::CompositionMode_SourceOver);
        p.setFont(st.qfont);
        p.setPen(ToQColor(st.textColor));
        // drawText positions the baseline, while y is the top of the cell, so the ascent is added.
        p.drawText(QPointF(x, y + fm.ascent()), line);
    }
};

namespace plat::detail {

// Gives the free functions below access to a DC's Impl.
struct DcAccess {
    static CDC::Impl& Of(CDC& dc) { return *dc.m_d; }
};

// The target must stay alive until EndDc or the DC's next reset, because the painter keeps drawing
// on it.
void BeginDc(CDC& dc, QImage* target, const QRegion& clip, QPoint origin) {
    CDC::Impl& d = DcAccess::Of(dc);
    d.Reset();
    d.origin = origin;
    // Here an empty region means no clip, unlike an empty region in the DC's state once hasClip is
    // set.
    if (!clip.isEmpty()) {
        d.st.hasClip = true;
        d.st.clip = clip;
    }
    // Comes last because starting the painter applies the origin and clip set above.
    d.StartPainter(target);
}

// Stops drawing but keeps the selected objects and other settings. Call it before the target image
// goes away.
void EndDc(CDC& dc) {
    CDC::Impl& d = DcAccess::Of(dc);
    d.EndPainter();
    d.target = nullptr;
}

}  // namespace plat::detail

CDC::CDC() : m_d(std::make_unique<Impl>()) {}

CDC::~CDC() {
    m_d->Release();
}

// The DC argument is ignored. A memory DC has no target until a bitmap is selected, so drawing
// calls fail up to then.
BOOL CDC::CreateCompatibleDC(CDC* /*pDC*/) {
    m_d->Reset();
    m_d->memory = true;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    // Lets go of the selected bitmap and clears the memory flag, so bitmaps can be selected only
    // after CreateCompatibleDC is called again.
    m_d->Reset();
    return TRUE;
}

bool CDC::HasTarget() const {
    return m_d->painter != nullptr;
}

// Null is returned when the pen is refused, and the current pen then stays selected.
CPen* CDC::SelectObject(CPen* pPen) {
    if (pPen == nullptr || pPen->GetSafeHandle() == nullptr) return nullptr;
    CPen* old = m_d->st.pen;
    m_d->st.pen = pPen;
    m_d->st.penValue = {pPen->GetStyle(), pPen->GetWidth(), pPen->GetColor()};
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (pBrush == nullptr || pBrush->GetSafeHandle() == nullptr) return nullptr;
    CBrush* old = m_d->st.brush;
    m_d->st.brush = pBrush;
    // The hollow flag travels with the colour, so Rectangle and Ellipse can skip the fill without
    // looking at the brush object.
    m_d->st.brushValue = {pBrush->IsHollow(), pBrush->GetColor()};
    return old;
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont == nullptr || pFont->GetSafeHandle() == nullptr) return nullptr;
    CFont* old = m_d->st.font;
    m_d->st.font = pFont;
    m_d->st.qfont = ToQFont(pFont);
    return old;
}

// Null deselects the current bitmap, while a wrapper that holds no bitmap is refused.
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    if (pBitmap != nullptr && pBitmap->GetSafeHandle() == nullptr) return nullptr;
    // Read before SelectBitmap, which clears the member when it releases the old bitmap.
    CBitmap* oldWrapper = m_d->cbitmap;
    HBITMAP previous = nullptr;
    if (!m_d->SelectBitmap(pBitmap ? pBitmap->GetSafeHandle() : nullptr, &previous)) return nullptr;
    m_d->cbitmap = pBitmap;
    // The old wrapper is returned only if its bitmap still exists. If the old bitmap was selected
    // by handle there is no wrapper, and the result is null.
    return previous != nullptr ? oldWrapper : nullptr;
}

// Selects without a wrapper. Null can mean failure, but also that no bitmap was selected before.
HBITMAP CDC::SelectObject(HBITMAP hBitmap) {
    HBITMAP previous = nullptr;
    if (!m_d->SelectBitmap(hBitmap, &previous)) return nullptr;
    return previous;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    if (pObject == nullptr) return nullptr;
    // The kind picks the typed overload; each cast relies on GetKind matching the object's real
    // class.
    switch (pObject->GetKind()) {
        case CGdiObject::Kind::Pen:
            return SelectObject(static_cast<CPen*>(pObject));
        case CGdiObject::Kind::Brush:
            return SelectObject(static_cast<CBrush*>(pObject));
        case CGdiObject::Kind::Font:
            return SelectObject(static_cast<CFont*>(pObject));
        case CGdiObject::Kind::Bitmap:
            return SelectObject(static_cast<CBitmap*>(pObject));
    }
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int id) {
    // An unknown id gives a null object, which SelectObject answers with null.
    return SelectObject(GetStockObject(id));
}

CPen* CDC::GetCurrentPen() const {
    return m_d->st.pen;
}
CBrush* CDC::GetCurrentBrush() const {
    return m_d->st.brush;
}
CFont* CDC::GetCurrentFont() const {
    return m_d->st.font;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_d->st.textColor, color);
}
COLORREF CDC::GetTextColor() const {
    return m_d->st.textColor;
}
COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(m_d->st.bkColor, color);
}
COLORREF CDC::GetBkColor() const {
    return m_d->st.bkColor;
}

int CDC::SetBkMode(int mode) {
    // Zero reports a refused mode and leaves the old one in force.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_d->st.bkMode, mode);
}
int CDC::GetBkMode() const {
    return m_d->st.bkMode;
}

int CDC::SetROP2(int mode) {
    // Unsupported modes are refused here and not at drawing time, so the previous mode stays
    // active.
    if (!IsKnownRop2(mode)) return 0;
    return std::exchange(m_d->st.rop2, mode);
}
int CDC::GetROP2() const {
    return m_d->st.rop2;
}

CPoint CDC::SetViewportOrg(int x, int y) {
    // Only the drawing offset moves. The clip is stored in device pixels and stays where it is on
    // the picture.
    const QPoint old = std::exchange(m_d->st.viewport, QPoint(x, y));
    m_d->ApplyTransform();
    return {old.x(), old.y()};
}

CPoint CDC::GetViewportOrg() const {
    return {m_d->st.viewport.x(), m_d->st.viewport.y()};
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    const QPoint v = m_d->st.viewport;
    return SetViewportOrg(v.x() + dx, v.y() + dy);
}

// The rectangle is logical but is stored in device pixels, so later viewport changes do not shift
// it.
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    QRect r = ToQRect(x1, y1, x2, y2);
    if (r.width() < 0 || r.height() < 0) r = r.normalized();
    QRegion add(r.translated(m_d->Offset()));
    // The first call sets the clip and later ones can only shrink it: 0 to 50 followed by 30 to 80
    // leaves 30 to 50. RestoreDC is the way back to a wider one.
    m_d->st.clip = m_d->st.hasClip ? m_d->st.clip.intersected(add) : add;
    m_d->st.hasClip = true;
    m_d->ApplyClip();
    return RegionKind(m_d->st.clip);
}

// Reports the picture's bounds cut by the clip, in logical coordinates. Without a target it is the
// clip alone, and with neither it is an empty rectangle and NULLREGION.
int CDC::GetClipBox(CRect* pRect) const {
    QRegion area;
    if (m_d->target) area = QRegion(m_d->target->rect());
    if (m_d->st.hasClip) area = m_d->target ? area.intersected(m_d->st.clip) : m_d->st.clip;
    const QRect box = area.boundingRect().translated(-m_d->Offset());
    if (pRect) *pRect = area.isEmpty() ? CRect() : ToCRect(box);
    return RegionKind(area);
}

// The result is the level to pass to RestoreDC, counted from 1. The selected bitmap is not part of
// the saved state.
int CDC::SaveDC() {
    m_d->saved.push_back(m_d->st);
    return static_cast<int>(m_d->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
    const int count = static_cast<int>(m_d->saved.size());
    // Negative values count back from the newest: with three levels saved, -1 gives 3 + 1 - 1 = 3
    // and -3 gives 1.
    const int level = savedDC < 0 ? count + 1 + savedDC : savedDC;
    if (level < 1 || level > count) return FALSE;
    m_d->st = m_d->saved[static_cast<std::size_t>(level - 1)];
    // The restored level and all later ones are dropped: restoring 2 of 3 leaves only level 1.
    m_d->saved.resize(static_cast<std::size_t>(level - 1));
    // The painter still has the offset and clip from before the restore.
    m_d->ApplyTransform();
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (!m_d->painter) return FALSE;
    // The corners may come in either order.
    const QRect r = ToQRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (r.isEmpty()) return TRUE;
    const PenValue& pv = m_d->st.penValue;
    const QPainter::CompositionMode mode = Rop2Mode(m_d->st.rop2);
    // The fill stops at the outline's inner edge so that inverting modes do not hit border pixels
    // twice: a 10 by 10 rectangle with a 2-pixel pen fills the inner 6 by 6.
    const int inset = pv.style == PS_NULL ? 0 : pv.width;
    if (!m_d->st.brushValue.hollow) {
        m_d->FillOpaque(r.adjusted(inset, inset, -inset, -inset), m_d->st.brushValue.color, mode);
    }
    if (pv.style == PS_NULL) return TRUE;
    // Only dashed outlines need the painter's line code; solid ones are exact bands from
    // FillFrame.
    if (IsStyledPen(pv.style, pv.width)) {
        // The right and bottom edges are exclusive, so the lines run along the last column and row
        // inside. The first corner is repeated to close the outline.
        const QPoint pts[] = {r.topLeft(), QPoint(r.x() + r.width() - 1, r.y()),
                              QPoint(r.x() + r.width() - 1, r.y() + r.height() - 1),
                              QPoint(r.x(), r.y() + r.height() - 1), r.topLeft()};
        m_d->UsePen();
        m_d->painter->drawPolyline(pts, 5);
        return TRUE;
    }
    m_d->FillFrame(r, pv.width, pv.color, mode);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    if (!m_d->painter) return FALSE;
    const QRect r = ToQRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (r.isEmpty()) return TRUE;
    const PenValue& pv = m_d->st.penValue;
    if (!m_d->st.brushValue.hollow) {
        QPainter& p = m_d->Paint(Rop2Mode(m_d->st.rop2));
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(m_d->st.brushValue.color));
        p.drawEllipse(QRectF(r));
    }
    if (pv.style == PS_NULL) return TRUE;
    m_d->UsePen();
    // The stroke is centred on its path, so the path is pulled in by half the pen to keep the
    // outline inside the rectangle: a 4-pixel pen moves it by 2.
    const qreal half = pv.width <= 1 ? 0.5 : pv.width / 2.0;
    m_d->painter->drawEllipse(QRectF(r).adjusted(half, half, -half, -half));
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_d->st.position, CPoint(x, y));
}

CPoint CDC::GetCurrentPosition() const {
    return m_d->st.position;
}

BOOL CDC::LineTo(int x, int y) {
    // The position moves even if nothing can be drawn, so a chain of LineTo calls keeps its shape
    // with a null pen.
    const CPoint from = std::exchange(m_d->st.position, CPoint(x, y));
    if (!m_d->painter) return FALSE;
    if (m_d->st.penValue.style == PS_NULL) return TRUE;
    m_d->UsePen();
    m_d->painter->drawLine(m_d->PenPoint(from.x, from.y), m_d->PenPoint(x, y));
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* points, int count) {
    // Fewer than two points make no line and count as failure. The current position is neither
    // used nor changed.
    if (!m_d->painter || points == nullptr || count < 2) return FALSE;
    if (m_d->st.penValue.style == PS_NULL) return TRUE;
    std::vector<QPointF> pts;
    pts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pts.push_back(m_d->PenPoint(points[i].x, points[i].y));
    m_d->UsePen();
    m_d->painter->drawPolyline(pts.data(), count);
    return TRUE;
}

// Ignores the ROP2 mode and does not reorder the edges, so a reversed rectangle draws nothing.
void CDC::FillRect(const CRect& rect, CBrush* pBrush) {
    if (!m_d->painter || pBrush == nullptr || pBrush->GetSafeHandle() == nullptr ||
        pBrush->IsHollow())
        return;
    m_d->FillOpaque(ToQRect(rect), pBrush->GetColor(), QPainter::CompositionMode_SourceOver);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    // The background colour stays changed after the call, as SetBkColor would leave it, and it is
    // set even without a painter.
    m_d->st.bkColor = color;
    if (!m_d->painter) return;
    CRect r = rect;
    // Draw3dRect depends on this, because it passes widths and heights of -1.
    r.NormalizeRect();
    m_d->FillOpaque(ToQRect(r), color, QPainter::CompositionMode_SourceOver);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}

void CDC::FrameRect(const CRect& rect, CBrush* pBrush) {
    if (!m_d->painter || pBrush == nullptr || pBrush->GetSafeHandle() == nullptr ||
        pBrush->IsHollow())
        return;
    // The frame is one pixel thick and lies inside the rectangle.
    m_d->FillFrame(ToQRect(rect), 1, pBrush->GetColor(), QPainter::CompositionMode_SourceOver);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(rect.left, rect.top, rect.Width(), rect.Height(), topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // The top row and left column stop one short of the far corners, which
    // belong to the bottom/right colour.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    // A width of -1 reaches back inside: with x 0 and cx 10 the strip runs from 10 to 9 and so
    // fills column 9. The full height gives the corner to this colour.
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

void CDC::DrawFocusRect(const CRect& rect) {
    if (!m_d->painter) return;
    const QRect r = ToQRect(rect);
    if (r.isEmpty()) return;
    // Inverting ignores the source colour, so the black passed to fillRect below has no influence.
    QPainter& p = m_d->Paint(QPainter::RasterOp_NotDestination);
    const QPoint off = m_d->Offset();
    // Every other pixel, on a checkerboard fixed to the device, so that a
    // second call over the same rectangle restores it.
    auto dot = [&](int x, int y) {
        // Parity is taken after adding the offset, so the pattern stays put on the device when the
        // viewport moves between two calls.
        if (((x + off.x() + y + off.y()) & 1) == 0) p.fillRect(QRect(x, y, 1, 1), Qt::black);
    };
    const int right = r.x() + r.width() - 1;
    const int bottom = r.y() + r.height() - 1;
    for (int x = r.x(); x <= right; ++x) {
        dot(x, r.y());
        // In a rectangle one row high both edges are the same row; drawing it twice would invert
        // the dots back.
        if (bottom != r.y()) dot(x, bottom);
    }
    // Starts below the top row and ends above the bottom one, since the corners are already done.
    for (int y = r.y() + 1; y < bottom; ++y) {
        dot(r.x(), y);
        if (right != r.x()) dot(right, y);
    }
}

void CDC::InvertRect(const CRect& rect) {
    if (!m_d->painter) return;
    // The colour has no effect in this mode; each pixel's own colour is inverted.
    m_d->FillOpaque(ToQRect(rect), kBlack, QPainter::RasterOp_NotDestination);
}

// Pixels outside the picture or the clip read as CLR_INVALID, so callers must not take the result
// for a colour unchecked.
COLORREF CDC::GetPixel(int x, int y) const {
    if (!m_d->target) return CLR_INVALID;
    const QPoint dev = QPoint(x, y) + m_d->Offset();
    if (!m_d->target->valid(dev)) return CLR_INVALID;
    if (m_d->st.hasClip && !m_d->st.clip.contains(dev)) return CLR_INVALID;
    return ToColorRef(m_d->target->pixel(dev));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    if (!m_d->target) return CLR_INVALID;
    const QPoint dev = QPoint(x, y) + m_d->Offset();
    if (!m_d->target->valid(dev)) return CLR_INVALID;
    if (m_d->st.hasClip && !m_d->st.clip.contains(dev)) return CLR_INVALID;
    // Bounds and clip were tested above so that a pixel that cannot be set is reported. The colour
    // replaces the old one whatever the ROP2 mode.
    m_d->FillOpaque(QRect(x, y, 1, 1), color, QPainter::CompositionMode_Source);
    return color;
}

// Draws a single line with y as the top of the cell. Mnemonic marks are shown as they are and
// nothing is wrapped; DrawText handles those.
BOOL CDC::TextOut(int x, int y, const std::string& text) {
    if (!m_d->painter) return FALSE;
    const QFontMetrics fm(m_d->st.qfont);
    m_d->DrawTextLine(QString::fromUtf8(text), x, y, fm);
    return TRUE;
}

int CDC::DrawText(const std::string& text, CRect& rect, UINT format) {
    // Measuring uses only the font, so it works on a DC that has no target.
    const bool measureOnly = (format & DT_CALCRECT) != 0;
    if (!measureOnly && !m_d->painter) return 0;
    QString s = QString::fromUtf8(text);
    if (!(format & DT_NOPREFIX)) s = StripPrefix(s);
    const QFont& font = m_d->st.qfont;
    const QFontMetrics fm(font);
    const int lineHeight = fm.height();
    const int avail = rect.Width();

    std::vector<QString> lines;
    if (format & DT_SINGLELINE) {
        // Breaks are removed, not replaced by a space: "a", a line break and "b" become "ab".
        s.remove(QLatin1Char('\r'));
        s.remove(QLatin1Char('\n'));
        lines.push_back(s);
    } else {
        // The pair has to go first; otherwise the next step would turn one CR LF into two line
        // breaks.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& para : s.split(QLatin1Char('\n'))) {
            // Empty paragraphs are kept so that blank lines take up height. Without a positive
            // width there is nothing to wrap to.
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
                // The width decides where this line breaks, so it must be set before the text
                // range is read and before the next line is created.
                line.setLineWidth(avail);
                // Spaces at the break are cut off below so that centring and right alignment go by
                // the visible text.
                QString piece = para.mid(line.textStart(), line.textLength());
                while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
                lines.push_back(piece);
            }
            layout.endLayout();
        }
    }
    // Runs before measuring, so with DT_CALCRECT the widths found are those of the shortened
    // lines.
    if (format & DT_END_ELLIPSIS) {
        for (QString& line : lines) {
            if (fm.horizontalAdvance(line) > avail)
                line = fm.elidedText(line, Qt::ElideRight, std::max(avail, 0));
        }
    }

    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    // Empty text still counts as one line, because both branches above add an entry for it.
    const int height = lineHeight * static_cast<int>(lines.size());

    if (measureOnly) {
        // Only the right and bottom edges change; the top left corner stays as the caller gave it.
        rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
        return height;
    }

    int y = rect.top;
    const bool single = (format & DT_SINGLELINE) != 0;
    // Vertical alignment applies to single-line text only; other text starts at the top.
    if (single && (format & DT_VCENTER)) {
        // Height 30 with a 16-pixel line gives an offset of 7. A line taller than the rectangle
        // sticks out on both sides.
        y = rect.top + (rect.Height() - lineHeight) / 2;
    } else if (single && (format & DT_BOTTOM)) {
        y = rect.bottom - lineHeight;
    }
    const int top = y;

    // The narrowed clip is undone by ApplyClip after the loop, and no return lies between the two.
    if (!(format & DT_NOCLIP)) m_d->ClipTo(ToQRect(rect));
    for (const QString& line : lines) {
        const int w = fm.horizontalAdvance(line);
        int x = rect.left;
        // Each line is placed by its own width, and centring wins if both flags are set.
        if (format & DT_CENTER) {
            x = rect.left + (avail - w) / 2;
        } else if (format & DT_RIGHT) {
            x = rect.right - w;
        }
        m_d->DrawTextLine(line, x, y, fm);
        y += lineHeight;
    }
    if (!(format & DT_NOCLIP)) m_d->ApplyClip();

    // The result is the distance from the rectangle's top to the end of the text: centred in a
    // height of 30 with a 16-pixel line it is 7 + 16 = 23, at the bottom it is 30.
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) return top - rect.top + height;
    return height;
}

// Depends only on the selected font, so it works without a target.
CSize CDC::GetTextExtent(const std::string& text) const {
    const QFontMetrics fm(m_d->st.qfont);
    return {fm.horizontalAdvance(QString::fromUtf8(text)), fm.height()};
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, DWORD rop) {
    if (!m_d->painter || w <= 0 || h <= 0) return FALSE;
    const QRect dst(x, y, w, h);
    // These operations take no source picture, so pSrc may be null for them.
    switch (rop) {
        case BLACKNESS:
            m_d->FillOpaque(dst, kBlack, QPainter::CompositionMode_Source);
            return TRUE;
        case WHITENESS:
            m_d->FillOpaque(dst, kWhite, QPainter::CompositionMode_Source);
            return TRUE;
        case DSTINVERT:
            m_d->FillOpaque(dst, kBlack, QPainter::RasterOp_NotDestination);
            return TRUE;
        case PATCOPY:
        case PATINVERT:
            // A hollow brush paints nothing, yet the call still succeeds.
            if (!m_d->st.brushValue.hollow) {
                m_d->FillOpaque(dst, m_d->st.brushValue.color,
                                rop == PATCOPY ? QPainter::CompositionMode_Source
                                               : QPainter::RasterOp_SourceXorDestination);
            }
            return TRUE;
        default:
            break;
    }
    QPainter::CompositionMode mode;
    if (!SourceRasterMode(rop, &mode)) return FALSE;
    QRect area;
    const QImage* src = Impl::SourceImage(pSrc, sx, sy, w, h, &area);
    if (src == nullptr) return FALSE;
    // Source pixels outside the source picture leave the destination alone.
    const QRect valid = area & src->rect();
    // A source area wholly outside the picture is a success with nothing to draw.
    if (valid.isEmpty()) return TRUE;
    // Moves the destination by as much as was cut off: with the source area starting at -3,
    // drawing starts 3 pixels further right.
    const QPoint at(x + valid.x() - area.x(), y + valid.y() - area.y());
    // Copying the area first also makes overlapping transfers within one
    // picture read the pixels as they were before the transfer.
    m_d->Paint(mode).drawImage(at, OpaqueSource(*src, valid));
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, int sw, int sh,
                     DWORD rop) {
    // Equal sizes need no scaling, and BitBlt also trims the area to the source picture.
    if (w == sw && h == sh) return BitBlt(x, y, w, h, pSrc, sx, sy, rop);
    if (!m_d->painter || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return FALSE;
    QPainter::CompositionMode mode;
    // The operations that need no source are BitBlt's alone.
    if (!SourceRasterMode(rop, &mode)) return BitBlt(x, y, w, h, pSrc, sx, sy, rop);
    QRect area;
    const QImage* src = Impl::SourceImage(pSrc, sx, sy, sw, sh, &area);
    if (src == nullptr) return FALSE;
    // Fast scaling picks existing pixels and does not blend them, so the raster operation sees
    // only colours from the source.
    const QImage scaled =
        OpaqueSource(*src, area).scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_d->Paint(mode).drawImage(QPoint(x, y), scaled);
    return TRUE;
}

namespace {

// The area as an image whose pixels of the key colour are fully transparent.
QImage KeyedSource(const QImage& img, const QRect& area, int w, int h, COLORREF transparent) {
    QImage part = img.copy(area);
    // Scaling comes before the key test and must not blend, or edge pixels would mix with the key
    // colour and no longer match it.
    if (part.size() != QSize(w, h))
        part = part.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // This format has an alpha channel for the loop to clear, and its colours are not
    // premultiplied, so they compare directly with the key.
    part = part.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked out on both sides, so only red, green and blue decide the match.
    const QRgb key = ToQRgb(transparent) & RGB_MASK;
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if ((line[x] & RGB_MASK) == key) line[x] = 0;
        }
    }
    return part;
}

}  // namespace

BOOL CDC::TransparentBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, int sw, int sh,
                         COLORREF transparent) {
    if (!m_d->painter || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return FALSE;
    QRect area;
    const QImage* src = Impl::SourceImage(pSrc, sx, sy, sw, sh, &area);
    if (src == nullptr) return FALSE;
    // Fully transparent pixels leave the destination as it was under this mode.
    m_d->Paint(QPainter::CompositionMode_SourceOver)
        .drawImage(QPoint(x, y), KeyedSource(*src, area, w, h, transparent));
    return TRUE;
}

BOOL CDC::DrawBitmap(HBITMAP hBitmap, int x, int y) {
    if (!m_d->painter || hBitmap == nullptr) return FALSE;
    const QImage img = ImageOf(hBitmap);
    // A bitmap with alpha is blended over the picture, while one without covers it completely.
    QPainter& p = m_d->Paint(QPainter::CompositionMode_SourceOver);
    // This bitmap is also the painter's target, and the view shares its memory. The copy keeps the
    // painter from reading pixels it is just overwriting.
    if (hBitmap == m_d->bitmap) {
        p.drawImage(QPoint(x, y), img.copy());
    } else {
        p.drawImage(QPoint(x, y), img);
    }
    return TRUE;
}

BOOL CDC::DrawBitmapTransparent(HBITMAP hBitmap, int x, int y, COLORREF transparent) {
    if (!m_d->painter || hBitmap == nullptr) return FALSE;
    // No test for the DC's own bitmap is needed here, because KeyedSource always works on a copy.
    const QImage img = ImageOf(hBitmap);
    m_d->Paint(QPainter::CompositionMode_SourceOver)
        .drawImage(QPoint(x, y),
                   KeyedSource(img, img.rect(), img.width(), img.height(), transparent));
    return TRUE;
}
