/*
 * Collects page text piece by piece as UTF-8 and converts the whole to GBK text-mode bytes when
 * the bytes are asked for; writing them to disk is a separate step.
 */
#include "pages/page_text.h"

#include <cstdarg>

#include "platform/files.h"
#include "platform/text.h"

namespace pages {

void PageText::Piece(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    m_text += plat::VFormat(fmt, args);
    va_end(args);
}

std::string PageText::FileBytes() const {
    return TextModeGbk(m_text);
}

std::string TextModeGbk(std::string_view utf8) {
    return plat::TextModeBytes(plat::Utf8ToGbk(utf8));
}

bool WritePageFile(const std::string& winPath, std::string_view bytes) {
    return plat::WriteFileBytes(winPath, bytes, plat::FileUse::Scratch);
}

}  // namespace pages
