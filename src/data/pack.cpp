// The data pack reader: the file table, read backwards from the end of the
// file, and the extraction of the frame script and the pictures.

#include "data/pack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/globals.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/text.h"

namespace {

// Directories nest "to any depth" in the format; a pack deeper than this is
// damaged or hostile, and following it would exhaust the stack.
constexpr int MAX_DIRECTORY_DEPTH = 64;
// The smallest entry: offset, size, flags and name length around an empty name.
constexpr std::int64_t MIN_ENTRY_BYTES = 4 + 4 + 1 + 4;

std::uint32_t LoadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Offsets wrap like the 32-bit arithmetic of the format.
int AddBase(int offset, int base) {
    return static_cast<int>(static_cast<std::uint32_t>(offset) + static_cast<std::uint32_t>(base));
}

// A pack the reading ahead read whole, so that the extraction of the same
// question, which most likely follows on the user-interface thread, reads no
// file. It serves only the same file, unchanged since it was read.
struct KeptPack {
    std::string path;
    plat::FileStamp stamp;
    std::shared_ptr<const std::string> bytes;
};
// A question pack is a few hundred kilobytes; anything far larger is read
// from the file as it is needed.
constexpr std::int64_t KEPT_PACK_MAX_BYTES = 16 * 1024 * 1024;
std::mutex g_keptMutex;
KeptPack g_kept;  // guarded by g_keptMutex

void KeepPack(const std::string& winPath) {
    std::optional<plat::FileStamp> stamp = plat::StampOf(winPath);
    std::optional<std::string> bytes;
    if (stamp && stamp->size <= KEPT_PACK_MAX_BYTES) bytes = plat::ReadFileBytes(winPath);
    // Bytes read while the file was being changed are none of its versions.
    if (bytes && plat::StampOf(winPath) != stamp) bytes.reset();
    KeptPack kept;
    if (bytes) kept = {winPath, *stamp, std::make_shared<const std::string>(std::move(*bytes))};
    std::lock_guard lock(g_keptMutex);
    std::swap(g_kept, kept);
}

std::shared_ptr<const std::string> KeptPackOf(const std::string& winPath,
                                              const plat::FileStamp& stamp) {
    std::lock_guard lock(g_keptMutex);
    if (g_kept.path != winPath || g_kept.stamp != stamp) return nullptr;
    return g_kept.bytes;
}

void ForgetKeptPack(const std::string& winPath) {
    KeptPack gone;
    std::lock_guard lock(g_keptMutex);
    if (g_kept.path == winPath) std::swap(g_kept, gone);
}

}  // namespace

// The open pack file, read at explicit positions.
class CExtractFiles::PackStream {
public:
    PackStream() = default;
    ~PackStream() {
        if (m_file) std::fclose(m_file);
    }
    PackStream(const PackStream&) = delete;
    PackStream& operator=(const PackStream&) = delete;

    bool Open(const std::string& winPath) {
        // A folder opens as a file on this system; it is no pack.
        const std::optional<plat::FileStamp> stamp = plat::StampOf(winPath);
        if (!stamp) return false;
        m_kept = KeptPackOf(winPath, *stamp);
        if (m_kept) {
            // The whole file is in memory: every read falls inside it.
            m_window = *m_kept;
            m_size = static_cast<std::int64_t>(m_window.size());
            return true;
        }
        m_file = std::fopen(plat::NativePath(winPath).c_str(), "rb");
        if (m_file == nullptr) return false;
        if (::fseeko(m_file, 0, SEEK_END) != 0) return false;
        m_size = ::ftello(m_file);
        return m_size >= 0;
    }
    std::int64_t Size() const { return m_size; }
    // Whether the pack is read from the bytes the reading ahead kept.
    bool FromKept() const { return m_kept != nullptr; }

