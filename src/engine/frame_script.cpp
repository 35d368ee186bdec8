/*
 * Turns frame-script values into plain structs without reporting errors: a malformed value yields
 * zeros, plain black text or one figure fewer. ReadInt and Expect share a cursor, `pos`, that
 * moves only when they succeed, and the parsers chain them and stop at the first mismatch.
 * KeptScriptValue stands apart: it limits a value by its size in GBK, though the text goes in and
 * comes out as UTF-8.
 */
#include "engine/frame_script.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text.h"

namespace engine {
namespace {

// The colour notation shared by hint lines and figures: each component keeps
// its low 8 bits.
COLORREF ColourOf(int r, int g, int b) { return RGB(r & 0xFF, g & 0xFF, b & 0xFF); }

// Reads an integer the way the framework's scanf does (leading blanks, sign,
// digits); advances `pos` past it.
bool ReadInt(std::string_view s, std::size_t& pos, int& out) {
    // Works on a copy of the cursor, so a failed read leaves both `pos` and `out` untouched;
    // ParseHintPlacement relies on this to keep 0 in the fields it could not fill.
    std::size_t p = pos;
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
    std::size_t start = p;
    if (p < s.size() && (s[p] == '-' || s[p] == '+')) ++p;
    std::size_t digits = p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') ++p;
    // A sign without digits is not a number.
    if (p == digits) return false;
    out = static_cast<int>(std::strtol(std::string(s.substr(start, p - start)).c_str(), nullptr, 10));
    pos = p;
    return true;
}

// Skips no blanks, unlike ReadInt: "1, 2" parses, but "1 ,2" stops at the blank.
bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::string KeptScriptValue(std::string utf8) {
    // Every character that is not ASCII takes two bytes in GBK, so a short
    // value needs no conversion.
    if (utf8.size() <= kMaxScriptValue) return utf8;
    const std::string gbk = plat::Utf8ToGbk(utf8);
    if (gbk.size() <= kMaxScriptValue) return utf8;
    std::size_t cut = 0;
    while (cut < gbk.size()) {
        // A byte from 0x81 up leads a two-byte character. If one follows 1021 ASCII bytes, 1021 +
        // 2 exceeds 1022 and the cut stays at 1021.
        const std::size_t width = static_cast<unsigned char>(gbk[cut]) >= 0x81 ? 2 : 1;
        if (cut + width > kMaxScriptValue) break;
        cut += width;
    }
    return plat::GbkToUtf8(std::string_view(gbk).substr(0, cut));
}

HintPlacement ParseHintPlacement(std::string_view value) {
    HintPlacement h;
    int* fields[] = {&h.x, &h.y, &h.width, &h.height};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0 && !Expect(value, pos, ',')) break;
        if (!ReadInt(value, pos, *fields[i])) break;
    }
    return h;
}

HintLineValue ParseHintLine(std::string_view value) {
    std::size_t pos = 0;
    int r = 0, g = 0, b = 0;
    if (Expect(value, pos, '(') && ReadInt(value, pos, r) && Expect(value, pos, ',') &&
        ReadInt(value, pos, g) && Expect(value, pos, ',') && ReadInt(value, pos, b)) {
        // The text follows the first comma after the first closing parenthesis.
        std::size_t close = value.find(')', pos);
        if (close != std::string_view::npos) {
            std::size_t comma = value.find(',', close);
            if (comma != std::string_view::npos) {
                // Later commas belong to the text: "(255,0,0),a,b" gives "a,b".
                return {ColourOf(r, g, b), std::string(value.substr(comma + 1))};
            }
        }
    }
    return {0, std::string(value)};
}

std::vector<FigureValue> ParseFigures(std::string_view value) {
    constexpr std::size_t kMaxFigureText = 255;
    std::vector<FigureValue> out;
    std::size_t open = value.find('<');
    while (open != std::string_view::npos) {
        std::size_t close = value.find('>', open);
        if (close == std::string_view::npos) break;
        std::string_view fig = value.substr(open + 1, std::min(close - open - 1, kMaxFigureText));
        std::size_t pos = 0;
        int r = 0, g = 0, b = 0, n = 0;
        bool ok = Expect(fig, pos, '(') && ReadInt(fig, pos, r) && Expect(fig, pos, ',') &&
                  ReadInt(fig, pos, g) && Expect(fig, pos, ',') && ReadInt(fig, pos, b) &&
                  Expect(fig, pos, ')') && Expect(fig, pos, ',') && ReadInt(fig, pos, n) && n >= 0;
        std::vector<int> nums;
        // The first missing number clears `ok` and ends the loop, so a huge count cannot run past
        // the text.
        for (int i = 0; ok && i < n; ++i) {
            int v = 0;
            ok = Expect(fig, pos, ',') && ReadInt(fig, pos, v);
            nums.push_back(v);
        }
        if (ok) {
            FigureValue f;
            f.color = ColourOf(r, g, b);
            // Four numbers always mean a rectangle, never a two-point line. Other counts are
            // paired into points: 6 numbers give three, 5 give two and the last is dropped.
            if (n == 4) {
                f.kind = 0;
                f.rect = CRect(nums[0], nums[1], nums[2], nums[3]);
            } else {
                f.kind = 1;
                for (int i = 0; i + 1 < n; i += 2) f.points.emplace_back(nums[i], nums[i + 1]);
            }
            out.push_back(std::move(f));
        }
        // Continues after this figure whether it was kept or not, so a bad one does not hide those
        // behind it.
        open = value.find('<', close);
    }
    return out;
}

}  // namespace engine
