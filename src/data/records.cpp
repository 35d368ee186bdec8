// Record types: the image record's release, date-time text and the subject's
// image store.

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "data/globals.h"
#include "data/pack.h"
#include "platform/files.h"
#include "platform/text.h"

// Holds a subject's pictures compressed under lower-case keys, decodes them on request, and
// converts date-times between text and seconds. AddRawImage fills an owning map and a list of
// plain pointers into it. GetImage decodes from the map and files each bitmap in a second list,
// which owns it until FreeDecodedImages or the store's end.
CDBImage::~CDBImage() {
    if (m_hBitmap) DeleteBitmap(m_hBitmap);
    m_hBitmap = nullptr;
}

// --- date-times ----------------------------------------------------------------------

CDateTime CDateTime::FromText(std::string_view text) {
    constexpr std::size_t STORED_LENGTH = 19;  // "YYYY-MM-DD hh:mm:ss"
    if (text.size() != STORED_LENGTH) return {};
    const std::string s(text);
    plat::LocalTime t;
    int consumed = 0;
    // The count of characters read catches a bad tail: "2024-01-05 10:20:3x" has 19 characters and
    // yields six numbers, but reading stops at 18.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &consumed) != 6 ||
        static_cast<std::size_t>(consumed) != s.size()) {
        return {};
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) {
        return {};
    }
    // The day of the week comes from the clock's own conversion.
    return FromSeconds(plat::Clock::FromLocal(t));
}

// The result is marked valid for any count, so the 0 that ToSeconds gives for an invalid time
// comes back as a valid one.
CDateTime CDateTime::FromSeconds(std::int64_t t) {
    return {true, plat::Clock::ToLocal(t)};
}

std::string CDateTime::ToText() const {
    if (!m_bValid) return {};
    return plat::Format("%04d-%02d-%02d %02d:%02d:%02d", m_time.year, m_time.month, m_time.day,
                        m_time.hour, m_time.minute, m_time.second);
}

std::int64_t CDateTime::ToSeconds() const {
    return m_bValid ? plat::Clock::FromLocal(m_time) : 0;
}

// --- the subject's image store ---------------------------------------------------------

CKM::~CKM() {
    // The list points into the map's records, so it is emptied first.
    m_arrRawImage.clear();
    m_mapImage.clear();
    FreeDecodedImages();
}

// The image must not be null. Keys differing only in ASCII case name the same record, so "A.JPG"
// replaces "a.jpg".
void CKM::AddRawImage(std::unique_ptr<CDBImage> image) {
    image->m_strKey = plat::AsciiLower(image->m_strKey);
    CDBImage* raw = image.get();
    auto [it, inserted] = m_mapImage.try_emplace(raw->m_strKey);
    if (!inserted) {
        // The replaced record goes away; it must not stay listed.
        CDBImage* old = it->second.get();
        m_arrRawImage.erase(std::remove(m_arrRawImage.begin(), m_arrRawImage.end(), old),
                            m_arrRawImage.end());
    }
    // This destroys a replaced record, so its pointer had to leave the list beforehand. A
    // replacement is listed last, not in the old position.
    it->second = std::move(image);
    m_arrRawImage.push_back(raw);
}

// The store owns the returned bitmap, so callers must not delete it. Two requests for one key give
// two bitmaps.
HBITMAP CKM::GetImage(std::string_view key) {
    const auto it = m_mapImage.find(plat::AsciiLower(key));
    if (it == m_mapImage.end()) return nullptr;
    const CDBImage& raw = *it->second;
    // Decoded anew on every request: the store keeps only compressed bytes.
    HBITMAP bitmap = DecodePicture(raw.m_hRaw.data(), raw.m_hRaw.size());
    if (bitmap == nullptr) return nullptr;
    m_arrDecodedImage.push_back(std::make_unique<CDBImage>(raw.m_strKey, bitmap));
    return bitmap;
}

void CKM::FreeDecodedImages() {
    m_arrDecodedImage.clear();
}

// Gives the compressed bytes of each picture decoded since the last FreeDecodedImages, once per
// key, in order of first request.
std::vector<std::vector<unsigned char>> CKM::DecodedImageBytes() const {
    std::vector<std::vector<unsigned char>> bytes;
    std::unordered_set<std::string> seen;
    for (const auto& decoded : m_arrDecodedImage) {
        if (!seen.insert(decoded->m_strKey).second) continue;
        const auto it = m_mapImage.find(decoded->m_strKey);
        if (it != m_mapImage.end()) bytes.push_back(it->second->m_hRaw);
    }
    return bytes;
}

Reports CKM::LoadCommonImages() {
    Reports reports;
    const std::string folder = g_strAppDir + "\\dat\\common";
    for (const std::string& name : plat::ListDirectory(folder)) {
        if (plat::ExtensionOf(name) != ".dat") continue;
        const std::string path = folder + "\\" + name;
        if (!plat::FileExists(path)) continue;
        CExtractFiles pack(path);
        std::vector<FileInfo> table;
        // An unreadable file list ends the whole load, whereas a failed extraction below is
        // reported and the next pack is still tried.
        if (!pack.ReadFileList(table)) {
            // The packs not reached yet stay unread.
            reports.push_back("读取文件列表失败，请与技术支持联系！");
            return reports;
        }
        pack.m_bKeepRaw = 1;
        if (!pack.ExtractFiles(table, PACK_PREFIX_NOTUSED)) {
            Append(reports, std::move(pack.m_arrReports));
            reports.push_back("Extra files error .");
        }
    }
    return reports;
}
