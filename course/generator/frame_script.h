#pragma once
// The frame script of a question pack (its ".ini" member), section [Course]:
// per frame N its background picture backG_N, its highlight figures focus_N,
// its hint panel placement TISHI_N and its hint lines TISHI_N_LC and
// TISHI_N_LINE_K (line K is method K of the frame).

#include <string>
#include <vector>

#include "platform/types.h"

namespace course {

struct ScriptFigure {
    COLORREF color = RGB(255, 0, 0);
    // Four numbers: a rectangle (left, top, right, bottom); otherwise the
    // points of a polyline, x1, y1, x2, y2, ...
    std::vector<int> numbers;
};

struct ScriptHintLine {
    COLORREF color = RGB(255, 0, 0);
    std::string text;  // UTF-8, may hold commas and parentheses
};

struct ScriptFrame {
    std::string background;  // member name of the frame's picture in the pack
    std::vector<ScriptFigure> figures;
    // Hint panel offset from the frame window's corner, and its size (used
    // only when both are positive).
    int panelX = 0, panelY = 0, panelWidth = 0, panelHeight = 0;
    std::vector<ScriptHintLine> hints;
};

// The script's text, frames numbered from 1, with CR LF line ends. It is
// UTF-8: the pack holds it in GBK (ToGbk), as the program reads it.
std::string FrameScriptText(const std::vector<ScriptFrame>& frames);

}  // namespace course
