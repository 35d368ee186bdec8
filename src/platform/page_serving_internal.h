#pragma once
// The page-serving rules in the toolkit's types, for the browser and the
// engine's set-up.

#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

namespace plat::detail {

// Local files are served through a scheme of our own (page_serving.h).
inline constexpr char kLocalScheme[] = "tessaly-file";

inline constexpr char kBlankUrl[] = "about:blank";

// The header of a load's request that carries the key of bytes given ahead.
inline constexpr char kAheadHeader[] = "X-Page-Ahead";

// Case-insensitive search for an ASCII needle in text that may be GBK.
std::size_t FindNoCase(const std::string& hay, std::string_view needle, std::size_t from);

// What the engine loads for a caller's URL or path.
QUrl LoadUrlFor(const std::string& urlOrPath);
// The address callers see for an address the engine has.
std::string ShownUrl(QUrl url);
// Our address of a local file.
QUrl ServedUrlForPath(const std::string& winOrNativePath);
// The bytes of the local page file one of our addresses serves, if it is one.
std::optional<std::string> ServedFileBytes(const QUrl& url);

}  // namespace plat::detail
