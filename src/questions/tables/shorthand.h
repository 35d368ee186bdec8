#pragma once
// Shorthand the question tables share, so a row reads like the behaviour it
// encodes: "L(rect)" is a left click there, "Ticked(box)" a condition on a box.

#include <string>
#include <utility>
#include <vector>

#include "platform/compiler.h"
#include "questions/catalog.h"

namespace questions::shorthand {

using Texts = std::vector<std::string>;

// Picture buttons created without sibling clipping or without a tooltip.
inline constexpr bool kNoClip = false;
inline constexpr bool kNoTooltip = false;

// The command line most recorded screens show, below the drawing area.
inline constexpr CRect kCommandLine{56, 531, 705, 544};
// That command line where the recorded prompt ends at `left` (a few screens
// also end it further left or higher up).
inline CommandLine LineFrom(int left, int right = 705, int bottom = 544) {
    return {{left, 531, right, bottom}};
}

// The command line of the text and dimension-style screens, one pixel higher
// and shorter, from the end of its prompt.
inline CommandLine LineAt(int left) {
    return {{left, 530, 704, 543}};
}

// A field holding one of the accepted texts, compared exactly as typed.
inline Is Reads(std::string field, Texts texts) {
    return {std::move(field), std::move(texts)};
}
// A check or radio box ticked (true) or clear (false).
inline Is Ticked(std::string box, bool on = true) {
    return {std::move(box), on};
}
// A combo box showing the item at this index (from 0).
inline Is Shows(std::string combo, int index) {
    return {std::move(combo), index};
}

// A scroll bar standing at this position.
inline Is ScrolledTo(std::string bar, int position) {
    return {std::move(bar), position};
}

// Radio boxes "r1", "r2", ... of one group (none starts a new group), box
// `selected` (from 1) checked.
inline std::vector<Setup> Radios(const std::vector<CRect>& at, int selected) {
    std::vector<Setup> radios;
    for (std::size_t i = 0; i < at.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        // GCC 12 inlines this short string copy and reports an overlap of impossible
        // size, a known false positive of its -Wrestrict on std::string.
        TESSALY_GCC_WARNING_OFF("-Wrestrict")
        std::string name = "r" + std::to_string(k);
        TESSALY_GCC_WARNING_ON
        radios.push_back(Check{.name = std::move(name), .rect = at[i], .on = k == selected, .radio = true});
    }
    return radios;
}
// Box k of `count` radio boxes checked, the others clear.
inline std::vector<Is> OnlyRadio(int k, int count) {
    std::vector<Is> when;
    // GCC 12 inlines this short string copy and reports an overlap of impossible
    // size, a known false positive of its -Wrestrict on std::string.
    TESSALY_GCC_WARNING_OFF("-Wrestrict")
    for (int i = 1; i <= count; ++i) when.push_back(Ticked("r" + std::to_string(i), i == k));
    TESSALY_GCC_WARNING_ON
    return when;
}

inline Click L(Hot where) {
    return {Mouse::Left, {where}};
}
inline Click L2(Hot where) {
    return {Mouse::Double, {where}};
}
inline Click R(Hot where) {
    return {Mouse::Right, {where}};
}

// The menu bar of the recorded screens that show it a little lower, at
// (26, 32), built for one item of a drop-down ("08>03"): the title and the
// item blink with the hint.
inline MenuBar LowMenuBar(const std::string& item) {
    const std::string menu = item.substr(0, item.find('>'));
    return {26, 32, {menu}, {"bar " + menu, item}};
}

// The command line of the recorded screens whose prompt sits a few pixels
// higher, from the end of the prompt: (left, 526)-(696, 540).
inline CommandLine PromptAt(int left) {
    return {{left, 526, 696, 540}};
}

}  // namespace questions::shorthand
