#pragma once
// The program folder being laid out. Every file the generator makes goes
// through here, by a path relative to the folder with forward slashes, so the
// generator knows what it made and can clear out what an earlier run made
// that this run no longer makes.

#include <set>
#include <string>
#include <string_view>

namespace course {

class ProgramFolder {
public:
    // `nativeRoot`: the program folder on disk (created when missing).
    explicit ProgramFolder(std::string nativeRoot);

    const std::string& Root() const { return m_root; }
    // Native path of a file below the folder ("dat/tmdb/0000.dat").
    std::string Native(std::string_view relative) const;

    // Writes bytes as they are, making the folders on the way. Throws
    // GenerationError when the file cannot be written.
    void WriteBytes(std::string_view relative, std::string_view bytes);
    // Writes UTF-8 text as GBK; a character GBK cannot hold is an error, so a
    // page never shows a question mark where a character was meant.
    void WriteGbk(std::string_view relative, std::string_view utf8);
    // Copies a file from outside the folder.
    void CopyIn(const std::string& nativeSource, std::string_view relative);
    // Records a file made by someone else on the generator's behalf (a clip
    // written by the encoder), so the clean-up keeps it.
    void Claim(std::string_view relative);

    bool Exists(std::string_view relative) const;

    // Deletes the files in `folder` (one level, not recursing) whose names end
    // in `suffix` and that this run did not write: a pack or clip an earlier
    // run made and this one no longer makes would otherwise stay in use.
    int RemoveStale(std::string_view folder, std::string_view suffix);

    int FilesWritten() const { return static_cast<int>(m_written.size()); }

private:
    std::string m_root;
    std::set<std::string> m_written;  // relative paths, lower case
};

// The GBK bytes of UTF-8 text; throws GenerationError naming `what` when a
// character has no GBK form.
std::string ToGbk(std::string_view utf8, std::string_view what);

}  // namespace course
