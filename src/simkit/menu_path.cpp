/*
 * Splits a menu path at its > signs and joins the parts again, with _ for a menu's key or with >
 * for display.
 */
#include "simkit/menu_path.h"

#include "platform/text.h"

namespace simkit {

MenuPath::MenuPath(std::string_view text) : m_parts(plat::Split(text, '>')) {}

int MenuPath::Number(std::size_t k) const {
    return k < m_parts.size() ? plat::ToInt(m_parts[k]) : 0;
}

std::string MenuPath::MenuOf(std::size_t k) const {
    std::string menu;
    for (std::size_t i = 0; i < k && i < m_parts.size(); ++i) menu += (i ? "_" : "") + m_parts[i];
    return menu;
}

// A lone part counts as the menu itself; otherwise the last part is the item and is dropped, so
// 1>2>03 gives 1_2.
std::string MenuPath::Menu() const {
    return m_parts.size() == 1 ? m_parts[0] : MenuOf(m_parts.size() - 1);
}

std::string MenuPath::Text() const {
    std::string text;
    for (std::size_t i = 0; i < m_parts.size(); ++i) text += (i ? ">" : "") + m_parts[i];
    return text;
}

std::string MenuPath::OfItem(std::string_view menu, int item) {
    std::string path;
    for (const std::string& part : plat::Split(menu, '_')) path += part + ">";
    return path + plat::Format("%02d", item);
}

}  // namespace simkit
