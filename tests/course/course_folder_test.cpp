// The program folder the build lays out: it must hold together when the
// program reads it. Every check reads the folder with the program's own
// readers (catalogue loader, pack reader, shared image store, settings and
// database connections) or, for the clips, with a reader of the format.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/pack.h"
#include "harness.h"
#include "ogg_theora.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "platform/window.h"
#include "questions/catalog.h"
#include "simkit/menu_tree.h"
#include "simkit/start_menu_tree.h"

namespace fs = std::filesystem;

namespace {

// The root of the built program folder, handed in by the build as a macro. Paths into it are built
// from here, and the fixtures that load the catalogue also make it the program's own folder.
const fs::path kAppDir = TESSALY_APPDIR;

// Copies the stream buffer whole, in binary mode, so pictures, clips and GBK text arrive byte for
// byte. A file that can't be opened gives an empty string and no error, so a caller must check for
// that or pass the bytes to something that does.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Looks for the five characters that have a meaning in HTML text or attributes. "x<y" and "it's"
// both count as markup, "x=y" does not.
bool HasMarkup(const std::string& text) {
    return text.find_first_of("<>&\"'") != std::string::npos;
}

// The catalogue and the shared pictures as the program loads them at start-up.
class GeneratedFolderTest : public testing::Test {
protected:
    // The order matters: the folder must be set before the catalogue is loaded from it, and the
    // message box recorder must exist by then so that a complaint of the loader ends up in
    // Shown(). A failed ASSERT here keeps the test body from running, so tests may use g_pCurKM
    // without checking it.
    void SetUp() override {
        ResetProgramGlobals();
        Globals::SetProgramFolder(kAppDir.string());
        m_boxes = std::make_unique<testing_support::MessageBoxes>();
        AfxMessageBoxes(Globals::LoadKMFromXML());
        ASSERT_NE(g_pCurKM, nullptr) << "the catalogue did not load";
    }
    // GoogleTest runs this even when SetUp stopped at its ASSERT. The globals go first, while the
    // recorder is still there.
    void TearDown() override {
        ResetProgramGlobals();
        m_boxes.reset();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& s : (*m_boxes)->shown) texts.push_back(s.text);
        return texts;
    }
    // The size of a shared picture, {0,0} when the store has no such key.
    CSize SharedPicture(const std::string& key) { return GetBitmapSize(g_pCurKM->GetImage(key)); }

    // Held by pointer so that it lives from SetUp to TearDown and not as long as the fixture
    // object.
    std::unique_ptr<testing_support::MessageBoxes> m_boxes;
};

// --- the catalogue ------------------------------------------------------------------------

TEST_F(GeneratedFolderTest, CatalogueLoadsEveryQuestionUnderItsChapterAndKnowledgePoint) {
    // Loading took place in SetUp, so a text recorded here is a complaint about the catalogue.
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(g_arrKM.size(), 1u);
    const CKM& km = *g_arrKM[0];
    EXPECT_EQ(km.m_nId, 1);
    // The reports address chapter n as element n - 1.
    ASSERT_FALSE(km.m_arrZhangjie.empty());
    // Element 0 must have id 1, element 1 id 2 and so on; a gap or a swap would make a lookup by n
    // - 1 find the wrong chapter.
    for (std::size_t i = 0; i < km.m_arrZhangjie.size(); ++i) {
        const CZhangjie& zj = *km.m_arrZhangjie[i];
        EXPECT_EQ(zj.m_nZjId, static_cast<int>(i) + 1);
        EXPECT_FALSE(zj.m_strName.empty());
        EXPECT_FALSE(zj.m_arrZSD.empty()) << "chapter " << zj.m_nZjId;
    }

    // The length and the set of ids are both checked because a set drops repeats: one question
    // loaded twice in addition to the full list would leave the set right and only the length
    // wrong.
    ASSERT_EQ(g_arrTM.size(), std::size_t{questions::kQuestionCount});
    std::set<int> ids;
    // Starts below the first chapter number. Chapters 1, 1, 2 pass the check in the loop; 1, 2, 1
    // fail at the third question.
    int previousChapter = 0;
    for (const auto& tm : g_arrTM) {
        ids.insert(tm->m_nTmId);
        // Fatal, since the chapter is reached through this pointer two lines on.
        ASSERT_NE(tm->m_pZSD, nullptr) << tm->m_nTmId;
        EXPECT_EQ(tm->m_pKM, g_pCurKM);
        // A question knows its chapter twice, by its own number and through its knowledge point,
        // and the two must agree.
        EXPECT_EQ(tm->m_pZSD->m_pZhangjie->m_nZjId, tm->m_nZjId) << tm->m_nTmId;
        EXPECT_FALSE(tm->m_strTmDesc.empty()) << tm->m_nTmId;
        EXPECT_FALSE(HasMarkup(tm->m_strTmDesc)) << tm->m_nTmId << ": " << tm->m_strTmDesc;
        EXPECT_FALSE(HasMarkup(tm->m_strZsdDesc)) << tm->m_nTmId;
        // A chapter's questions stand together, so their codes run 1, 2, 3 ...
        EXPECT_GE(tm->m_nZjId, previousChapter) << tm->m_nTmId;
        previousChapter = tm->m_nZjId;
    }
    // Equality works both ways: an id missing from the catalogue fails, and so does one the
    // program has no entry for.
    EXPECT_EQ(
        ids, std::set<int>(std::begin(questions::kQuestionIds), std::end(questions::kQuestionIds)));
}

