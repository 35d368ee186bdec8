// The course catalogue dat\tmdb\0000.dat: one record per line, fields written
// "<key:value>", the kind in "<type:". Lines of any length are read whole.

#include <future>
#include <unordered_map>

#include "data/globals.h"
#include "fields.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

using data_fields::Find;
using data_fields::FindInt;
using data_fields::FindToLastBracket;

// State that lives for one reading of the catalogue.
struct CatalogueReader {
    int questionLines = 0;  // every question line counts, dropped ones too
    int codeChapter = 1;    // chapter of the current run of questions
    int codeNumber = 1;     // next number within that run
    Reports reports;        // what the common packs' reading had to say

    void Subject(const std::string& line, std::size_t typeAt);
    void Chapter(const std::string& line, std::size_t typeAt);
    void KnowledgePoint(const std::string& line, std::size_t typeAt);
    void Question(const std::string& line, std::size_t typeAt);
    void Lesson(const std::string& line, std::size_t typeAt);
    void PaperItem(const std::string& line, std::size_t typeAt);
};

void CatalogueReader::Subject(const std::string& line, std::size_t typeAt) {
    auto km = std::make_unique<CKM>();
    // The subject's id is looked for from its type field onward.
    if (auto v = Find(line, "<id:", typeAt)) km->m_nId = plat::ToInt(plat::Trim(*v));
    if (auto v = Find(line, "<name:")) km->m_strName = plat::Trim(*v);
    if (auto v = Find(line, "<version:")) km->m_nVersion = plat::ToInt(plat::Trim(*v));
    CKM* added = km.get();
    g_arrKM.push_back(std::move(km));
    if (g_pCurKM == nullptr) g_pCurKM = added;
    Append(reports, added->LoadCommonImages());
}

void CatalogueReader::Chapter(const std::string& line, std::size_t) {
    auto zj = std::make_unique<CZhangjie>();
    const auto kmId = FindInt(line, "<kmid:");
    if (!kmId) return;
    zj->m_nKmId = *kmId;
    const auto zjId = FindInt(line, "<zjid:");
    if (!zjId) return;
    zj->m_nZjId = *zjId;
    if (auto v = Find(line, "<name:")) zj->m_strName = plat::Trim(*v);
    for (auto& km : g_arrKM) {
        if (km->m_nId == zj->m_nKmId) {
            zj->m_pKM = km.get();
            km->m_arrZhangjie.push_back(std::move(zj));
            return;
        }
    }
}

void CatalogueReader::KnowledgePoint(const std::string& line, std::size_t) {
    auto zsd = std::make_unique<CZSD>();
    const auto kmId = FindInt(line, "<kmid:");
    const auto zjId = kmId ? FindInt(line, "<zjid:") : std::nullopt;
    const auto id = zjId ? FindInt(line, "<id:") : std::nullopt;
    const auto require = id ? FindInt(line, "<require:") : std::nullopt;
    if (!require) return;
    zsd->m_nKmId = *kmId;
    zsd->m_nZjId = *zjId;
    zsd->m_nId = *id;
    zsd->m_nRequire = *require;
    if (auto v = Find(line, "<desc:")) zsd->m_strDesc = plat::Trim(*v);
    for (auto& km : g_arrKM) {
        if (km->m_nId != zsd->m_nKmId) continue;
        for (auto& zj : km->m_arrZhangjie) {
            if (zj->m_nZjId == zsd->m_nZjId) {
                zsd->m_pZhangjie = zj.get();
                zj->m_arrZSD.push_back(std::move(zsd));
                return;
            }
        }
    }
}

void CatalogueReader::Question(const std::string& line, std::size_t) {
    ++questionLines;
    auto tm = std::make_unique<CTM>();
    tm->m_nLoadOrder = questionLines;
    // Needed keys in the order they are read; the first one missing drops the line.
    const std::pair<const char*, int*> numbers[] = {
        {"<tmid:", &tm->m_nTmId},   {"<kmid:", &tm->m_nKmId}, {"<zjid:", &tm->m_nZjId},
        {"<zsdid:", &tm->m_nZsdId}, {"<diff:", &tm->m_nDiff},
    };
    for (const auto& [key, field] : numbers) {
        const auto v = FindInt(line, key);
        if (!v) return;
        *field = *v;
    }
    // Only a question whose "disabled" value reads as a number other than 0
    // is taught: the name says the opposite of what the value means.
    const auto selected = FindInt(line, "<disabled:");
    if (!selected || *selected == 0) return;
    const auto jifen = FindInt(line, "<jifen:");
    if (!jifen) return;
    tm->m_nJifen = *jifen;
    auto zsdDesc = Find(line, "<zsddesc:");
    if (!zsdDesc) return;
    tm->m_strZsdDesc = std::move(*zsdDesc);
    auto tmDesc = FindToLastBracket(line, "<tmdesc:");
    if (!tmDesc) return;
    tm->m_strTmDesc = std::move(*tmDesc);

    if (tm->m_nZjId != codeChapter) {
        codeChapter = tm->m_nZjId;
        codeNumber = 1;
    }
    tm->m_strCode = plat::Format("%d-%d", tm->m_nZjId, codeNumber++);

    CTM* added = tm.get();
    g_arrTM.push_back(std::move(tm));
    for (auto& km : g_arrKM) {
        if (km->m_nId != added->m_nKmId) continue;
        added->m_pKM = km.get();
        for (auto& zj : km->m_arrZhangjie) {
            if (zj->m_nZjId != added->m_nZjId) continue;
            for (auto& zsd : zj->m_arrZSD) {
                if (zsd->m_nId == added->m_nZsdId) {
                    added->m_pZSD = zsd.get();
                    zsd->m_arrTM.push_back(added);
                    return;
                }
            }
        }
    }
}

