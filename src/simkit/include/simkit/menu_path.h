#pragma once
// The menu-path notation of the question tables, the hint lines and the
// driver: "01>20" is item 20 of drop-down 01, "06>24>02" item 2 of the cascade
// that item 24 of drop-down 06 opens. Menu windows are named by the path that
// leads to them with underscores ("06", "06_24"). Parsed and printed here only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace simkit {

class MenuPath {
public:
    // Splits at every '>'; there is always at least one part.
    explicit MenuPath(std::string_view text);

    // The parts as written ("06", "24", "02").
    const std::vector<std::string>& Parts() const { return m_parts; }
    std::size_t Size() const { return m_parts.size(); }
    // Part k as a number (0 where it is none).
    int Number(std::size_t k) const;
    // The bar title the path starts at.
    int Title() const { return Number(0); }
    // The item clicked at the end.
    int Last() const { return Number(m_parts.size() - 1); }
    // The menu window holding part k (1 <= k < Size()): parts 0..k-1 joined
    // with underscores.
    std::string MenuOf(std::size_t k) const;
    // The menu window holding the last item ("06>24>02": "06_24"); a path of
    // one part names its own window.
    std::string Menu() const;
    std::string Text() const;

    // The path of item `item` of a menu window: ("06_24", 2) gives "06>24>02".
    static std::string OfItem(std::string_view menu, int item);

private:
    std::vector<std::string> m_parts;
};

}  // namespace simkit
