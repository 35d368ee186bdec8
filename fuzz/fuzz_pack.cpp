// The pack reader on arbitrary bytes: the table, directory listings, the
// extraction into a question's pictures and into the shared store.

#include <cstddef>
#include <cstdint>

#include "data/globals.h"
#include "data/pack.h"
#include "fuzz_support.h"

namespace {

void ListDirectories(CExtractFiles& pack, const std::vector<FileInfo>& table, int depth) {
    if (depth > 8) return;
    for (const FileInfo& entry : table) {
        if (!entry.IsDirectory()) continue;
        std::vector<FileInfo> nested;
        if (pack.ReadDirectory(entry, nested)) ListDirectories(pack, nested, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProgramFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("dat\\tmdb\\1001.dat", data, size);
    const std::string path = g_strAppDir + "\\dat\\tmdb\\1001.dat";

    // A question pack: pictures decoded into the question's map.
    {
        CDBImageMap map;
        CDBImageList list;
        CExtractFiles pack(path);
        pack.SetQuestionImages(map, list);
        std::vector<FileInfo> table;
        if (pack.ReadFileList(table)) {
            ListDirectories(pack, table, 0);
            pack.ExtractFiles(table, PACK_PREFIX_NOTUSED);
        }
    }
    // A common pack: pictures kept raw, then decoded on request.
    g_arrKM.push_back(std::make_unique<CKM>());
    g_pCurKM = g_arrKM.back().get();
    {
        CExtractFiles pack(path);
        std::vector<FileInfo> table;
        if (pack.ReadFileList(table)) {
            pack.m_bKeepRaw = 1;
            pack.ExtractFiles(table, PACK_PREFIX_NOTUSED);
        }
    }
    for (CDBImage* raw : g_pCurKM->m_arrRawImage) g_pCurKM->GetImage(raw->m_strKey);
    Globals::FreeCatalogue();
    return 0;
}
