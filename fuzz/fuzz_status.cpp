// The status-file readers (no database) on arbitrary text: the same bytes as
// .tm.st, .test.st and .video.st over a small catalogue, then a save and a
// second load of what was saved.

#include <cstddef>
#include <cstdint>

#include "data/globals.h"
#include "fuzz_support.h"

namespace {

void MakeCatalogue() {
    auto km = std::make_unique<CKM>();
    km->m_nId = 1;
    for (int i = 0; i < 3; ++i) {
        auto tm = std::make_unique<CTM>();
        tm->m_nTmId = 1001 + i;
        tm->m_nKmId = 1;
        g_arrTM.push_back(std::move(tm));
        auto paper = std::make_unique<CTest>();
        paper->m_nKmId = 1;
        paper->m_nTestId = i + 1;
        km->m_arrTest.push_back(std::move(paper));
        auto video = std::make_unique<CVideo>();
        video->m_nKmId = 1;
        video->m_strFileName = i == 0 ? "" : (i == 1 ? "a.avi" : "第一课.avi");
        km->m_arrVideo.push_back(std::move(video));
    }
    g_pCurKM = km.get();
    g_arrKM.push_back(std::move(km));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProgramFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* name : {"pf_blue\\.tm.st", "pf_blue\\.test.st", "pf_blue\\.video.st"}) {
        fuzz::WriteInput(name, data, size);
    }
    MakeCatalogue();
    (void)Globals::loadVideoStatus();
    (void)Globals::loadTMStatus();
    (void)Globals::loadTestStatus();
    Globals::saveTMStatus();
    Globals::saveVideoStatus();
    Globals::saveTestStatus();
    (void)Globals::loadVideoStatus();
    (void)Globals::loadTMStatus();
    (void)Globals::loadTestStatus();
    Globals::FreeCatalogue();
    return 0;
}
