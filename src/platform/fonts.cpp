// Fonts: the face names the program asks for, mapped onto the families that
// are installed, and LOGFONT heights and weights mapped onto toolkit fonts.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "gdi_internal.h"

namespace {

// Every face the program asks for ends up as one of these two families, so both have to be
// installed.
constexpr const char* kSerifFamily = "Noto Serif CJK SC";
constexpr const char* kSansFamily = "Noto Sans CJK SC";

// The UI font a DC or control gets when nobody chose one.
constexpr int kDefaultPixelSize = 12;
// A positive LOGFONT height is the whole cell (ascent + descent); the
// installed CJK families carry tall ascenders, so the character height that
// fits such a cell is a little smaller.
constexpr double kCellToCharHeight = 0.85;
constexpr int kScreenDpi = 96;

struct FaceMapping {
    std::string_view face;  // compared ignoring ASCII case
    const char* family;
};

// Scanned from the top, and the first match wins. The non-ASCII names match byte for byte, so
// callers must pass them in the same encoding as this table.
constexpr FaceMapping kFaceMappings[] = {
    {"宋体", kSerifFamily},
    {"新宋体", kSerifFamily},
    {"SimSun", kSerifFamily},
    {"NSimSun", kSerifFamily},
    {"MS Song", kSerifFamily},
    {"Noto Serif CJK SC", kSerifFamily},
    {"黑体", kSansFamily},
    {"SimHei", kSansFamily},
    {"微软雅黑", kSansFamily},
    {"Microsoft YaHei", kSansFamily},
    {"楷体", kSansFamily},
    {"楷体_GB2312", kSansFamily},
    {"KaiTi", kSansFamily},
    {"仿宋", kSansFamily},
    {"仿宋_GB2312", kSansFamily},
    {"FangSong", kSansFamily},
    {"Microsoft Sans Serif", kSansFamily},
    {"MS Sans Serif", kSansFamily},
    {"MS Shell Dlg", kSansFamily},
    {"MS Shell Dlg 2", kSansFamily},
    {"Tahoma", kSansFamily},
    {"Arial", kSansFamily},
    {"Verdana", kSansFamily},
    {"Noto Sans CJK SC", kSansFamily},
};

// Only A to Z are folded. Bytes of multi-byte characters pass through unchanged, so no locale can
// alter the result.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// An empty or unlisted face gets the sans family, so the result always names a family and callers
// need no failure path.
std::string ResolveFontFamily(const std::string& face) {
    for (const auto& m : kFaceMappings) {
        if (EqualsIgnoringAsciiCase(face, m.face)) return m.family;
    }
    return kSansFamily;
}

// Negative heights already mean character height: -16 gives 16. Zero gives 12. Positive cell
// heights are scaled: 20 * 0.85 gives 17. The floor of 1 keeps the size valid for
// QFont::setPixelSize.
int FontPixelSize(int lfHeight) {
    if (lfHeight < 0) return -lfHeight;
    if (lfHeight == 0) return kDefaultPixelSize;
    return std::max(1, static_cast<int>(std::lround(lfHeight * kCellToCharHeight)));
}

// Only gathers the arguments into a LOGFONT; CreateFontIndirect decides whether the font may be
// set.
BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                       const std::string& face) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    lf.lfFaceName = face;
    return CreateFontIndirect(lf);
}

// The size is in tenths of a point: 90 gives 90 * 96 / 720 = 12, stored as -12 so that
// FontPixelSize takes it as a character height and does not scale it.
BOOL CFont::CreatePointFont(int pointTenths, const std::string& face) {
    LOGFONT lf;
    // Points on a 96-dpi screen, rounded the way the framework's MulDiv rounds.
    lf.lfHeight = -static_cast<int>(std::lround(pointTenths * kScreenDpi / 720.0));
    lf.lfWeight = FW_NORMAL;
    lf.lfFaceName = face;
    return CreateFontIndirect(lf);
}

// Stock fonts are shared and refuse changes. A DC that already selected this font keeps the QFont
// built at that moment, so a new description shows only after selecting it again.
BOOL CFont::CreateFontIndirect(const LOGFONT& lf) {
    if (m_stock) return FALSE;
    m_lf = lf;
    m_created = true;
    return TRUE;
}

// On failure the caller's structure is left as it was.
BOOL CFont::GetLogFont(LOGFONT* lf) const {
    if (!m_created || lf == nullptr) return FALSE;
    *lf = m_lf;
    return TRUE;
}

namespace plat::detail {

LOGFONT DefaultLogFont() {
    LOGFONT lf;
    // Negative on purpose: +12 would be read as a cell height and shrink to 10 pixels.
    lf.lfHeight = -kDefaultPixelSize;
    lf.lfWeight = FW_NORMAL;
    lf.lfFaceName = "MS Shell Dlg";
    return lf;
}

// Reads only the face, height, weight, style flags and quality; width, escapement, orientation,
// character set and pitch have no effect on the result.
QFont ToQFont(const LOGFONT& lf) {
    QFont font;
    font.setFamilies({QString::fromStdString(ResolveFontFamily(lf.lfFaceName))});
    font.setPixelSize(FontPixelSize(lf.lfHeight));
    // FW_DONTCARE is zero and must be caught before the clamp, which would turn it into the
    // thinnest weight. A weight of 1200 becomes FW_HEAVY.
    const int weight =
        lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp(lf.lfWeight, FW_THIN, FW_HEAVY);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    if (lf.lfQuality == NONANTIALIASED_QUALITY) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A missing font or one without a handle falls back to the default, so callers always get a usable
// QFont.
QFont ToQFont(const CFont* font) {
    if (font == nullptr || font->GetSafeHandle() == nullptr) return ToQFont(DefaultLogFont());
    return ToQFont(font->LogFont());
}

}  // namespace plat::detail
