// Serving the program's local pages to the browser: addresses, types and
// encodings, and bytes given ahead of a write. See page_serving.h.

#include "platform/page_serving.h"

#include <QString>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>

#include "page_serving_internal.h"
#include "platform/files.h"

namespace {

// Turns the paths and URLs that callers hand in into addresses under the local scheme, and those
// back into the file URLs callers see. For a local path it also builds the answer to serve: a
// status, a type chosen by extension, and the bytes, either given by the caller or read from disk.
// Separately, bytes can be left in one map shared by the whole process, under a fresh key that can
// be taken once or dropped.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A URL with a scheme of at least two letters (so "C:\x" stays a path).
bool HasScheme(const std::string& s) {
    std::size_t colon = s.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = s[i];
        bool ok = std::isalpha(static_cast<unsigned char>(c)) ||
                  (i > 0 && (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' ||
                             c == '.'));
        if (!ok) return false;
    }
    return true;
}

std::string MimeTypeFor(const std::string& path) {
    static const std::map<std::string, const char*> types = {
        {"htm", "text/html"},     {"html", "text/html"},
        {"css", "text/css"},      {"js", "text/javascript"},
        {"png", "image/png"},     {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},   {"gif", "image/gif"},
        {"bmp", "image/bmp"},     {"ico", "image/x-icon"},
        {"svg", "image/svg+xml"}, {"txt", "text/plain"},
        {"xml", "text/xml"},      {"swf", "application/x-shockwave-flash"},
    };
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // The dot must come after the last slash, so "a.b/readme" has no extension and gets the
    // general type, not a lookup of "b/readme".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        auto it = types.find(Lower(path.substr(dot + 1)));
        if (it != types.end()) return it->second;
    }
    return "application/octet-stream";
}

// Whether a page names its own encoding: a byte-order mark, or a meta
// element with a charset before the body.
bool DeclaresCharset(const std::string& page) {
    using plat::detail::FindNoCase;
    // The marks of UTF-8, then UTF-16 big-endian and little-endian.
    if (page.rfind("\xEF\xBB\xBF", 0) == 0 || page.rfind("\xFE\xFF", 0) == 0 ||
        page.rfind("\xFF\xFE", 0) == 0) {
        return true;
    }
    // Without a body tag the whole page is searched; the cap at the page's size also bounds the
    // loop below.
    std::size_t end = std::min(FindNoCase(page, "<body", 0), page.size());
    for (std::size_t pos = FindNoCase(page, "<meta", 0); pos < end;
         pos = FindNoCase(page, "<meta", pos)) {
        std::size_t close = std::min(page.find('>', pos), end);
        if (FindNoCase(page.substr(pos, close - pos), "charset", 0) != std::string::npos)
            return true;
        // Going on from the tag's end always moves forward; an unclosed tag puts pos at end, which
        // finishes the loop.
        pos = close;
    }
    return false;
}

std::map<std::string, std::string>& BytesAhead() {
    static std::map<std::string, std::string> ahead;
    return ahead;
}

}  // namespace

namespace plat::detail {

QUrl ServedUrlForPath(const std::string& winOrNativePath) {
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(plat::NativePath(winOrNativePath)));
    url.setScheme(QString::fromLatin1(kLocalScheme));
    return url;
}

QUrl LoadUrlFor(const std::string& urlOrPath) {
    std::string lower = Lower(urlOrPath.substr(0, 5));
    // Tested before HasScheme, which would accept "file" as well and hand the URL on without
    // moving it to the local scheme.
    if (lower == "file:") {
        std::string rest = urlOrPath.substr(5);
        if (rest.size() >= 2 && (rest[0] == '/' || rest[0] == '\\') &&
            (rest[1] == '/' || rest[1] == '\\')) {
            rest = rest.substr(2);
            if (Lower(rest.substr(0, 10)) == "localhost/") rest = rest.substr(9);
        }
        return ServedUrlForPath(rest);
    }
    if (HasScheme(urlOrPath)) return QUrl(QString::fromStdString(urlOrPath));
    return ServedUrlForPath(urlOrPath);
}

// Local files as file URLs; HTML text shown as a page has no address of its
// own.
std::string ShownUrl(QUrl url) {
    if (url.scheme() == QLatin1String("data")) return kBlankUrl;
    // The URL was passed by value, so changing its scheme leaves the caller's as it was.
    if (url.scheme() == QLatin1String(kLocalScheme)) url.setScheme(QStringLiteral("file"));
    return url.toString().toStdString();
}

std::optional<std::string> ServedFileBytes(const QUrl& url) {
    if (url.scheme() != QLatin1String(kLocalScheme)) return std::nullopt;
    // The path is decoded first because file names on disk hold the plain characters: "%20" in the
    // address is a space in the name.
    return plat::ReadFileBytes(plat::NativePath(url.path(QUrl::FullyDecoded).toStdString()));
}

}  // namespace plat::detail

namespace plat {

std::string PageAddressFor(const std::string& urlOrPath) {
    return detail::LoadUrlFor(urlOrPath).toString(QUrl::FullyEncoded).toStdString();
}

std::string ShownAddressFor(const std::string& urlOrPath) {
    return detail::ShownUrl(detail::LoadUrlFor(urlOrPath));
}

ServedPage ServeLocalPage(const std::string& path, const std::optional<std::string>& given) {
    ServedPage page;
    const std::string native = plat::NativePath(path);
    // Given bytes stand in for the file, so the path need not exist then. A missing file is
    // NotFound; one that exists but gives no bytes when read is Failed.
    if (!given && !plat::FileExists(native)) {
        page.status = ServedPage::Status::NotFound;
        return page;
    }
    std::optional<std::string> bytes = given ? given : plat::ReadFileBytes(native);
    if (!bytes) {
        page.status = ServedPage::Status::Failed;
        return page;
    }
    page.status = ServedPage::Status::Served;
    page.mimeType = MimeTypeFor(path);
    if (page.mimeType == "text/html") {
        *bytes = ResolveConditionalComments(*bytes);
        // Checked on the resolved text, so the answer fits the bytes that are really served. A
        // page that names no encoding is labelled GBK here.
        if (!DeclaresCharset(*bytes)) page.mimeType = "text/html;charset=GBK";
    }
    page.body = std::move(*bytes);
    return page;
}

std::string GiveBytesAhead(std::string bytes) {
    static std::uint64_t keys = 0;
    // The counter goes up before use and is never reset, so keys run "ahead-1", "ahead-2" and a
    // taken key does not come back for other bytes.
    std::string key = "ahead-" + std::to_string(++keys);
    BytesAhead()[key] = std::move(bytes);
    return key;
}

std::optional<std::string> TakeBytesAhead(const std::string& key) {
    auto it = BytesAhead().find(key);
    if (it == BytesAhead().end()) return std::nullopt;
    // The bytes are moved out before the erase, which destroys the entry; a second take of the
    // same key returns nullopt.
    std::string bytes = std::move(it->second);
    BytesAhead().erase(it);
    return bytes;
}

bool HasBytesAhead(const std::string& key) {
    return BytesAhead().count(key) != 0;
}

void ForgetBytesAhead(const std::string& key) {
    // Erasing a key that was already taken or never given does nothing, so callers need not check
    // first.
    BytesAhead().erase(key);
}

}  // namespace plat