void CatalogueReader::Lesson(const std::string& line, std::size_t) {
    if (g_pCurKM == nullptr) return;
    // Every lesson belongs to the current subject, whatever its line says;
    // its fields are read while they are present.
    g_pCurKM->m_arrVideo.push_back(std::make_unique<CVideo>());
    CVideo& video = *g_pCurKM->m_arrVideo.back();
    const auto kmId = FindInt(line, "<kmid:");
    if (!kmId) return;
    video.m_nKmId = *kmId;
    const auto zjId = FindInt(line, "<zjid:");
    if (!zjId) return;
    video.m_nZjId = *zjId;
    auto fileName = Find(line, "<filename:");
    if (!fileName) return;
    video.m_strFileName = std::move(*fileName);
    const auto length = FindInt(line, "<length:");
    if (!length) return;
    video.m_nLength = *length;
    const auto jifen = FindInt(line, "<jifen:");
    if (!jifen) return;
    video.m_nJifen = *jifen;
    auto desc = Find(line, "<desc:");
    if (!desc) return;
    video.m_strDesc = std::move(*desc);
}

void CatalogueReader::PaperItem(const std::string& line, std::size_t) {
    auto item = std::make_unique<CTestTM>();
    const auto kmId = FindInt(line, "<kmid:");
    const auto testId = kmId ? FindInt(line, "<testid:") : std::nullopt;
    // "<tmindex" and one character of any kind (the colon) before the value.
    const auto tmIndex = testId ? Find(line, "<tmindex", 0, 1) : std::nullopt;
    const auto tmId = tmIndex ? FindInt(line, "<tmid:") : std::nullopt;
    if (!tmId) return;
    item->m_nKmId = *kmId;
    item->m_nTestId = *testId;
    item->m_nTmIndex = plat::ToInt(*tmIndex);
    item->m_nTmId = *tmId;

    for (auto it = g_arrTM.rbegin(); it != g_arrTM.rend(); ++it) {
        if ((*it)->m_nTmId == item->m_nTmId) {
            item->m_pTM = it->get();
            if (item->m_nTestId == 1) item->m_pTM->m_bInPaper1 = 1;
            break;
        }
    }
    for (auto& km : g_arrKM) {
        if (km->m_nId != item->m_nKmId) continue;
        // A paper is created by its first item; the catalogue never makes two
        // papers with one id, so the first paper found takes the item.
        for (auto& paper : km->m_arrTest) {
            if (paper->m_nTestId == item->m_nTestId) {
                paper->m_arrItems.push_back(std::move(item));
                return;
            }
        }
        auto paper = std::make_unique<CTest>();
        paper->m_nKind = TEST_KIND_CATALOGUE;
        paper->m_nTestId = item->m_nTestId;
        paper->m_nKmId = item->m_nKmId;
        paper->m_arrItems.push_back(std::move(item));
        km->m_arrTest.push_back(std::move(paper));
        return;
    }
}

// Record kinds by their lower-cased type value; other kinds are ignored.
using KindHandler = void (CatalogueReader::*)(const std::string&, std::size_t);
const std::unordered_map<std::string, KindHandler> RECORD_KINDS = {
    {"km", &CatalogueReader::Subject},         {"zj", &CatalogueReader::Chapter},
    {"zsd", &CatalogueReader::KnowledgePoint}, {"tm", &CatalogueReader::Question},
    {"video", &CatalogueReader::Lesson},       {"test", &CatalogueReader::PaperItem},
};

// Reads the catalogue file into the globals: LoadKMFromXML's work.
Reports ReadKM() {
    plat::TextFile file;
    if (!file.Open(g_strAppDir + "\\dat\\tmdb\\0000.dat", plat::TextFile::Mode::Read,
                   plat::TextEncoding::Gbk)) {
        Globals::AppendLog("0000.dat 无法打开");
        return {};
    }
    CatalogueReader reader;
    std::string line;
    while (file.ReadString(line)) {
        const std::size_t typeAt = line.find("<type:");
        if (typeAt == std::string::npos) continue;
        const auto kind = RECORD_KINDS.find(plat::AsciiLower(*Find(line, "<type:")));
        if (kind != RECORD_KINDS.end()) (reader.*(kind->second))(line, typeAt);
    }
    return std::move(reader.reports);
}

// The read StartLoadingKM began, until LoadKMFromXML or FreeCatalogue takes it.
std::future<Reports>& LoadingKM() {
    static std::future<Reports> loading;
    return loading;
}

}  // namespace

void Globals::StartLoadingKM() {
    if (!LoadingKM().valid()) LoadingKM() = std::async(std::launch::async, ReadKM);
}

Reports Globals::LoadKMFromXML() {
    if (LoadingKM().valid()) return LoadingKM().get();
    return ReadKM();
}

void Globals::DropUntakenKM() {
    if (!LoadingKM().valid()) return;
    (void)LoadingKM().get();
    FreeCatalogue();
}