    // Number of bytes read from pos (fewer near the end, none outside the file).
    std::size_t ReadAt(std::int64_t pos, void* buffer, std::size_t n) {
        if (pos < 0 || pos >= m_size || n == 0) return 0;
        const std::int64_t end = std::min(pos + static_cast<std::int64_t>(n), m_size);
        if (pos < m_windowStart || end > WindowEnd()) {
            if (n > BLOCK_BYTES) return ReadFromFile(pos, buffer, n);
            // Tables are read backwards a field at a time, and the stream's
            // own buffer only reaches forwards: one read of the block that
            // ends with the wanted bytes serves the fields before them too.
            m_windowStart = std::max<std::int64_t>(0, end - BLOCK_BYTES);
            m_block.resize(static_cast<std::size_t>(end - m_windowStart));
            m_block.resize(ReadFromFile(m_windowStart, m_block.data(), m_block.size()));
            m_window = m_block;
        }
        if (pos >= WindowEnd()) return 0;
        const std::size_t got = static_cast<std::size_t>(std::min(end, WindowEnd()) - pos);
        std::memcpy(buffer, m_window.data() + (pos - m_windowStart), got);
        return got;
    }

    // Reads the n bytes that end at pos and moves pos to their start.
    bool ReadBefore(std::int64_t& pos, void* buffer, std::size_t n) {
        if (pos < static_cast<std::int64_t>(n) || pos > m_size) return false;
        if (ReadAt(pos - static_cast<std::int64_t>(n), buffer, n) != n) return false;
        pos -= static_cast<std::int64_t>(n);
        return true;
    }
    bool ReadU32Before(std::int64_t& pos, std::uint32_t& value) {
        unsigned char b[4];
        if (!ReadBefore(pos, b, sizeof b)) return false;
        value = LoadU32(b);
        return true;
    }

    // A member's bytes, as many as the file holds of them; `complete` tells
    // whether all of them were there. A member never asks for more memory
    // than the file has.
    std::vector<unsigned char> ReadMember(const FileInfo& entry, bool& complete) {
        complete = false;
        std::vector<unsigned char> bytes;
        if (entry.m_nSize < 0) return bytes;
        const std::int64_t offset = entry.m_nOffset;
        std::int64_t available = (offset >= 0 && offset < m_size) ? m_size - offset : 0;
        if (available > entry.m_nSize) available = entry.m_nSize;
        bytes.resize(static_cast<std::size_t>(available));
        const std::size_t got = ReadAt(offset, bytes.data(), bytes.size());
        bytes.resize(got);
        complete = got == static_cast<std::size_t>(entry.m_nSize);
        return bytes;
    }

    // Nested entries the extraction may still visit. Every real entry takes at
    // least MIN_ENTRY_BYTES of the file, so a pack that needs more is made of
    // tables that point at each other.
    std::int64_t nestedBudget = 0;

private:
    static constexpr std::size_t BLOCK_BYTES = 16 * 1024;

    std::size_t ReadFromFile(std::int64_t pos, void* buffer, std::size_t n) {
        if (::fseeko(m_file, pos, SEEK_SET) != 0) return 0;
        return std::fread(buffer, 1, n, m_file);
    }
    std::int64_t WindowEnd() const {
        return m_windowStart + static_cast<std::int64_t>(m_window.size());
    }

    std::FILE* m_file = nullptr;
    // The pack's bytes the reading ahead kept, when it is read from them.
    std::shared_ptr<const std::string> m_kept;
    std::int64_t m_size = 0;
    // The bytes last read from the file.
    std::string m_block;
    // The bytes reads are served from, and where in the pack they start:
    // the block, or all of the kept bytes.
    std::string_view m_window;
    std::int64_t m_windowStart = 0;
};

// What the walk through the table hands over, in table order. Reading the
// members and decoding the pictures run ahead; the hand-over comes after and
// stops at the first member that fails, just as if every member had been
// handled completely before the next one was read.
class CExtractFiles::Deliveries {
public:
    void Add(std::function<bool()> step) { m_steps.push_back(std::move(step)); }
    plat::PictureBatch& Pictures() { return m_pictures; }
    bool HandOver() {
        for (const auto& step : m_steps) {
            if (!step()) return false;
        }
        return true;
    }

private:
    // Declared first, so that it goes last: pictures not handed over are
    // released with it.
    plat::PictureBatch m_pictures;
    std::vector<std::function<bool()>> m_steps;
};

CExtractFiles::CExtractFiles(std::string strPackFile) : m_strPackFile(std::move(strPackFile)) {}

bool CExtractFiles::ReadString(PackStream& pack, std::int64_t& pos, std::string& bytes) {
    std::uint32_t length = 0;
    if (!pack.ReadU32Before(pos, length)) return false;
    if (length >= PACK_MAX_STRING) return false;
    char buffer[PACK_MAX_STRING] = {};
    if (!pack.ReadBefore(pos, buffer, length)) return false;
    bytes.assign(buffer, ::strnlen(buffer, length));
    return true;
}