// An item can be solved: its question has a pack, and it is not one of the
// placeholders, which accept no action.
TEST_F(GeneratedFolderTest, EveryPaperHoldsFortyDistinctSolvableQuestions) {
    const CKM& km = *g_pCurKM;
    ASSERT_FALSE(km.m_arrTest.empty());
    for (const auto& paper : km.m_arrTest) {
        // A paper of another length ends the whole test, as the count of distinct ids below means
        // something only for 40 items.
        ASSERT_EQ(paper->m_arrItems.size(), 40u) << "paper " << paper->m_nTestId;
        std::set<int> distinct;
        for (std::size_t i = 0; i < paper->m_arrItems.size(); ++i) {
            const CTestTM& item = *paper->m_arrItems[i];
            // Item numbers start at 1 and follow the order in which the paper stores its items.
            EXPECT_EQ(item.m_nTmIndex, static_cast<int>(i) + 1);
            ASSERT_NE(item.m_pTM, nullptr)
                << "paper " << paper->m_nTestId << " item " << item.m_nTmIndex;
            // A repeated question adds nothing to the set, so a paper with one repeat ends at 39
            // instead of 40.
            distinct.insert(item.m_nTmId);
            // An id without a table gives null, which has to be ruled out before the placeholder
            // flag is read.
            const questions::QuestionTable* table = questions::TableFor(item.m_nTmId);
            ASSERT_NE(table, nullptr)
                << "paper " << paper->m_nTestId << " item " << item.m_nTmIndex;
            EXPECT_FALSE(table->placeholder)
                << "paper " << paper->m_nTestId << ": " << item.m_nTmId;
            // The pack's file name is the plain id without padding: question 1001 needs 1001.dat.
            EXPECT_TRUE(fs::exists(kAppDir / "dat" / "tmdb" / plat::Format("%d.dat", item.m_nTmId)))
                << "paper " << paper->m_nTestId << ": " << item.m_nTmId;
        }
        EXPECT_EQ(distinct.size(), 40u) << "paper " << paper->m_nTestId;
    }
}

TEST_F(GeneratedFolderTest, EveryLessonClipIsTheoraAndLastsWhatTheCatalogueSays) {
    const CKM& km = *g_pCurKM;
    ASSERT_FALSE(km.m_arrVideo.empty());
    for (const auto& video : km.m_arrVideo) {
        // Adds the clip's file name to the failures in this pass, which otherwise would show only
        // numbers.
        SCOPED_TRACE(video->m_strFileName);
        EXPECT_GE(video->m_nZjId, 1);
        EXPECT_LE(video->m_nZjId, static_cast<int>(km.m_arrZhangjie.size()));
        const std::optional<coursetest::TheoraClip> clip =
            coursetest::ReadTheoraClip(ReadBytes(kAppDir / "dat" / "video" / video->m_strFileName));
        // The optional is dereferenced from here on, so a clip that could not be read stops the
        // test.
        ASSERT_TRUE(clip.has_value());
        EXPECT_LE(clip->width, 320);
        EXPECT_GE(video->m_nLength, 1);
        // The length in the catalogue is in seconds, with a hundredth allowed either way: for 3, a
        // clip of 2.99 to 3.01 seconds passes.
        EXPECT_NEAR(clip->Seconds(), video->m_nLength, 0.01);
    }
}

