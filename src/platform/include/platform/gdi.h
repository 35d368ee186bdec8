#pragma once
// Drawing services of the window layer: bitmaps, pens, brushes, fonts and the
// drawing context (CDC). The names and the pixel rules are those of the desktop
// framework the system was designed against:
//   - rectangles include left/top and exclude right/bottom;
//   - a line from A to B colours A and not B;
//   - the outline of Rectangle() lies inside the rectangle, so a 3-pixel pen on
//     (10,20,110,60) colours columns 10..109 and rows 20..59 only.
// Nothing here exposes a toolkit type; the engine underneath is private.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/types.h"

// ---------------------------------------------------------------------------
// Bitmaps (see bitmap.h)
// ---------------------------------------------------------------------------

// Encoders (JPEG is bitmap.h's); an empty result (or false) on failure or
// for nullptr.
bool SaveBitmapPng(HBITMAP hBitmap, const std::string& winPath);
std::string EncodePng(HBITMAP hBitmap);
std::string EncodeBmp(HBITMAP hBitmap);

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------

// Pen styles. Dashed and dotted styles apply to 1-pixel pens; wider ones draw solid.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;

// Font weights.
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_THIN = 100;
inline constexpr int FW_EXTRALIGHT = 200;
inline constexpr int FW_LIGHT = 300;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_MEDIUM = 500;
inline constexpr int FW_SEMIBOLD = 600;
inline constexpr int FW_BOLD = 700;
inline constexpr int FW_EXTRABOLD = 800;
inline constexpr int FW_HEAVY = 900;

// Character sets (kept for the record; every font here is Unicode).
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE GB2312_CHARSET = 134;

// Precision, quality, pitch and family.
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;
inline constexpr BYTE ANTIALIASED_QUALITY = 4;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Mix modes for pens and brushes (SetROP2).
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_COPYPEN = 13;

// Raster operations for BitBlt / StretchBlt.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// DrawText formats.
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;

// Clip-region results.
inline constexpr int RGN_ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

// ---------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------

inline constexpr int LF_FACESIZE = 32;

// The description a font is made from.
struct LOGFONT {
    int lfHeight = 0;  // < 0: character (em) height in pixels; > 0: cell height; 0: default
    int lfWidth = 0;   // average character width; 0: the font's own (other values are not honoured)
    int lfEscapement = 0;  // tenths of a degree (not honoured: text is always drawn level)
    int lfOrientation = 0;
    int lfWeight = FW_DONTCARE;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;
    BYTE lfOutPrecision = OUT_DEFAULT_PRECIS;
    BYTE lfClipPrecision = CLIP_DEFAULT_PRECIS;
    BYTE lfQuality = DEFAULT_QUALITY;
    BYTE lfPitchAndFamily = DEFAULT_PITCH;
    std::string lfFaceName;  // UTF-8; what the caller asked for, before ResolveFontFamily
};

// The installed family used for a face name the program asks for ("宋体",
// "Tahoma", ...). Unknown faces get the sans family.
std::string ResolveFontFamily(const std::string& face);

// The pixel size a LOGFONT height stands for.
int FontPixelSize(int lfHeight);

// ---------------------------------------------------------------------------
// Drawing objects
// ---------------------------------------------------------------------------

class CDC;
namespace plat::detail {
struct DcAccess;
}

// Base of pens, brushes, fonts and bitmaps. An object is "created" once one of
// its Create functions has succeeded; stock objects cannot be deleted.
class CGdiObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap };

    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;

    Kind GetKind() const { return m_kind; }
    // Non-null while the object is created.
    const void* GetSafeHandle() const { return m_created ? this : nullptr; }
    // Returns the object to its uncreated state; FALSE when it was not created
    // or is a stock object.
    virtual BOOL DeleteObject();
    bool IsStock() const { return m_stock; }

protected:
    explicit CGdiObject(Kind kind) : m_kind(kind) {}
    bool m_created = false;
    bool m_stock = false;

private:
    Kind m_kind;
    friend CGdiObject* GetStockObject(int);
};

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(Kind::Pen) {}
    CPen(int style, int width, COLORREF color) : CGdiObject(Kind::Pen) {
        CreatePen(style, width, color);
    }
    BOOL CreatePen(int style, int width, COLORREF color);

    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    COLORREF GetColor() const { return m_color; }

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(Kind::Brush) {}
    explicit CBrush(COLORREF color) : CGdiObject(Kind::Brush) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);

    bool IsHollow() const { return m_hollow; }
    COLORREF GetColor() const { return m_color; }

private:
    friend CGdiObject* GetStockObject(int);
    bool m_hollow = false;
    COLORREF m_color = 0;
};

class CFont : public CGdiObject {
public:
    CFont() : CGdiObject(Kind::Font) {}
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const std::string& face);
    // A font of pointTenths tenths of a point on a 96-dpi screen.
    BOOL CreatePointFont(int pointTenths, const std::string& face);
    BOOL CreateFontIndirect(const LOGFONT& lf);
    // FALSE when the font is not created.
    BOOL GetLogFont(LOGFONT* lf) const;
    const LOGFONT& LogFont() const { return m_lf; }

