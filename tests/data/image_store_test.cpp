// The subject's shared image store: common packs kept raw, decoded afresh on
// every request, released together.

#include <gtest/gtest.h>

#include "data/globals.h"
#include "data/pack.h"
#include "data_fixture.h"
#include "pack_writer.h"

namespace {

using testpack::BuildPack;
using testpack::Member;

class ImageStoreTest : public datatest::ProgramFolderTest {
protected:
    // Packs must be written before LoadSubject, which reads the folder. A member's key is the
    // pack's name without its extension, a backslash and the member's name, in lower case: bar.jpg
    // in menu_cadmain.dat becomes "menu_cadmain\bar.jpg".
    void Common(const std::string& name, const std::vector<Member>& members) {
        WriteFile("dat/common/" + name, BuildPack(members));
    }
    // A catalogue with one subject line: that line loads the common packs.
    void LoadSubject() { LoadCatalogue({"<type:km><id:1><name:Plotvane><version:1>"}); }

    // The point (4, 4) lies inside an 8x8 picture but outside a 4x4 one, so use this with the
    // larger size.
    static COLORREF Centre(HBITMAP bmp) { return GetBitmapPixel(bmp, 4, 4); }
};

TEST_F(ImageStoreTest, EveryRequestDecodesAFreshBitmapAndAllGoTogether) {
    Common("menu_cadmain.dat",
           {Member::File("bar.jpg", testpack::SolidJpeg(8, 8, RGB(0, 0, 255)))});
    LoadSubject();
    ASSERT_NE(g_pCurKM, nullptr);
    HBITMAP first = g_pCurKM->GetImage("menu_cadmain\\bar.jpg");
    // The key is found whatever its case, yet the second request gives a handle of its own.
    HBITMAP second = g_pCurKM->GetImage("MENU_CadMain\\BAR.jpg");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_GT(GetBValue(Centre(second)), 200);
    EXPECT_EQ(g_pCurKM->m_arrDecodedImage.size(), 2u);
    // The store owns the bitmaps it hands out, so first and second must not be used after this
    // call.
    g_pCurKM->FreeDecodedImages();
    EXPECT_TRUE(g_pCurKM->m_arrDecodedImage.empty());
    // The raw bytes stay and decode again.
    EXPECT_NE(g_pCurKM->GetImage("menu_cadmain\\bar.jpg"), nullptr);
    EXPECT_EQ(g_pCurKM->m_arrRawImage.size(), 1u);
}

// A damaged picture and an absent key look alike to the caller: both give null, add no decoded
// bitmap and report nothing. The damage shows at the request, not at loading.
TEST_F(ImageStoreTest, MissingKeyOrUndecodableBytesGiveNoPictureAndChangeNothing) {
    Common("gjl_cad.dat", {Member::File("broken.jpg", "not a picture")});
    LoadSubject();
    EXPECT_EQ(g_pCurKM->m_mapImage.size(), 1u);  // kept raw, never decoded at load
    EXPECT_EQ(g_pCurKM->GetImage("gjl_cad\\broken.jpg"), nullptr);
    EXPECT_EQ(g_pCurKM->GetImage("gjl_cad\\absent.jpg"), nullptr);
    EXPECT_TRUE(g_pCurKM->m_arrDecodedImage.empty());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ImageStoreTest, LaterPackReplacesAKeyForAllLaterRequests) {
    // Both packs give the folder "menu_smenu": the later one (in the order
    // the folder lists them) wins.
    Common("MENU_SMENU.dat",
           {Member::File("bk_finish.jpg", testpack::SolidJpeg(8, 8, RGB(255, 0, 0)))});
    Common("menu_smenu.dat",
           {Member::File("BK_FINISH.JPG", testpack::SolidJpeg(8, 8, RGB(0, 0, 255)))});
    LoadSubject();
    EXPECT_EQ(g_pCurKM->m_mapImage.size(), 1u);
    // The replaced picture's bytes leave the raw store too, so one entry remains instead of two.
    EXPECT_EQ(g_pCurKM->m_arrRawImage.size(), 1u);
    HBITMAP bmp = g_pCurKM->GetImage("menu_smenu\\bk_finish.jpg");
    ASSERT_NE(bmp, nullptr);
    EXPECT_GT(GetBValue(Centre(bmp)), 200);
    EXPECT_LT(GetRValue(Centre(bmp)), 60);
}

// A pack whose file list cannot be read ends the loading: a.dat stays in the store, and c.dat is
// never reached. A pack that fails later, while extracting, does not have this effect.
TEST_F(ImageStoreTest, UnreadablePackStopsThePacksNotYetRead) {
    Common("a.dat", {Member::File("one.jpg", testpack::SolidJpeg(4, 4, 0))});
    WriteFile("dat/common/b.dat", "no table here");
    Common("c.dat", {Member::File("three.jpg", testpack::SolidJpeg(4, 4, 0))});
    LoadSubject();
    EXPECT_EQ(g_pCurKM->m_mapImage.count("a\\one.jpg"), 1u);
    EXPECT_EQ(g_pCurKM->m_mapImage.count("c\\three.jpg"), 0u);
    EXPECT_EQ(Shown(), std::vector<std::string>{"读取文件列表失败，请与技术支持联系！"});
}

TEST_F(ImageStoreTest, PackThatFailsToExtractIsReportedAndTheNextOneStillLoads) {
    // A frame script cut short fails the pack after its first picture.
    std::string bad = "HEAD" + testpack::SolidJpeg(4, 4, 0);
    // The picture starts at byte 4, after "HEAD", so its size is the total less 4. Table offsets
    // count from that same base.
    const auto jpegSize = static_cast<std::uint32_t>(bad.size() - 4);
    // The script's offset is the end of the picture, and its claimed 999 bytes run far past the
    // end of the pack, where only 69 bytes are left.
    bad += testpack::U32(jpegSize) + testpack::U32(999) + '\0' + std::string("x.ini") +
           testpack::U32(5);
    // The table is read backwards from the trailer, so p.jpg, written last, is the first entry and
    // is stored before x.ini fails.
    bad +=
        testpack::U32(0) + testpack::U32(jpegSize) + '\0' + std::string("p.jpg") + testpack::U32(5);
    // The trailer holds the base 4, the count of 2 entries, the marker and the marker's length,
    // 21.
    bad += testpack::U32(4) + testpack::U32(2) + "This is a file list ." + testpack::U32(21);
    WriteFile("dat/common/a.dat", bad);
    Common("b.dat", {Member::File("q.jpg", testpack::SolidJpeg(4, 4, 0))});
    LoadSubject();
    EXPECT_EQ(g_pCurKM->m_mapImage.count("a\\p.jpg"), 1u);
    EXPECT_EQ(g_pCurKM->m_mapImage.count("b\\q.jpg"), 1u);
    // The pack's own reason comes first, followed by the general message for the failed
    // extraction.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"读取course.ini失败，请与技术支持联系！",
                                                 "Extra files error ."}));
}

// Having no common packs is not an error: the subject still exists, with an empty store.
TEST_F(ImageStoreTest, WithoutCommonPacksEveryRequestGivesNothing) {
    LoadSubject();
    EXPECT_TRUE(g_pCurKM->m_mapImage.empty());
    EXPECT_EQ(g_pCurKM->GetImage("menu_cadmain\\bar.jpg"), nullptr);
}

// The current subject stays the first one, so its store gets the pictures even when the catalogue
// has a second line. One key still means one entry, and the second subject's own store remains
// empty.
TEST_F(ImageStoreTest, EverySubjectLineFillsTheStoreOfTheFirstSubject) {
    Common("gjl_cad.dat", {Member::File("t.jpg", testpack::SolidJpeg(4, 4, 0))});
    LoadCatalogue({"<type:km><id:1><name:A>", "<type:km><id:2><name:B>"});
    ASSERT_EQ(g_arrKM.size(), 2u);
    EXPECT_EQ(g_pCurKM, g_arrKM[0].get());
    EXPECT_EQ(g_arrKM[0]->m_mapImage.size(), 1u);
    EXPECT_TRUE(g_arrKM[1]->m_mapImage.empty());
}

}  // namespace