// --- shared pictures ----------------------------------------------------------------------------

TEST_F(GeneratedFolderTest, SharedPacksReadWithTheProgramsReaderAndHoldOnlyPictures) {
    EXPECT_TRUE(Shown().empty());
    // Directory order is unspecified, so the names are gathered in a set and compared at the end.
    // That comparison is exact: a pack too many in the folder fails just as a missing one does.
    std::set<std::string> packs;
    for (const fs::directory_entry& e : fs::directory_iterator(kAppDir / "dat" / "common")) {
        packs.insert(e.path().filename().string());
        CExtractFiles reader(e.path().string());
        std::vector<FileInfo> table;
        // Reads only the table of members, which is enough to judge their names; nothing is
        // extracted here.
        ASSERT_TRUE(reader.ReadFileList(table)) << e.path();
        EXPECT_FALSE(table.empty()) << e.path();
        for (const FileInfo& member : table) {
            EXPECT_EQ(plat::ExtensionOf(member.m_strName), ".jpg")
                << e.path() << ": " << member.m_strName;
        }
    }
    EXPECT_EQ(packs, (std::set<std::string>{"TaskAndSM.dat", "gjl_cad.dat", "menu_cadmain.dat",
                                            "menu_smenu.dat"}));
}

TEST_F(GeneratedFolderTest, MenuBarTitlesSitOverTheirDropDownsAndTheBarLeavesTheToolbarFree) {
    // The bar's own size is the limit for the titles below, so without this picture the test
    // stops.
    const CSize bar = SharedPicture("menu_cadmain\\bk_main.jpg");
    ASSERT_GT(bar.cx, 0);
    // Drop-downs open 19 pixels below the bar origin; a taller bar would cover
    // the toolbar row the frames show right under it.
    EXPECT_LE(bar.cy, 19);
    // The left edge of the next title. It is carried along from picture widths alone and compared
    // with the drop-down positions in the menu tree, so the two sources check each other.
    int x = simkit::kBarTitleFirstX;
    int title = 0;
    for (const simkit::MenuRow& menu : simkit::kMenuTree) {
        // Only first-level menus have a title on the bar. Their order in the tree gives the title
        // number, and with it the picture name: the third one reads btn_03_in.jpg and
        // btn_03_out.jpg.
        if (simkit::MenuLevel(menu.path) != 1) continue;
        ++title;
        SCOPED_TRACE(title);
        const CSize in = SharedPicture(plat::Format("menu_cadmain\\btn_%02d_in.jpg", title));
        const CSize out = SharedPicture(plat::Format("menu_cadmain\\btn_%02d_out.jpg", title));
        // Checked before the comparison, because two missing pictures both measure {0,0} and would
        // pass as equal.
        ASSERT_GT(in.cx, 0);
        EXPECT_EQ(out, in);
        // A title starts one pixel to the right of its drop-down's left edge: a menu with dx 50
        // needs its title at 51.
        EXPECT_EQ(x, menu.dx + 1) << "title " << title << " does not sit over its drop-down";
        EXPECT_LE(simkit::kBarTitleTop + in.cy, bar.cy);
        // The sum runs on through the bar, so a picture one pixel too wide moves each title after
        // it and fails there as well.
        x += in.cx + simkit::kBarTitleGap;
    }
    EXPECT_EQ(title, simkit::kBarTitleCount);
    // The last pass added a gap behind the last title; taking it off gives the right edge of that
    // title.
    EXPECT_LE(x - simkit::kBarTitleGap, bar.cx);
}

