#pragma once
// Shorthand the question tables share, so a row reads like the behaviour it
// encodes: "L(rect)" is a left click there, "Ticked(box)" a condition on a box.

#include <string>
#include <utility>
#include <vector>

#include "questions/catalog.h"

namespace questions::shorthand {

using Texts = std::vector<std::string>;

// Picture buttons created without sibling clipping or without a tooltip.
inline constexpr bool kNoClip = false;
inline constexpr bool kNoTooltip = false;

// The command line most recorded screens show, below the drawing area.
inline constexpr CRect kCommandLine{56, 531, 705, 544};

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
