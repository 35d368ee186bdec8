#pragma once
// The value grammar of the frame script's keys (TISHI_N, TISHI_N_LINE_K,
// focus_N), parsed without touching windows.

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace engine {

// Frame-script values keep at most this many characters of the file's
// encoding (GBK bytes).
inline constexpr std::size_t kMaxScriptValue = 1022;

// A value read from the script as the reader keeps it: its first characters
// that fit in kMaxScriptValue bytes of GBK (a character is never split).
std::string KeptScriptValue(std::string utf8);

struct HintPlacement {
    int x = 0, y = 0, width = 0, height = 0;
};
// "x,y,w,h": numbers taken in order until one does not parse; the rest stay 0.
HintPlacement ParseHintPlacement(std::string_view value);

struct HintLineValue {
    COLORREF color = 0;
    std::string text;
};
// "(r,g,b),text". A value not of that form is all text, in black.
HintLineValue ParseHintLine(std::string_view value);

struct FigureValue {
    int kind = 0;  // 0 rectangle, 1 polyline
    COLORREF color = 0;
    CRect rect;
    std::vector<CPoint> points;
};
// Any number of "<(r,g,b),n,v1,...,vn>"; text outside the brackets is ignored.
// A figure without its closing bracket, with a negative count or with fewer
// numbers than its count is skipped.
std::vector<FigureValue> ParseFigures(std::string_view value);

}  // namespace engine
