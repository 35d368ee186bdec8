#pragma once
// The catalogue and study-state records: subjects, chapters, knowledge points,
// question records, lessons, mock papers and their items, plus the image
// record, the pack-table entry and the session record of the reports.
//
// Ownership is spelled out by the containers: a std::unique_ptr list owns its
// records, a plain-pointer list or field only refers to records owned
// elsewhere. Texts are UTF-8 in memory (GBK only on disk). Times named m_t...
// are seconds since 1970-01-01 00:00 UTC.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/reports.h"
#include "platform/clock.h"
#include "platform/bitmap.h"
#include "platform/object.h"

class CKM;
class CZhangjie;
class CZSD;
class CTM;
class CTest;
class CTestTM;
class CVideo;
class CDBImage;

// A calendar date-time as the study records store it (local time); "cleared"
// until set.
struct CDateTime {
    bool m_bValid = false;
    plat::LocalTime m_time;

    // "YYYY-MM-DD hh:mm:ss"; a text of any other shape gives a cleared value.
    static CDateTime FromText(std::string_view text);
    static CDateTime FromSeconds(std::int64_t t);
    // "" for a cleared value.
    std::string ToText() const;
    // Seconds since 1970 of the local time; 0 for a cleared value.
    std::int64_t ToSeconds() const;
};

// A length of time as the reports keep it: days as a floating value.
struct CDateTimeSpan {
    double m_dDays = 0.0;
    bool m_bValid = true;

    static CDateTimeSpan FromSeconds(std::int64_t seconds) {
        return {static_cast<double>(seconds) / 86400.0, true};
    }
    double GetTotalSeconds() const { return m_dDays * 86400.0; }
};

// One picture of an image store: the undecoded bytes (the shared store keeps
// its pictures so) or a decoded bitmap, which the record owns and releases.
class CDBImage : public CObject {
public:
    CDBImage() = default;
    CDBImage(std::string key, std::vector<unsigned char> raw)
        : m_strKey(std::move(key)), m_hRaw(std::move(raw)) {}
    CDBImage(std::string key, HBITMAP bitmap) : m_strKey(std::move(key)), m_hBitmap(bitmap) {}
    ~CDBImage() override;

    std::string m_strKey;               // folder name, a backslash and the file name
    std::vector<unsigned char> m_hRaw;  // undecoded picture bytes (raw records)
    HBITMAP m_hBitmap = nullptr;        // decoded bitmap (decoded records); owned
};

// A question's own pictures: lower-case key to a record held in the list.
// The engine's question object keeps one of each (m_mapImages, m_arrImages).
using CDBImageMap = std::unordered_map<std::string, CDBImage*>;
using CDBImageList = std::vector<std::unique_ptr<CDBImage>>;

// One entry of a data pack's file table.
struct FileInfo {
    static constexpr std::uint8_t DIRECTORY_FLAG = 0x80;

    FileInfo() = default;
    FileInfo(const FileInfo&) = default;
    FileInfo& operator=(const FileInfo&) = default;
    virtual ~FileInfo() = default;

    bool IsDirectory() const { return (m_nFlags & DIRECTORY_FLAG) != 0; }

    std::string m_strName;  // member name as stored (decoded from GBK)
    int m_nSize = -1;
    int m_nOffset = -1;  // absolute once the table's base has been added
    std::uint8_t m_nFlags = 0;
};

class CZSD : public CObject {
public:
    int m_nId = 0;
    int m_nKmId = 0;
    int m_nZjId = 0;
    std::string m_strDesc;
    int m_nRequire = 0;
    CZhangjie* m_pZhangjie = nullptr;  // not owning
    std::vector<CTM*> m_arrTM;         // not owning (g_arrTM owns)
};

class CZhangjie : public CObject {
public:
    int m_nZjId = 0;
    int m_nKmId = 0;
    std::string m_strName;
    CDateTimeSpan m_spanVideo;     // filled by the study-time report
    CDateTimeSpan m_spanPractice;  // filled by the study-time report
    CKM* m_pKM = nullptr;          // not owning
    std::vector<std::unique_ptr<CZSD>> m_arrZSD;
};

// Question status values.
inline constexpr int TM_STATUS_NOT_DONE = 0;
inline constexpr int TM_STATUS_STARTED = -1;
inline constexpr int TM_STATUS_FINISHED = 1;
inline constexpr int TM_STATUS_MASTERED = 2;