private:
    friend CGdiObject* GetStockObject(int);
    LOGFONT m_lf;
};

// Wraps an HBITMAP and owns it: the destructor and DeleteObject release it.
// Detach hands the bitmap back without releasing it.
class CBitmap : public CGdiObject {
public:
    CBitmap() : CGdiObject(Kind::Bitmap) {}
    ~CBitmap() override;

    // Takes ownership of hBitmap (releasing any bitmap held before); FALSE for nullptr.
    BOOL Attach(HBITMAP hBitmap);
    HBITMAP Detach();
    HBITMAP GetSafeHandle() const { return m_hBitmap; }
    operator HBITMAP() const { return m_hBitmap; }
    // A black w x h bitmap; the DC only says which kind of DC it goes with.
    BOOL CreateCompatibleBitmap(CDC* pDC, int w, int h);
    CSize GetBitmapSize() const { return ::GetBitmapSize(m_hBitmap); }
    BOOL DeleteObject() override;

private:
    HBITMAP m_hBitmap = nullptr;
};

// The shared stock object for an id; nullptr for an unknown id. Never delete it.
CGdiObject* GetStockObject(int id);

// ---------------------------------------------------------------------------
// The drawing context
// ---------------------------------------------------------------------------

// A DC draws either into a window's picture (set up by the window layer) or,
// as a memory DC, into the bitmap selected into it. Coordinates are logical:
// device = logical + viewport origin. Until it has a target every drawing call
// does nothing. Selected objects are copied on selection, so a pen or font
// changed or destroyed after selection does not affect what is drawn; the
// returned "previous" pointers are only for putting things back.
class CDC {
public:
    CDC();
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory DC with no bitmap selected (ending any drawing it did).
    BOOL CreateCompatibleDC(CDC* pDC = nullptr);
    // Ends drawing and lets go of a selected bitmap.
    BOOL DeleteDC();
    // True while the DC has somewhere to draw.
    bool HasTarget() const;

    // Selection. Each returns what was selected before. Selecting a bitmap
    // works on memory DCs only (nullptr selects none); a bitmap can be selected
    // into one DC at a time.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    HBITMAP SelectObject(HBITMAP hBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CGdiObject* SelectStockObject(int id);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;

    // Attributes.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);
    int GetROP2() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint pt) { return SetViewportOrg(pt.x, pt.y); }
    CPoint GetViewportOrg() const;
    CPoint OffsetViewportOrg(int dx, int dy);

    // Clipping, in logical coordinates.
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(const CRect& rect) {
        return IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom);
    }
    int GetClipBox(CRect* pRect) const;
    // Returns the saved level (1, 2, ...) or 0.
    int SaveDC();
    // A level from SaveDC, or a negative count back from the most recent.
    BOOL RestoreDC(int savedDC);

    // Shapes: pen outline inside the rectangle, brush interior, both under ROP2.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const CRect& rect) {
        return Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const CRect& rect) {
        return Ellipse(rect.left, rect.top, rect.right, rect.bottom);
    }
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint pt) { return LineTo(pt.x, pt.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const CPoint* points, int count);

    // Fills: plain copies, ROP2 does not apply.
    void FillRect(const CRect& rect, CBrush* pBrush);
    // Also makes `color` the DC's background colour, as the framework's does.
    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(const CRect& rect, CBrush* pBrush);
    // Top and left edges in topLeft, right and bottom edges in bottomRight.
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    // Inverts every other pixel of a 1-pixel frame; drawing it twice restores.
    void DrawFocusRect(const CRect& rect);
    void InvertRect(const CRect& rect);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(CPoint pt) const { return GetPixel(pt.x, pt.y); }
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(CPoint pt, COLORREF color) { return SetPixel(pt.x, pt.y, color); }

    // Text (UTF-8). (x, y) is the top-left corner of the text cell.
    BOOL TextOut(int x, int y, const std::string& text);
    // Returns the height of the text (from rect.top to its bottom for
    // DT_VCENTER / DT_BOTTOM); with DT_CALCRECT only measures and sets rect.
    int DrawText(const std::string& text, CRect& rect, UINT format);
    int DrawText(const std::string& text, CRect* pRect, UINT format) {
        return DrawText(text, *pRect, format);
    }
    CSize GetTextExtent(const std::string& text) const;

    // Block transfers between DCs. Coordinates are logical on each side.
    BOOL BitBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, DWORD rop);
    BOOL StretchBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, int sw, int sh,
                    DWORD rop);
    // Pixels of colour `transparent` in the source keep the destination.
    BOOL TransparentBlt(int x, int y, int w, int h, CDC* pSrc, int sx, int sy, int sw, int sh,
                        COLORREF transparent);
    // Draws a whole bitmap at (x, y) (blending it when it carries alpha).
    BOOL DrawBitmap(HBITMAP hBitmap, int x, int y);
    BOOL DrawBitmapTransparent(HBITMAP hBitmap, int x, int y, COLORREF transparent);

    struct Impl;

private:
    friend struct plat::detail::DcAccess;
    std::unique_ptr<Impl> m_d;
};
