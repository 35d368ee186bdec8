#pragma once
// The data pack reader. A pack is member data followed by a file table that is
// read backwards from the end of the file:
//
//   ... member data ...
//   entry N-1 ... entry 0      each: offset, size, flags (1 byte), name, name length
//   base                       added to every entry offset of the table
//   count N
//   marker                     "This is a file list ." (no terminating zero)
//   marker length              the last 4 bytes of the file
//
// All integers are 32-bit little-endian. A directory entry's data region ends
// with a nested table of the same form without marker (entries, base, count).
// Member names are GBK on disk and UTF-8 in memory.
//
// The system only reads packs; the tests have their own writer.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/reports.h"
#include "platform/types.h"

inline constexpr char PACK_FILE_LIST_MARKER[] = "This is a file list .";
// A string field (marker or name) must be shorter than this.
inline constexpr std::uint32_t PACK_MAX_STRING = 260;
// The folder prefix every caller passes to ExtractFiles.
inline constexpr char PACK_PREFIX_NOTUSED[] = "notused";
// Told when a pack's frame script cannot be read from it.
inline constexpr char kFrameScriptReadFailedText[] = "读取course.ini失败，请与技术支持联系！";

class CExtractFiles {
public:
    explicit CExtractFiles(std::string strPackFile);
    virtual ~CExtractFiles() = default;
    CExtractFiles(const CExtractFiles&) = delete;
    CExtractFiles& operator=(const CExtractFiles&) = delete;

    // Reads the top-level table (emptied first) in table order, entry 0 first,
    // offsets made absolute. FALSE when the file cannot be opened, the marker
    // is wrong or an entry cannot be read; the table may then hold the entries
    // read before the failure. Shows nothing.
    BOOL ReadFileList(std::vector<FileInfo>& table);

    // Hands every entry to its destination in table order: the frame script
    // (a name holding ".ini") becomes <g_strAppDir>\<g_strSkinFolder>\.course.dat,
    // a picture (a name holding ".jpg") becomes an image record, anything else
    // is skipped; directories are walked. FALSE at the first member that fails;
    // members handled before it stay handled. The pictures of a question pack
    // are decoded side by side on worker threads while the pack is read; they
    // still reach the question in table order, and nothing after the first
    // failure reaches it. What the learner is to be told
    // (kFrameScriptReadFailedText, ...) is left in m_arrReports.
    BOOL ExtractFiles(const std::vector<FileInfo>& table, const std::string& prefix);

    // The bytes of every picture ExtractFiles would decode, in its order, with
    // nothing written, decoded or shown: for reading a question ahead. Empty
    // when the pack cannot be read; short when it fails part way. The pack is
    // read whole and kept in memory (one pack, the last one read ahead), so
    // that the reading and extraction of the same file that follow, on any
    // thread, read no file as long as it has not changed since; its
    // extraction releases it.
    std::vector<std::vector<unsigned char>> ReadPictures();

    // The nested table of a directory entry, offsets made absolute (for
    // listing a pack; extraction walks directories itself).
    BOOL ReadDirectory(const FileInfo& dir, std::vector<FileInfo>& table);

    // Where a question pack's pictures go: the current question's map and
    // owning list. Both must be set unless m_bKeepRaw is.
    void SetQuestionImages(CDBImageMap& map, CDBImageList& list) {
        m_pMapImages = &map;
        m_pArrImages = &list;
    }

    std::string m_strPackFile;
    // 0: pictures are decoded into the question's images; 1: they are kept raw
    // in the store of g_pCurKM (common packs).
    int m_bKeepRaw = 0;
    CDBImageMap* m_pMapImages = nullptr;
    CDBImageList* m_pArrImages = nullptr;
    // The texts of the last ExtractFiles, for the caller to show.
    Reports m_arrReports;
    // Whether the last ExtractFiles wrote a frame script. A pack without one
    // leaves the script of the pack read before it in place.
    bool m_bFrameScriptWritten = false;

private:
    class PackStream;
    class Deliveries;
    bool ReadString(PackStream& pack, std::int64_t& pos, std::string& bytes);
    bool ReadEntry(PackStream& pack, std::int64_t& pos, FileInfo& entry);
    // `budget`, when given, counts down the entries read and fails the table
    // when it runs out.
    bool ReadTable(PackStream& pack, std::int64_t pos, std::vector<FileInfo>& table, int& base,
                   std::int64_t* budget = nullptr);
    // The walk through the table: reads each member and says what becomes of
    // it; FALSE where the walk cannot go on.
    bool ExtractEntries(const std::vector<FileInfo>& table, const std::string& prefix,
                        PackStream& pack, int depth, Deliveries& out);
    bool ExtractFile(const FileInfo& entry, const std::string& prefix, PackStream& pack,
                     Deliveries& out);
    bool ExtractDirectory(const FileInfo& entry, const std::string& prefix, PackStream& pack,
                          int depth, Deliveries& out);
    // The pack's file name without its folder and its last four characters:
    // the folder part of every picture key.
    std::string PackBaseName() const;
    // Set while ReadPictures walks the pack: pictures go here.
    std::vector<std::vector<unsigned char>>* m_pCollected = nullptr;
};

// Whether ReadPictures kept this pack's bytes and they still are the file's:
// its reading and extraction would read no file (tests).
bool PackKeptInMemory(const std::string& winPath);
