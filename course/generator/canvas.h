#pragma once
// A picture being drawn for the course: a bitmap with a memory DC over it and
// the few strokes the schematic pictures need (fills, bevels, frames, text),
// then its bytes in the format the program or the pages read.

#include <string>

#include "platform/gdi.h"

namespace course {

// Colours of the schematic screens.
inline constexpr COLORREF kFace = RGB(236, 233, 216);      // window and menu face
inline constexpr COLORREF kMenuFace = RGB(249, 248, 244);  // opened menu
inline constexpr COLORREF kHighlight = RGB(49, 106, 197);  // highlighted menu row
inline constexpr COLORREF kShadow = RGB(172, 168, 153);
inline constexpr COLORREF kDarkShadow = RGB(113, 111, 100);
inline constexpr COLORREF kText = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kSkinBlue = RGB(8, 90, 192);   // the shell's caption blue
inline constexpr COLORREF kSkinDeep = RGB(16, 84, 157);  // lesson player panel

class Canvas {
public:
    Canvas(int width, int height, COLORREF fill);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    CDC& Dc() { return m_dc; }

    void Fill(const CRect& rect, COLORREF color);
    // A one-pixel frame just inside the rectangle.
    void Frame(const CRect& rect, COLORREF color);
    // The two-tone edge of a raised (or sunken) panel.
    void Bevel(const CRect& rect, bool raised);
    void Line(int x1, int y1, int x2, int y2, COLORREF color, int width = 1);
    // Text in the "宋体" face (or another), `pixels` high, laid out by DrawText
    // formats; returns the width the text took.
    int Text(const std::string& utf8, CRect rect, COLORREF color, int pixels, UINT format,
             bool bold = false, const std::string& face = "宋体");
    int TextWidth(const std::string& utf8, int pixels, bool bold = false,
                  const std::string& face = "宋体");

    // The picture in a file format; each ends the drawing done so far.
    std::string Jpeg(int quality = 92);
    std::string Png();
    std::string Bmp();
    // Colours are reduced to the picture's own, at most 256.
    std::string Gif();

private:
    void Flush();

    int m_width;
    int m_height;
    HBITMAP m_bitmap;
    CDC m_dc;
};

}  // namespace course
