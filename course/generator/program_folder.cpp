/*
 * Writes and copies files below one root folder and records each relative path in a set.
 * RemoveStale later checks a folder's files against that set and deletes those not in it, so it
 * must run after the writes, copies and claims for that folder. Paths enter the set in lower case,
 * and text passes through ToGbk, which refuses what GBK cannot hold.
 */
#include "program_folder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "generation_error.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace course {

namespace {

// Folds case so that "dat/A.DAT" and "dat/a.dat" are one entry. Lookups have to go through here as
// well, or a file just written would look stale.
std::string Key(std::string_view relative) {
    return plat::AsciiLower(relative);
}

}  // namespace

std::string ToGbk(std::string_view utf8, std::string_view what) {
    std::string gbk = plat::Utf8ToGbk(utf8);
    // Converting back shows a loss: a character that was replaced or dropped on the way makes the
    // round trip differ from the input.
    if (plat::GbkToUtf8(gbk) != utf8) {
        throw GenerationError(std::string(what) + ": text holds a character GBK cannot hold");
    }
    return gbk;
}

ProgramFolder::ProgramFolder(std::string nativeRoot) : m_root(std::move(nativeRoot)) {
    std::error_code ec;
    // The error code is not looked at, because the directory test that follows decides: a folder
    // that already exists is fine.
    fs::create_directories(m_root, ec);
    if (!fs::is_directory(m_root))
        throw GenerationError("cannot make the program folder " + m_root);
}

std::string ProgramFolder::Native(std::string_view relative) const {
    return (fs::path(m_root) / fs::path(std::string(relative))).string();
}

void ProgramFolder::WriteBytes(std::string_view relative, std::string_view bytes) {
    const fs::path path = Native(relative);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw GenerationError("cannot write " + path.string());
    }
    m_written.insert(Key(relative));
}

void ProgramFolder::WriteGbk(std::string_view relative, std::string_view utf8) {
    // The path doubles as the name in the error, so a failing character is reported with the file
    // it stands in.
    WriteBytes(relative, ToGbk(utf8, relative));
}

void ProgramFolder::CopyIn(const std::string& nativeSource, std::string_view relative) {
    const fs::path path = Native(relative);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::copy_file(nativeSource, path, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw GenerationError("cannot copy " + nativeSource + " to " + path.string() + ": " +
                              ec.message());
    m_written.insert(Key(relative));
}

void ProgramFolder::Claim(std::string_view relative) {
    m_written.insert(Key(relative));
}

bool ProgramFolder::Exists(std::string_view relative) const {
    std::error_code ec;
    return fs::exists(Native(relative), ec);
}

int ProgramFolder::RemoveStale(std::string_view folder, std::string_view suffix) {
    const fs::path dir = Native(folder);
    std::error_code ec;
    // A folder that does not exist holds nothing stale, so this is no error.
    if (!fs::is_directory(dir, ec)) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().filename().string();
        // The file name is folded but the suffix is not, so callers pass the suffix in lower case:
        // ".dat" then also finds "0001.DAT".
        const std::string lower = plat::AsciiLower(name);
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // name shorter than the suffix.
        if (lower.size() < suffix.size() ||
            lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        // The key is rebuilt as folder, slash, name. The folder must therefore be spelled as it
        // was when writing, without a closing slash: "dat/video" and not "dat/video/".
        if (m_written.count(Key(std::string(folder) + "/" + name)) != 0) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace course