bool CExtractFiles::ReadEntry(PackStream& pack, std::int64_t& pos, FileInfo& entry) {
    std::string name;
    if (!ReadString(pack, pos, name)) return false;
    entry.m_strName = plat::GbkToUtf8(name);
    unsigned char flags = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
    if (!pack.ReadBefore(pos, &flags, 1)) return false;
    if (!pack.ReadU32Before(pos, size)) return false;
    if (!pack.ReadU32Before(pos, offset)) return false;
    entry.m_nFlags = flags;
    entry.m_nSize = static_cast<int>(size);
    entry.m_nOffset = static_cast<int>(offset);
    return true;
}

bool CExtractFiles::ReadTable(PackStream& pack, std::int64_t pos, std::vector<FileInfo>& table,
                              int& base, std::int64_t* budget) {
    std::uint32_t count = 0;
    std::uint32_t rawBase = 0;
    if (!pack.ReadU32Before(pos, count)) return false;
    if (!pack.ReadU32Before(pos, rawBase)) return false;
    base = static_cast<int>(rawBase);
    table.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (budget && --*budget < 0) return false;
        FileInfo entry;
        if (!ReadEntry(pack, pos, entry)) return false;
        table.push_back(std::move(entry));
    }
    return true;
}

BOOL CExtractFiles::ReadFileList(std::vector<FileInfo>& table) {
    table.clear();
    PackStream pack;
    if (!pack.Open(m_strPackFile)) return FALSE;
    std::int64_t pos = pack.Size();
    std::string marker;
    if (!ReadString(pack, pos, marker)) return FALSE;
    if (marker != PACK_FILE_LIST_MARKER) return FALSE;
    int base = 0;
    if (!ReadTable(pack, pos, table, base)) return FALSE;
    for (FileInfo& entry : table) entry.m_nOffset = AddBase(entry.m_nOffset, base);
    return TRUE;
}

bool PackKeptInMemory(const std::string& winPath) {
    const std::optional<plat::FileStamp> stamp = plat::StampOf(winPath);
    return stamp && KeptPackOf(winPath, *stamp) != nullptr;
}

BOOL CExtractFiles::ReadDirectory(const FileInfo& dir, std::vector<FileInfo>& table) {
    table.clear();
    PackStream pack;
    if (!pack.Open(m_strPackFile)) return FALSE;
    int base = 0;
    const std::int64_t end = static_cast<std::int64_t>(dir.m_nOffset) + dir.m_nSize;
    if (!ReadTable(pack, end, table, base)) return FALSE;
    for (FileInfo& entry : table) entry.m_nOffset = AddBase(entry.m_nOffset, base);
    return TRUE;
}

BOOL CExtractFiles::ExtractFiles(const std::vector<FileInfo>& table, const std::string& prefix) {
    m_arrReports.clear();
    m_bFrameScriptWritten = false;
    if (m_strPackFile.empty()) return FALSE;
    PackStream pack;
    if (!pack.Open(m_strPackFile)) return FALSE;
    pack.nestedBudget = pack.Size() / MIN_ENTRY_BYTES;
    Deliveries out;
    const bool walked = ExtractEntries(table, prefix, pack, 0, out);
    // The question has its pictures and script now: the pack's bytes have
    // served their purpose.
    if (pack.FromKept()) ForgetKeptPack(m_strPackFile);
    return out.HandOver() && walked ? TRUE : FALSE;
}

std::vector<std::vector<unsigned char>> CExtractFiles::ReadPictures() {
    KeepPack(m_strPackFile);
    std::vector<std::vector<unsigned char>> pictures;
    std::vector<FileInfo> table;
    PackStream pack;
    if (!ReadFileList(table) || !pack.Open(m_strPackFile)) return pictures;
    pack.nestedBudget = pack.Size() / MIN_ENTRY_BYTES;
    // The walk of ExtractFiles; what it would hand over is never handed over.
    Deliveries unused;
    m_pCollected = &pictures;
    ExtractEntries(table, PACK_PREFIX_NOTUSED, pack, 0, unused);
    m_pCollected = nullptr;
    return pictures;
}