class CTM : public CObject {
public:
    int m_nTmId = 0;
    int m_nLoadOrder = 0;
    std::string m_strCode;  // "<chapter>-<n>"
    int m_nKmId = 0;
    int m_nZjId = 0;
    int m_nZsdId = 0;
    int m_nDiff = 0;
    int m_nJifen = 0;
    std::string m_strZsdDesc;
    std::string m_strTmDesc;
    CZSD* m_pZSD = nullptr;  // not owning; null when the catalogue has no such point
    CKM* m_pKM = nullptr;    // not owning
    int m_nPracticeCount = 0;
    int m_nStatus = TM_STATUS_NOT_DONE;
    int m_bLoaded = 0;
    int m_bDirty = 0;
    int m_bExamDone = 0;
    int m_bInPaper1 = 0;
};

class CTestTM : public CObject {
public:
    int m_nStatus = 0;  // 0 not visited, 1 visited, 2 marked
    int m_nKmId = 0;
    int m_nTestId = 0;
    int m_nTmIndex = 0;
    int m_nTmId = 0;
    CTM* m_pTM = nullptr;  // not owning; null when the catalogue has no such question
};

inline constexpr int TEST_KIND_CATALOGUE = 0;
inline constexpr int TEST_KIND_RANDOM = 2;

class CTest : public CObject {
public:
    int m_nKmId = 0;
    int m_nTestId = 0;
    int m_nKind = TEST_KIND_CATALOGUE;
    std::int64_t m_tStart = 0;
    std::int64_t m_tEnd = 0;
    int m_nScore = 0;
    int m_bLoaded = 0;
    int m_bDirty = 0;
    int m_nLastScore = -1;
    int m_nTimeUsed = -1;
    CDateTimeSpan m_spanTest;  // filled by the study-time report
    std::int64_t m_tLastChange = 0;
    std::vector<std::unique_ptr<CTestTM>> m_arrItems;
};

class CVideo : public CObject {
public:
    int m_nKmId = 0;
    int m_nZjId = 0;
    int m_nZsdId = 0;
    std::string m_strFileName;
    int m_nLength = 0;
    int m_nJifen = 0;
    std::string m_strDesc;
    std::int64_t m_tStart = 0;
    std::int64_t m_tEnd = 0;
    int m_nStartPos = 0;
    int m_nEndPos = 0;
    int m_nTimeUsed = 0;
    std::int64_t m_tLastChange = 0;
    int m_nStatus = 0;  // 0 never watched, -1 stopped early, 1 watched to the end
    int m_bLoaded = 0;
    int m_bDirty = 0;
};

// One tb_op_login row as the activity report reads it back.
class CSession : public CObject {
public:
    std::string m_strSessionId;
    std::string m_strUserId;
    int m_nKmId = 0;
    CDateTime m_dtStart;
    CDateTime m_dtEnd;
    int m_nJifen = 0;
};

// A subject with its chapters, lessons, papers and the shared image store.
class CKM : public CObject {
public:
    CKM() = default;
    // Frees the image store; the lists go with their owner as well.
    ~CKM() override;

    int m_nId = 0;
    std::string m_strName;
    int m_nVersion = 0;
    std::vector<std::unique_ptr<CZhangjie>> m_arrZhangjie;
    std::vector<std::unique_ptr<CVideo>> m_arrVideo;
    std::vector<std::unique_ptr<CTest>> m_arrTest;

    // The shared image store: lower-case key to the raw record (owned); the
    // raw records in load order (not owning); the bitmaps decoded since the
    // last FreeDecodedImages (owned).
    std::unordered_map<std::string, std::unique_ptr<CDBImage>> m_mapImage;
    std::vector<CDBImage*> m_arrRawImage;
    std::vector<std::unique_ptr<CDBImage>> m_arrDecodedImage;

    // Reads every dat\common\*.dat into the store of g_pCurKM, whichever
    // subject it is called on. Stops at a pack whose list cannot be read; gives
    // what the learner is to be told, in order.
    [[nodiscard]] Reports LoadCommonImages();
    // A freshly decoded bitmap of the picture stored under the key (ASCII case
    // ignored), or nullptr. The store owns it until the next FreeDecodedImages.
    HBITMAP GetImage(std::string_view key);
    // Releases every bitmap GetImage handed out.
    void FreeDecodedImages();
    // The stored bytes of the pictures GetImage handed out since the last
    // FreeDecodedImages, each picture once, in the order first asked for.
    std::vector<std::vector<unsigned char>> DecodedImageBytes() const;
    // Stores a raw record under its lower-cased key; a later record with the
    // same key replaces the earlier one.
    void AddRawImage(std::unique_ptr<CDBImage> image);
};
