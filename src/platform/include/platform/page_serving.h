#pragma once
// How the browser is served the program's local pages, kept apart from the
// engine so that its rules can be tried as tables.
//
// Local files go through a scheme of our own, so that the page the engine
// gets can differ from the bytes on disk: the legacy browser's conditional
// comments resolved, an encoding named for pages that name none, and bytes
// given ahead of a write served in place of the file's.

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The page as the newer browser reads it: conditional comments whose
// condition holds for it are unwrapped, the others dropped with what they
// hold. The newer browser is newer than any version a condition names
// ("gte IE 7" holds, "lte IE 6" and "IE 8" do not), and it is not the legacy
// browser itself, so a bare "IE" fails and "!IE" holds. Other comments and
// every other byte stay as they are (GBK text passes untouched).
std::string ResolveConditionalComments(const std::string& html);

// Whether one condition (the text between "[if" and "]") holds for the
// newer browser; false for text that is no well-formed condition.
bool ConditionHolds(std::string_view condition);

// The address the engine loads for a caller's URL or path. Callers build
// "file://" + a Windows-style path, which is taken as a path, not decoded;
// a text without a scheme of two letters or more ("C:\x") is a path too.
// Local files get the scheme of our own.
std::string PageAddressFor(const std::string& urlOrPath);

// The address callers see for a page they asked for by URL or path: local
// files as "file:///..." URLs.
std::string ShownAddressFor(const std::string& urlOrPath);

// A local file as the engine gets it.
struct ServedPage {
    enum class Status { Served, NotFound, Failed };
    Status status = Status::Failed;
    std::string mimeType;  // with the charset a page that names none is read in
    std::string body;
};

// Serves the local file at `path` (the decoded path of one of our
// addresses), or `given` in its place: pages get their conditional comments
// resolved, and a page that names no encoding is served as GBK (the engine
// guesses the encoding of undeclared pages from their bytes and takes a short
// GBK text for another language).
ServedPage ServeLocalPage(const std::string& path, const std::optional<std::string>& given);

// Bytes a page file will have, given before they are written: a load whose
// request carries the key is served them, once.
std::string GiveBytesAhead(std::string bytes);
// The bytes for a key, taken out: a second call finds none.
std::optional<std::string> TakeBytesAhead(const std::string& key);
// Whether the bytes for a key are still waiting for their load.
bool HasBytesAhead(const std::string& key);
void ForgetBytesAhead(const std::string& key);

}  // namespace plat