bool CExtractFiles::ExtractEntries(const std::vector<FileInfo>& table, const std::string& prefix,
                                   PackStream& pack, int depth, Deliveries& out) {
    for (const FileInfo& entry : table) {
        const bool ok = entry.IsDirectory() ? ExtractDirectory(entry, prefix, pack, depth, out)
                                            : ExtractFile(entry, prefix, pack, out);
        if (!ok) return false;
    }
    return true;
}

std::string CExtractFiles::PackBaseName() const {
    const std::string file = plat::FileNameOf(m_strPackFile);
    return file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string();
}

bool CExtractFiles::ExtractFile(const FileInfo& entry, const std::string& prefix, PackStream& pack,
                                Deliveries& out) {
    if (prefix.empty() || entry.IsDirectory()) return false;
    const std::string name = plat::AsciiLower(entry.m_strName);

    if (name.find(".ini") != std::string::npos) {
        if (entry.m_nSize < 0) return false;
        bool complete = false;
        std::vector<unsigned char> bytes = pack.ReadMember(entry, complete);
        out.Add([this, bytes = std::move(bytes), complete] {
            if (!complete) {
                m_arrReports.push_back(kFrameScriptReadFailedText);
                return false;
            }
            // The frame script is copied as it is in the pack (GBK) through a
            // text-mode stream: every LF byte gains a CR, even one after a CR.
            const std::string_view script(reinterpret_cast<const char*>(bytes.data()),
                                          bytes.size());
            // Made again from the pack for every question, and read at once.
            if (!plat::WriteFileBytes(Globals::SkinPath(".course.dat"), plat::TextModeBytes(script),
                                      plat::FileUse::WrittenBeforeEachRead)) {
                m_arrReports.push_back("创建course.dat失败，请与技术支持联系！");
                return false;
            }
            m_bFrameScriptWritten = true;
            return true;
        });
        return true;
    }

    if (name.find(".jpg") != std::string::npos) {
        if (entry.m_nSize < 0) return false;
        bool complete = false;
        std::vector<unsigned char> bytes = pack.ReadMember(entry, complete);
        // A short read leaves the rest of the picture as zero bytes.
        if (m_pCollected != nullptr) {
            m_pCollected->push_back(std::move(bytes));
            return true;
        }
        std::string key = PackBaseName() + "\\" + name;
        if (m_bKeepRaw) {
            out.Add([key = std::move(key), bytes = std::move(bytes)]() mutable {
                if (g_pCurKM == nullptr) return false;
                g_pCurKM->AddRawImage(std::make_unique<CDBImage>(std::move(key), std::move(bytes)));
                return true;
            });
            return true;
        }
        if (m_pMapImages == nullptr || m_pArrImages == nullptr) return false;
        const std::size_t picture = out.Pictures().Add(std::move(bytes));
        out.Add([this, &out, picture, key = std::move(key)] {
            HBITMAP bitmap = out.Pictures().Take(picture);
            if (bitmap == nullptr) return false;
            auto image = std::make_unique<CDBImage>(key, bitmap);
            (*m_pMapImages)[key] = image.get();
            m_pArrImages->push_back(std::move(image));
            return true;
        });
        return true;
    }
    return true;
}

bool CExtractFiles::ExtractDirectory(const FileInfo& entry, const std::string& prefix,
                                     PackStream& pack, int depth, Deliveries& out) {
    if (depth >= MAX_DIRECTORY_DEPTH) return false;
    std::string folder = prefix;
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    folder += entry.m_strName;
    // The folder is anchored in the program folder and made only for a name
    // that stays inside it: a pack must never reach anywhere else, whatever
    // its names hold ("..", absolute paths, drive letters). Nothing is ever
    // written into it; the callers' prefix names a folder that normally does
    // not exist, so normally nothing is created at all.
    if (!g_strAppDir.empty() && plat::IsSafeRelativeName(folder)) {
        out.Add([path = g_strAppDir + "\\" + folder] {
            plat::CreateDirectory(path);
            return true;
        });
    }
    std::vector<FileInfo> nested;
    int base = 0;
    const std::int64_t end = static_cast<std::int64_t>(entry.m_nOffset) + entry.m_nSize;
    if (!ReadTable(pack, end, nested, base, &pack.nestedBudget)) return false;
    for (FileInfo& n : nested) n.m_nOffset = AddBase(n.m_nOffset, base);
    return ExtractEntries(nested, folder, pack, depth + 1, out);
}