TEST_F(GeneratedFolderTest, EveryMenuOfTheTreeHasItsPicturesAndOpensInsideTheFrame) {
    // The bar origin most scripts use.
    const CPoint origin(22, 27);
    for (const simkit::MenuRow& menu : simkit::kMenuTree) {
        const std::string path(menu.path);
        SCOPED_TRACE(path);
        // The menu's path in the tree is also part of its picture names, for the background as for
        // the rows.
        const CSize back = SharedPicture("menu_cadmain\\bk_" + path + ".jpg");
        ASSERT_GT(back.cx, 0);
        // dx and dy are offsets from the bar origin, and the window takes the size of its
        // background. A menu with dx 100 has its left edge at 122.
        const CRect window(CPoint(origin.x + menu.dx, origin.y + menu.dy), back);
        // Clipping to the frame changes a rectangle that sticks out, so equality means it lies
        // wholly inside: a right edge at 810 would come back as 800.
        EXPECT_EQ(window.Intersect(CRect(0, 0, 800, 600)), window)
            << "the menu leaves the 800 x 600 frame";
        // Rows are numbered from 1, in the picture names and for ItemTop alike.
        for (int item = 1; item <= menu.items; ++item) {
            SCOPED_TRACE(item);
            const CSize in =
                SharedPicture(plat::Format("menu_cadmain\\btn_%s_%02d_in.jpg", path.c_str(), item));
            const CSize out = SharedPicture(
                plat::Format("menu_cadmain\\btn_%s_%02d_out.jpg", path.c_str(), item));
            // As with the bar titles, the width comes first so that two absent pictures can't pass
            // as a matching pair.
            ASSERT_GT(in.cx, 0);
            EXPECT_EQ(out, in);
            // Rows are 18 pixels apart; a taller picture would hide the next row.
            EXPECT_LE(in.cy, simkit::kItemStep);
            // Both values count from the menu's left edge, so a row's picture may touch the right
            // edge of the background but not pass it.
            EXPECT_LE(menu.itemX + in.cx, back.cx);
            EXPECT_LT(simkit::ItemTop(menu, item), back.cy)
                << "the row lies below the menu's picture";
        }
    }
    // The sizes taken above are plain values, so no check depends on a decoded picture any more.
    g_pCurKM->FreeDecodedImages();
}

// The key is a borrowed pointer. GoogleTest copies the struct but not the characters, so the text
// must last as long as the tests do.
struct SharedKey {
    const char* key;
    CSize size;  // {0,0}: any size
};

// Makes each key a test of its own, with the catalogue loaded afresh by the inherited SetUp, so
// one absent picture doesn't hide the others.
class SharedPictureTest : public GeneratedFolderTest,
                          public testing::WithParamInterface<SharedKey> {};

// A width of 0 means the store lacks the key. The exact size is compared only where the parameter
// gives one; a key listed with {} has just to be there.
TEST_P(SharedPictureTest, IsInTheStore) {
    const CSize size = SharedPicture(GetParam().key);
    EXPECT_GT(size.cx, 0);
    if (GetParam().size.cx > 0) {
        EXPECT_EQ(size, GetParam().size);
    }
}

