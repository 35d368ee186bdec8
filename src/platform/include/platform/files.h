#pragma once
// Paths and files. Callers build Windows-style paths with backslashes
// (g_strAppDir + "\\dat\\tmdb\\0000.dat") and hold the program folder in that
// style; this layer converts at the file-system boundary. Inside the program
// folder names are found regardless of ASCII case, because the course data
// spells the same file differently in different places.
//
// No function here throws; failures are reported by the return value.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// --- paths -----------------------------------------------------------------

// Native path for a Windows-style one: every '\\' becomes '/', doubled
// separators collapse to one, and below the case-insensitive root each
// component that does not exist under its exact name is replaced by the real
// name of the directory entry that matches it ignoring ASCII case (the first
// in byte order when several do). Components that match nothing are kept as
// given, so new files can be created. Outside the root the mapping is 1:1.
std::string NativePath(std::string_view winPath);

// Registers the folder below which NativePath resolves names ignoring case
// (the program folder). Either style is accepted. A second call replaces the
// root; an empty one switches resolution off. Safe to call from any thread.
void SetCaseInsensitiveRoot(std::string winOrNative);

// Windows-style path for a native one: every '/' becomes '\\'.
std::string WinPath(std::string_view nativePath);

// The running executable, Windows style ("/a/b/tessaly" gives "\\a\\b\\tessaly").
std::string ModuleFileName();
// ModuleFileName() cut at its last backslash: the program folder.
std::string ModuleFolder();

// The text after the last '\\' or '/'; the whole text when there is none.
std::string FileNameOf(std::string_view winPath);
// The text before the last '\\' or '/', without it; "" when there is none.
std::string FolderOf(std::string_view winPath);
// The file name's last '.' and what follows, lower-cased (".dat"); "" when
// the name has no dot.
std::string ExtensionOf(std::string_view winPath);

// Whether a name taken from an outside file (a pack member, say) may be
// joined to a folder without leaving it: false for an empty name, an absolute
// path ("\\x", "/x"), a drive letter ("C:x") or any component equal to "..".
bool IsSafeRelativeName(std::string_view name);

// --- file-system operations (all take Windows-style paths) -----------------

// An existing entry that is not a directory.
bool FileExists(std::string_view winPath);
bool DirectoryExists(std::string_view winPath);
// One level; the parent must exist. True also when the folder already exists.
bool CreateDirectory(std::string_view winPath);
// Every missing level. True when the folder exists afterwards.
bool CreateDirectories(std::string_view winPath);
// Removes a file (never a directory).
bool DeleteFile(std::string_view winPath);
// Copies a file's bytes. With failIfExists an existing target makes it fail;
// otherwise the target is replaced. The copy is made under a temporary name
// in the target's folder and renamed when complete, so the target is never
// seen half copied, even after the copying process was killed.
bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);
// Removes what writes through a temporary name (CopyFile, WriteFileBytes)
// left in the folder when their process was killed half-way: the files
// under the temporary names those writes give, for the targets `ours`
// accepts (by their name in the folder), and, after a copy killed between
// its two renaming steps, a second name of the target itself. Nothing else:
// no folder or link, no name of another form, and no file whose process
// (another than this one) still lives, for it may be a copy of the program
// writing there now. Only for a caller that holds the folder, while no write
// of its own is under way there. The number of names removed.
int RemoveTemporaryLeftovers(std::string_view winFolder,
                             const std::function<bool(std::string_view target)>& ours);
// Whether new files can be made in the folder: false for a read-only file
// system, a folder without write permission or one made immutable. Leaves
// nothing behind.
bool CanCreateFilesIn(std::string_view winFolder);
// Renames a file or folder; fails when the target exists. Works across file
// systems for files.
bool MoveFile(std::string_view from, std::string_view to);
std::optional<std::int64_t> FileSize(std::string_view winPath);
// What tells one version of a file from another without reading it: which
// file the name leads to, its size and when its bytes and its entry last
// changed (to the file system's resolution). Nullopt where FileExists is false.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(std::string_view winPath);
// A regular file opened as a byte stream that ends: never a folder, device,
// FIFO or socket, which may read as nothing, never end, or keep the caller
// waiting for a writer. For reading it must exist ("rb"). For writing it is
// created when missing and an existing one is emptied ("wb"), only once it is
// known to be a regular file. Nullptr otherwise; `notRegular` (when given)
// then says whether the name leads to something that is no regular file.
// The caller closes the file.
std::FILE* OpenRegularFile(std::string_view winPath, bool forWriting, bool* notRegular = nullptr);
// Names of the entries of a folder (files and folders, without "." and ".."),
// sorted by byte value; empty when the folder cannot be read.
std::vector<std::string> ListDirectory(std::string_view winPath);

std::optional<std::string> ReadFileBytes(std::string_view winPath);
// The bytes of a regular file, opened as OpenRegularFile opens it: a folder,
// FIFO, device or socket is never read nor waited for. Nullopt when there is
// no such file or it cannot be read; `notRegular` as OpenRegularFile sets it.
std::optional<std::string> ReadRegularFileBytes(std::string_view winPath,
                                                bool* notRegular = nullptr);
// Replaces the file's content through a temporary file in the same folder and
// a rename, so a crash leaves either the old or the new content, never half.
// A scratch file (made again from other data whenever it is needed) is not
// waited for until it is on disk: only the whole-or-nothing holds for it.
// A file written again before every reading of it, and read only by the
// program that wrote it (the frame script of the question on screen), is
// overwritten in place, which costs far less than a new file renamed over
// it: a crash may leave it half written, and nothing reads it so.
enum class FileUse { Kept, Scratch, WrittenBeforeEachRead };
bool WriteFileBytes(std::string_view winPath, std::string_view bytes, FileUse use = FileUse::Kept);
// Appends to the file, creating it when missing.
bool AppendFileBytes(std::string_view winPath, std::string_view bytes);
// The bytes as the framework's text-mode stream writes them: every LF byte
// becomes CR LF, also where a CR stands before it already (CR LF -> CR CR LF).
std::string TextModeBytes(std::string_view bytes);

// --- text-mode files ---------------------------------------------------------

enum class TextEncoding {
    Gbk,    // GBK on disk, UTF-8 in memory (the system's files)
    Utf8,   // UTF-8 on disk; bytes that are not valid UTF-8 read as U+FFFD
    Bytes,  // no conversion either way: for text already in its disk encoding,
            // such as a pack member copied to a file
};

// The framework's text-mode file. Writing turns every "\n" into CR LF (a CR LF
// already in the text stays one CR LF); reading strips the CR LF or LF of each
// line. The file is closed by Close() or the destructor.
class TextFile {
public:
    enum class Mode {
        Read,
        Write,   // creates or truncates
        Append,  // creates when missing
    };

    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;

    // False when the file cannot be opened (missing, no folder, no rights);
    // a file already open is closed first.
    bool Open(std::string_view winPath, Mode mode, TextEncoding encoding = TextEncoding::Gbk);
    bool IsOpen() const { return m_file != nullptr; }

    // False when the file is not open for writing or the write failed.
    bool WriteString(std::string_view utf8);
    // One line without its line end. False at end of file (and when not open
    // for reading); a last line without a line end is still returned.
    bool ReadString(std::string& line);
    // Flushes and closes; false when pending data could not be written.
    bool Close();

private:
    std::FILE* m_file = nullptr;
    Mode m_mode = Mode::Read;
    TextEncoding m_encoding = TextEncoding::Gbk;
    // A CR ended the previous WriteString: a LF starting the next one pairs
    // with it instead of getting its own CR.
    bool m_pendingCr = false;
};

}  // namespace plat
