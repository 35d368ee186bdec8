/*
 * Writes the script of a pack one key=value line at a time, all under a single section head. Texts
 * go in unescaped, so the caller must pass picture names and hints without line breaks.
 */
#include "frame_script.h"

#include "platform/compiler.h"
#include "platform/text.h"

namespace course {

namespace {

std::string Rgb(COLORREF c) {
    return plat::Format("(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

std::string FrameScriptText(const std::vector<ScriptFrame>& frames) {
    std::string out = "[Course]\r\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const ScriptFrame& f = frames[i];
        const int n = static_cast<int>(i) + 1;
        out += plat::Format("backG_%d=%s\r\n", n, f.background.c_str());
        std::string focus;
        // Each figure is bracketed, so they follow one another without a separator. A red
        // rectangle 10,20,110,60 becomes <(255,0,0),4,10,20,110,60>; the 4 counts the numbers
        // after it, not the points.
        for (const ScriptFigure& fig : f.figures) {
            // GCC 12 inlines this short string copy and reports an overlap of impossible
            // size, a known false positive of its -Wrestrict on std::string.
            TESSALY_GCC_WARNING_OFF("-Wrestrict")
            focus +=
                "<" + Rgb(fig.color) + plat::Format(",%d", static_cast<int>(fig.numbers.size()));
            TESSALY_GCC_WARNING_ON
            for (int v : fig.numbers) focus += plat::Format(",%d", v);
            focus += ">";
        }
        out += plat::Format("focus_%d=%s\r\n", n, focus.c_str());
        out += plat::Format("TISHI_%d=%d,%d,%d,%d\r\n", n, f.panelX, f.panelY, f.panelWidth,
                            f.panelHeight);
        out += plat::Format("TISHI_%d_LC=%d\r\n", n, static_cast<int>(f.hints.size()));
        // The hint text goes last on its line, so commas in it come after the fixed fields.
        for (std::size_t k = 0; k < f.hints.size(); ++k) {
            out += plat::Format("TISHI_%d_LINE_%d=%s,%s\r\n", n, static_cast<int>(k) + 1,
                                Rgb(f.hints[k].color).c_str(), f.hints[k].text.c_str());
        }
    }
    return out;
}

}  // namespace course