// Gathers the keys in two steps, first the fixed ones as literals, then the numbered ones as built
// strings.
std::vector<SharedKey> KitPictures() {
    std::vector<SharedKey> keys = {
        // The finish banner is laid at (200, 200) of the last frame, 400 x 100.
        {"menu_smenu\\bk_finish.jpg", {400, 100}},
        {"gjl_cad\\btn_check_in.jpg", {}},
        {"gjl_cad\\btn_check_out.jpg", {}},
        {"gjl_cad\\bk_check.jpg", {}},
        {"menu_smenu\\btn_start_in.jpg", {}},
        {"menu_smenu\\btn_start_out.jpg", {}},
        {"menu_smenu\\bk_smenu.jpg", {}},
        {"TaskAndSM\\bk_sm.jpg", {}},
        {"TaskAndSM\\bk_task.jpg", {}},
        {"TaskAndSM\\btn_help_in.jpg", {}},
        {"TaskAndSM\\btn_exit_in.jpg", {}},
    };
    // Static because the keys returned hold pointers into these strings. It is filled on the first
    // call only, so a later call can't grow it and move strings that are already pointed to.
    static std::vector<std::string> names;
    if (names.empty()) {
        // The numbers are padded to two digits: k = 1 gives btn_check_01_in.jpg and its _out
        // partner.
        for (int k = 1; k <= 4; ++k) {
            names.push_back(plat::Format("gjl_cad\\btn_check_%02d_in.jpg", k));
            names.push_back(plat::Format("gjl_cad\\btn_check_%02d_out.jpg", k));
        }
        for (int k = 1; k <= 20; ++k) {
            names.push_back(plat::Format("menu_smenu\\btn_smenu_%02d_in.jpg", k));
            names.push_back(plat::Format("menu_smenu\\btn_smenu_%02d_out.jpg", k));
        }
        // Every picture the start menu's sub-menus read.
        for (const simkit::StartSubMenu& m : simkit::kStartSubMenus) {
            const std::string key(m.key);
            std::vector<std::string> read = {"menu_smenu\\" + std::string(m.background)};
            for (int i = 1; i <= m.items; ++i) {
                read.push_back(plat::Format("menu_smenu\\btn_%s_%02d_in.jpg", key.c_str(), i));
                read.push_back(plat::Format("menu_smenu\\btn_%s_%02d_out.jpg", key.c_str(), i));
            }
            // Sub-menus may share a picture. A key listed twice would give two tests of the same
            // name, which GoogleTest refuses, so repeats are left out.
            for (const std::string& n : read) {
                if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
            }
        }
    }
    // Pointers are taken only now that the list is complete; a push_back after this could move the
    // strings and leave the pointers dangling.
    for (const std::string& n : names) keys.push_back({n.c_str(), {}});
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Kit, SharedPictureTest, testing::ValuesIn(KitPictures()),
                         [](const testing::TestParamInfo<SharedKey>& info) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so gjl_cad\bk_check.jpg becomes gjl_cad_bk_check_jpg.
                             std::string name = info.param.key;
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold; hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// --- question packs ------------------------------------------------------------------------------

// A question pack unpacked the way the question factory does it, in a scratch
// program folder so that its frame script does not land in the shared one.
class QuestionPackTest : public GeneratedFolderTest {
protected:
    // The catalogue is loaded from the real folder first; the scratch folder is only made here,
    // and the test switches to it itself.
    void SetUp() override {
        GeneratedFolderTest::SetUp();
        // mkdtemp overwrites the six X's in place with a unique ending, so it needs a writable
        // string and the path is taken from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "tessaly-course-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_scratch = pattern;
        fs::create_directories(m_scratch / "pf_blue");
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure instead of throwing, and the base class
        // still gets to clean up.
        std::error_code ec;
        fs::remove_all(m_scratch, ec);
        GeneratedFolderTest::TearDown();
    }
    fs::path m_scratch;
};

TEST_F(QuestionPackTest, EveryQuestionPackUnpacksAndItsFrameScriptHoldsTogether) {
    // The catalogue's ids, gathered once for the lookup made for each pack.
    std::set<int> catalogued;
    for (const auto& tm : g_arrTM) catalogued.insert(tm->m_nTmId);
    for (const fs::directory_entry& e : fs::directory_iterator(kAppDir / "dat" / "tmdb")) {
        const std::string stem = e.path().stem().string();
        // 0001.dat is the study-record database that a later test opens with SQLite; it and 0000
        // are not question packs.
        if (stem == "0000" || stem == "0001") continue;
        SCOPED_TRACE(e.path().filename().string());
        const int id = plat::ToInt(stem);
        // Turning the number back into text must give the same name: 1001 does, while 0012 would
        // come back as 12 and fail.
        ASSERT_EQ(plat::Format("%d", id), stem) << "only question packs are named by a number";
        EXPECT_EQ(catalogued.count(id), 1u) << "a pack of a question the catalogue does not hold";

        // Must come before extraction, which writes the frame script below the current program
        // folder.
        Globals::SetProgramFolder(m_scratch.string());
        CExtractFiles reader(e.path().string());
        std::vector<FileInfo> table;
        ASSERT_TRUE(reader.ReadFileList(table));
        // Fresh for each pack, so a picture of an earlier question can't satisfy a lookup in this
        // one.
        CDBImageMap images;
        CDBImageList owned;
        // Handed over before extraction, so that the pack's pictures can be looked up in the map
        // by name instead of as files.
        reader.SetQuestionImages(images, owned);
        ASSERT_TRUE(reader.ExtractFiles(table, PACK_PREFIX_NOTUSED));

        const std::string script = plat::WinPath((m_scratch / "pf_blue" / ".course.dat").string());
        int frames = 0;
        // Frames are numbered from 1 without gaps. The run ends at the first number that has no
        // background entry or whose picture is not in the pack, and 30 is the most that are looked
        // at.
        for (int n = 1; n <= 30; ++n) {
            const std::string back =
                plat::GetProfileString("Course", plat::Format("backG_%d", n), "", script);
            // Keys have the form question\picture in lower case, so BG1.jpg in the script of
            // question 1001 is looked up as 1001\bg1.jpg.
            const auto found = images.find(plat::AsciiLower(stem + "\\" + back));
            if (back.empty() || found == images.end()) break;
            ++frames;
            EXPECT_EQ(GetBitmapSize(found->second->m_hBitmap), CSize(800, 600)) << "frame " << n;
            // A frame without a count has no hint lines. With a count of 2, frame 3 needs text
            // under TISHI_3_LINE_1 and TISHI_3_LINE_2.
            const int lines = plat::ToInt(
                plat::GetProfileString("Course", plat::Format("TISHI_%d_LC", n), "0", script));
            for (int k = 1; k <= lines; ++k) {
                EXPECT_FALSE(plat::GetProfileString(
                                 "Course", plat::Format("TISHI_%d_LINE_%d", n, k), "", script)
                                 .empty())
                    << "frame " << n << " line " << k;
            }
        }
        // Showing the only frame would complete the question at once.
        EXPECT_GE(frames, 2);
        for (const auto& [key, image] : images) {
            // Drops the question's part of the key. Without a backslash, npos + 1 wraps to 0 and
            // the whole key is kept.
            const std::string name = key.substr(key.find('\\') + 1);
            // "_out.jpg" has 8 characters. The length test comes before compare because the
            // subtraction would wrap round for a shorter name and compare would throw.
            if (name.rfind("btn_", 0) == 0 && name.size() > 8 &&
                name.compare(name.size() - 8, 8, "_out.jpg") == 0) {
                // Swaps the ending to find the partner: 1001\btn_ok_out.jpg needs
                // 1001\btn_ok_in.jpg.
                EXPECT_EQ(images.count(key.substr(0, key.size() - 8) + "_in.jpg"), 1u) << key;
            }
        }
        // Back to the real folder once the pack is done. An ASSERT that leaves earlier skips this,
        // but the next SetUp sets the folder again.
        Globals::SetProgramFolder(kAppDir.string());
    }
}

// --- the skin folder
// ------------------------------------------------------------------------------

struct FixedPage {
    const char* name;
    // An empty list leaves the checks that apply to each page: it is there, it is GBK and it
    // declares its charset.
    std::vector<const char*> ids;  // elements the shell binds or listens to
};

// Needs no catalogue, as the pages are read straight from disk.
class FixedPageTest : public testing::TestWithParam<FixedPage> {};

TEST_P(FixedPageTest, IsGbkAndCarriesTheElementsTheShellBinds) {
    const std::string bytes = ReadBytes(kAppDir / "pf_blue" / GetParam().name);
    // A missing page reads as empty text, in which no bad character would be found, so this has to
    // come first.
    ASSERT_FALSE(bytes.empty());
    const std::string text = plat::GbkToUtf8(bytes);
    // These three bytes are U+FFFD in UTF-8, the character that stands for input which could not
    // be converted.
    EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "not GBK throughout";
    EXPECT_NE(text.find("charset=gb2312"), std::string::npos);
    for (const char* id : GetParam().ids) {
        // Both quotes belong to the search, so id="tmno" is not satisfied by a longer id such as
        // tmnote. An id in single quotes or without quotes doesn't count.
        EXPECT_NE(text.find(std::string("id=\"") + id + "\""), std::string::npos) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Skin, FixedPageTest,
    testing::Values(FixedPage{"exerplay.htm",
                              {"tmdesc", "tmno", "tmtotal", "tmgoto", "autonext", "autohelp",
                               "ButtonPrev", "ButtonNext", "ButtonRedo", "ButtonBack", "ButtonGoto",
                               "ButtonSlide", "ButtonStop", "ButtonHelp"}},
                    FixedPage{"TestPlay.htm", {}},
                    FixedPage{"TestLogin.htm", {"seat", "sfzid", "Login", "LoginCancel"}},
                    FixedPage{"TestProgress.htm", {}}, FixedPage{"czts.htm", {"CZTSCancel"}},
                    FixedPage{"plan.htm", {}}, FixedPage{"stat.htm", {}},
                    FixedPage{"help_ana.htm", {}}, FixedPage{"help_1.htm", {}},
                    FixedPage{"help_2.htm", {}}, FixedPage{"help_3.htm", {}},
                    FixedPage{"help_4.htm", {}}, FixedPage{"help_5.htm", {}},
                    FixedPage{"help_6.htm", {}}, FixedPage{"help_exer.htm", {}},
                    FixedPage{"help_review.htm", {}}, FixedPage{"help_exam.htm", {}},
                    FixedPage{"help_video.htm", {}}),
    [](const testing::TestParamInfo<FixedPage>& info) {
        // The dot is the one character in these names that a test name can't have: plan.htm
        // becomes plan_htm.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

class SkinPictureTest : public testing::TestWithParam<const char*> {};

TEST_P(SkinPictureTest, Decodes) {
    const std::string bytes = ReadBytes(kAppDir / "pf_blue" / "img" / GetParam());
    // One decoder takes the bytes of all the formats listed, JPEG, PNG, GIF and BMP, and a null
    // handle means it could not read them.
    HBITMAP picture = DecodePicture(bytes.data(), bytes.size());
    EXPECT_NE(picture, nullptr);
    DeleteBitmap(picture);
}

std::vector<const char*> SkinPictures() {
    // Built once and kept, for the same reason as the names in KitPictures: the tests hold
    // pointers to the characters.
    static std::vector<std::string> names = [] {
        std::vector<std::string> n = {
            "img_r.png",      "img_hr.png",      "img_w.png",       "open.gif",
            "close.gif",      "prepare.bmp",     "bg.jpg",          "bg_bottom.jpg",
            "main_left.png",  "test_left.jpg",   "bk_title.jpg",    "bk_videoplay.jpg",
            "btn_min_in.jpg", "btn_min_out.jpg", "btn_quit_in.jpg", "btn_quit_out.jpg"};
        // Pages pick the .jpg or the .png copy of a button by browser version.
        for (const char* stem :
             {"video", "exer", "test", "review", "ana", "update", "help", "start", "czsm", "search",
              "random", "doerror", "exittest", "exit"}) {
            // Each of the 14 buttons needs four files, such as btn_exit_in.jpg, btn_exit_in.png,
            // btn_exit_out.jpg and btn_exit_out.png.
            for (const char* look : {"in", "out"}) {
                for (const char* ext : {"jpg", "png"})
                    n.push_back(plat::Format("btn_%s_%s.%s", stem, look, ext));
            }
        }
        // These seven buttons exist as .jpg only, in two looks each.
        for (const char* stem : {"prevsec", "nextsec", "turn", "play", "pause", "stop", "return"}) {
            for (const char* look : {"in", "out"})
                n.push_back(plat::Format("btn_%s_%s.jpg", stem, look));
        }
        return n;
    }();
    std::vector<const char*> out;
    for (const std::string& n : names) out.push_back(n.c_str());
    return out;
}

INSTANTIATE_TEST_SUITE_P(Skin, SkinPictureTest, testing::ValuesIn(SkinPictures()),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // The extension stays part of the name, so the .jpg and .png copies
                             // of a button don't collide.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// The lesson player's picture behind its panel: no word lies under one of the
// fields that stand over it (the current section, the number of sections, the
// go-to section, the automatic-next box; their places in the window's
// template, in dialog units), and words stand beside them: 第 before the
// current section, 节 after the number of sections and the go-to section,
// the automatic-next box's label to its right.
TEST(SkinFolderTest, TheLessonPlayersPictureLeavesItsFieldsFreeAndLabelsThem) {
    const std::string bytes = ReadBytes(kAppDir / "pf_blue" / "img" / "bk_videoplay.jpg");
    HBITMAP picture = DecodePicture(bytes.data(), bytes.size());
    ASSERT_NE(picture, nullptr);
    // Position and size are converted separately, since dialog units scale differently across and
    // down. The corner and the size then make the rectangle.
    const auto inPixels = [](int x, int y, int cx, int cy) {
        const CSize at = plat::DialogUnitsToPixels(x, y);
        const CSize size = plat::DialogUnitsToPixels(cx, cy);
        return CRect(CPoint(at.cx, at.cy), size);
    };
    // Pixels of the words' light colour in a rectangle.
    const auto light = [&](const CRect& rc) {
        // Each comparison adds 0 or 1. The three channels must come to more than 450: white with
        // 765 counts, a grey of 150, 150, 150 with exactly 450 does not. Right and bottom edges
        // are left out.
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x) {
                const COLORREF p = GetBitmapPixel(picture, x, y);
                n += GetRValue(p) + GetGValue(p) + GetBValue(p) > 450;
            }
        }
        return n;
    };
    // These four places repeat the window's template by hand and must change along with it, or the
    // test looks at the wrong spots.
    const CRect current = inPixels(573, 9, 15, 14);
    const CRect count = inPixels(617, 9, 15, 14);
    const CRect go = inPixels(633, 207, 18, 14);
    const CRect box = inPixels(558, 239, 10, 10);
    // A single light pixel inside a field is enough to fail, as it would be part of a word under
    // the control.
    for (const CRect& field : {current, count, go, box}) {
        EXPECT_EQ(light(field), 0) << field.left << "," << field.top;
    }
    // The strips are derived from the fields, in pixels: 20 wide beside a number field, 100 wide
    // for the longer label, with the field's own height. They touch the field without overlapping
    // it.
    const struct {
        const char* what;
        CRect where;
    } labels[] = {
        {"第 before the current section",
         CRect(current.left - 20, current.top, current.left, current.bottom)},
        {"节 after the number of sections",
         CRect(count.right, count.top, count.right + 20, count.bottom)},
        {"节 after the go-to section", CRect(go.right, go.top, go.right + 20, go.bottom)},
        {"the automatic-next label", CRect(box.right, box.top, box.right + 100, box.bottom)},
    };
    // More than 10 light pixels show that something is written there; which word it is can't be
    // told this way.
    for (const auto& label : labels) EXPECT_GT(light(label.where), 10) << label.what;
    DeleteBitmap(picture);
}

TEST(SkinFolderTest, StyleSheetsThePagesImportAreThere) {
    // Only the presence of the sheets is checked; a folder of the same name would not pass.
    for (const char* sheet : {"css.css", "css_list.css", "css_stat.css"}) {
        EXPECT_TRUE(fs::is_regular_file(kAppDir / "pf_blue" / "css" / sheet)) << sheet;
    }
}

// --- settings and the study-record template
// --------------------------------------------------------

TEST(ProgramFilesTest, SettingsFilesHoldEveryKeyTheProgramReads) {
    const std::string cfg = plat::WinPath((kAppDir / "cfg.ini").string());
    const std::pair<const char*, const char*> keys[] = {
        {"ExerPlay", "AutoNext"}, {"ExerPlay", "AutoHelp"}, {"ExerPlay", "SlideInterval"},
        {"Test", "NeedLogin"},    {"Test", "ShowHelp"},     {"Home", "CustomerID"}};
    for (const auto& [section, key] : keys) {
        // The default comes back only when the key is absent, so a key that is there with an empty
        // value still passes.
        EXPECT_NE(plat::GetProfileString(section, key, "missing", cfg), "missing")
            << section << "/" << key;
    }
    EXPECT_TRUE(fs::is_regular_file(kAppDir / "download.ini"));
}

TEST(ProgramFilesTest, TemplateDatabaseHoldsTheStudyRecordTables) {
    plat::Database db;
    ASSERT_TRUE(db.Open((kAppDir / "dat" / "tmdb" / "0001.dat").string())) << db.LastError();
    // The type is bound as a parameter and keeps indexes and other schema entries out of the list.
    const std::optional<plat::DbRows> rows =
        db.Query("SELECT name FROM sqlite_master WHERE type = ?", "table");
    ASSERT_TRUE(rows.has_value());
    std::set<std::string> tables;
    for (std::size_t i = 0; i < rows->size(); ++i)
        tables.insert(rows->Get(i, "name").AsText().value_or(""));
    // Each of these must be there; further tables in the template do no harm.
    for (const char* table : {"tb_st_tm", "tb_st_test", "tb_st_video", "tb_st_tmmethod",
                              "tb_op_login", "tb_op_tm", "tb_op_tm_detail", "tb_op_test",
                              "tb_op_video", "tb_randomtest", "tb_rawdata", "tb_localversion"}) {
        EXPECT_EQ(tables.count(table), 1u) << table;
    }
    // A new study record starts from this template, so its question table must hold no rows.
    EXPECT_EQ(db.Query("SELECT count(*) AS n FROM tb_st_tm")->Get(0, "n").AsInt64(), 0);
}

}  // namespace
