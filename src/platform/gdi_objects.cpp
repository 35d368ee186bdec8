// Drawing objects: pens, brushes and bitmaps as the program creates and
// deletes them, and the stock objects, which cannot be deleted.

#include <algorithm>

#include "gdi_dc.h"

using namespace plat::detail;

// Only the created mark is cleared; the colour, width or style stays in the object. A stock
// object, or one not created or already deleted, gives FALSE.
BOOL CGdiObject::DeleteObject() {
    if (!m_created || m_stock) return FALSE;
    m_created = false;
    return TRUE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    if (m_stock) return FALSE;
    m_style = style;
    // Zero and negative widths become 1, so a created pen has a width of at least one pixel, which
    // Rectangle relies on when it uses the width as its inset and frame thickness.
    m_width = std::max(1, width);
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (m_stock) return FALSE;
    // A brush object can be created again with another colour, so a hollow mark left from before
    // has to go.
    m_hollow = false;
    m_color = color;
    m_created = true;
    return TRUE;
}

CBitmap::~CBitmap() {
    DeleteBitmap(m_hBitmap);
}

BOOL CBitmap::Attach(HBITMAP hBitmap) {
    if (hBitmap == nullptr) return FALSE;
    // Attaching the handle already held must not free it, or the object would keep a handle to a
    // deleted bitmap. A different bitmap held before is deleted here, since this object owns it.
    if (hBitmap != m_hBitmap) DeleteBitmap(m_hBitmap);
    m_hBitmap = hBitmap;
    m_created = true;
    return TRUE;
}

// Ownership passes to the caller: the destructor then finds no handle of this object's to delete.
HBITMAP CBitmap::Detach() {
    HBITMAP h = m_hBitmap;
    m_hBitmap = nullptr;
    m_created = false;
    return h;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* /*pDC*/, int w, int h) {
    HBITMAP bmp = CreateBitmap32(w, h, kBlack);
    if (bmp == nullptr) return FALSE;
    // Attach frees a bitmap held from an earlier call, and only after the new one exists, so a
    // failed creation leaves the old bitmap in place.
    return Attach(bmp);
}

BOOL CBitmap::DeleteObject() {
    if (m_hBitmap == nullptr) return FALSE;
    DeleteBitmap(Detach());
    return TRUE;
}

namespace {

struct StockObjects {
    CBrush brushes[NULL_BRUSH + 1];
    CPen whitePen, blackPen, nullPen;
    CFont systemFont, guiFont;
};

}  // namespace

CGdiObject* GetStockObject(int id) {
    static StockObjects* stock = [] {
        auto* s = new StockObjects;  // never freed: DCs may refer to it until exit
        const COLORREF greys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                  RGB(64, 64, 64), RGB(0, 0, 0)};
        // The brush id is the index into both arrays, so the greys must stand in the order of the
        // ids from WHITE_BRUSH to BLACK_BRUSH.
        for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; ++i) s->brushes[i].CreateSolidBrush(greys[i]);
        s->brushes[NULL_BRUSH].CreateSolidBrush(kBlack);
        // Set after CreateSolidBrush, which clears the hollow mark.
        s->brushes[NULL_BRUSH].m_hollow = true;
        s->whitePen.CreatePen(PS_SOLID, 1, kWhite);
        s->blackPen.CreatePen(PS_SOLID, 1, kBlack);
        s->nullPen.CreatePen(PS_NULL, 1, kBlack);
        s->systemFont.CreateFontIndirect(DefaultLogFont());
        s->guiFont.CreateFontIndirect(DefaultLogFont());
        CGdiObject* all[] = {&s->brushes[0], &s->brushes[1], &s->brushes[2], &s->brushes[3],
                             &s->brushes[4], &s->brushes[5], &s->whitePen,   &s->blackPen,
                             &s->nullPen,    &s->systemFont, &s->guiFont};
        // The stock mark comes last because CreatePen and CreateSolidBrush refuse objects that
        // carry it. From here on DeleteObject refuses them too.
        for (CGdiObject* o : all) o->m_stock = true;
        return s;
    }();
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
