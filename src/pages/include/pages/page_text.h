#pragma once
// Generated pages are written the way the system always wrote them: fixed
// pieces formatted printf-style ("%%" gives "%") one after another into a
// text-mode file. A text-mode stream writes every LF as CR LF, so a piece's
// own CR LF reaches the file as CR CR LF; the text is GBK. Pages refer to
// their pictures and style sheets relative to the skin folder.
//
// Writers are pure: they return the file's bytes, and the caller writes them
// and navigates to the file.

#include <string>
#include <string_view>

namespace pages {

// Shown when a generated page cannot be created.
inline constexpr char kPageFailedText[] = "文件创建失败!";

class PageText {
public:
    // Appends one piece.
    void Piece(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // The text as formatted (UTF-8).
    const std::string& Text() const { return m_text; }
    // The file's bytes: GBK, each LF written as CR LF.
    std::string FileBytes() const;

private:
    std::string m_text;
};

// GBK bytes of UTF-8 text as a text-mode stream writes them.
std::string TextModeGbk(std::string_view utf8);

// Creates (or empties) the page file and writes its bytes; false when the
// file cannot be created or written. A page is made again from the study
// record whenever it is shown, so the write is whole or nothing but is not
// waited for on disk: on a slow disk that wait came before every pane showed.
bool WritePageFile(const std::string& winPath, std::string_view bytes);

}  // namespace pages
