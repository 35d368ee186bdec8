// Every question pack of the generated program folder against its question
// table, read with the program's own pack reader, settings reader and frame
// script parsers: the frames the table needs, a hint line per method, every
// picture the table names, and a hint panel that stays on the screen and off
// every place the learner must reach.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/pack.h"
#include "engine/frame_mgr.h"
#include "engine/frame_script.h"
#include "engine/helpdlg.h"
#include "harness.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "questions/catalog.h"
#include "simkit/menu_tree.h"
#include "simkit/tbcadcheck.h"

namespace fs = std::filesystem;

namespace {

using namespace questions;

const fs::path kAppDir = TESSALY_APPDIR;
constexpr CRect kScreen{0, 0, 800, 600};
// The program's hint panel: 17 pixels a line and a margin.
constexpr int kHintLineHeight = 17;
constexpr int kHintMargin = 25;
// The part of a combo box that shows closed; its rectangle includes the list.
constexpr int kComboClosed = 20;

CRect Window(const Hot& h) {
    return {h.l, h.t, h.r + 1, h.b + 1};
}

// The size of a shared picture as the program's image store holds it.
CSize Shared(const std::string& key) {
    return GetBitmapSize(g_pCurKM->GetImage(key));
}

// The bar title of a menu pick and every item on its way (the opening items
// of the cascades and the item itself), where the kit lays their pictures.
void MenuSpots(const MenuBar& bar, const std::string& path, std::vector<CRect>& out) {
    std::vector<int> items;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t cut = std::min(path.find('>', at), path.size());
        items.push_back(plat::ToInt(path.substr(at, cut - at)));
        at = cut + 1;
    }
    std::string menu = plat::Format("%02d", items.front());
    const int dropDown = simkit::FindMenu(menu);
    ASSERT_GE(dropDown, 0) << path;
    // A title sits one pixel right of its drop-down's offset.
    out.push_back(CRect(CPoint(bar.x + simkit::kMenuTree[dropDown].dx + simkit::kBarTitleFirstX,
                               bar.y + simkit::kBarTitleTop),
                        Shared(plat::Format("menu_cadmain\\btn_%s_in.jpg", menu.c_str()))));
    for (std::size_t k = 1; k < items.size(); ++k) {
        const int row = simkit::FindMenu(menu);
        ASSERT_GE(row, 0) << menu;
        const simkit::MenuRow& m = simkit::kMenuTree[row];
        out.push_back(CRect(
            CPoint(bar.x + m.dx + m.itemX, bar.y + m.dy + simkit::ItemTop(m, items[k])),
            Shared(plat::Format("menu_cadmain\\btn_%s_%02d_in.jpg", menu.c_str(), items[k]))));
        menu += plat::Format("_%02d", items[k]);
    }
}

// One question's pack read the way the question factory reads it: its frame
// script in a scratch program folder, its button and drag pictures in an
// image map, and the names of all its members. (The frame pictures are
// decoded by the folder's own pack test; decoding them again here for every
// check would only cost time.)
struct Pack {
    const QuestionTable* table = nullptr;
    std::set<std::string> members;  // lower case
    CDBImageMap images;
    CDBImageList owned;
    std::string script;

    bool Has(const std::string& name) const { return members.count(plat::AsciiLower(name)) > 0; }

    std::string Value(const std::string& key) const {
        return plat::GetProfileString("Course", key, "", script);
    }
    HBITMAP Picture(const std::string& name) const {
        const auto it = images.find(plat::AsciiLower(std::to_string(table->id) + "\\" + name));
        return it == images.end() ? nullptr : it->second->m_hBitmap;
    }

    // The places of a frame the learner must reach: the rectangles its
    // actions test, its buttons at the size of their pictures, its controls,
    // and the menu titles, items and fly-out buttons its picks need.
    std::vector<CRect> Spots(const FrameRow& row) const {
        std::vector<CRect> out;
        for (const questions::Setup& s : row.setup) {
            std::visit(
                [&](const auto& item) {
                    using T = std::decay_t<decltype(item)>;
                    if constexpr (std::is_same_v<T, Button>) {
                        out.push_back(CRect(CPoint(item.x, item.y),
                                            GetBitmapSize(Picture(item.stem + "_out.jpg"))));
                    } else if constexpr (std::is_same_v<T, Combo>) {
                        out.push_back({item.rect.left, item.rect.top, item.rect.right,
                                       item.rect.top + kComboClosed});
                    } else if constexpr (std::is_same_v<T, ImageDrag>) {
                        out.push_back(Window(item.from));
                        out.push_back(Window(item.drop));
                    } else if constexpr (std::is_same_v<T, Band>) {
                        out.push_back(Window(Near(item.anchor, item.grab)));
                        out.push_back(Window(Near(item.target, item.hit)));
                    } else if constexpr (std::is_same_v<T, FlyOut>) {
                        out.push_back(
                            CRect(CPoint(item.x, item.y), Shared("gjl_cad\\btn_check_in.jpg")));
                        for (int k = 1; k <= CTbCadCheck::kFlyButtons; ++k) {
                            const CPoint at(item.x + 2, item.y + CTbCadCheck::kFlyoutBelow + 2 +
                                                            CTbCadCheck::kFlyButtonStep * (k - 1));
                            out.push_back(CRect(
                                at, Shared(plat::Format("gjl_cad\\btn_check_%02d_in.jpg", k))));
                        }
                    } else if constexpr (requires { item.rect; }) {
                        out.push_back(item.rect);
                    }
                },
                s);
        }
        for (const Accept& a : row.accept) {
            if (const auto* click = std::get_if<Click>(&a.event)) {
                for (const Hot& h : click->where) out.push_back(Window(h));
            } else if (const auto* popup = std::get_if<Popup>(&a.event)) {
                for (const Hot& h : popup->where) out.push_back(Window(h));
            } else if (const auto* pick = std::get_if<MenuPick>(&a.event)) {
                for (const questions::Setup& s : row.setup) {
                    const auto* bar = std::get_if<MenuBar>(&s);
                    if (bar && bar->name == pick->bar) MenuSpots(*bar, pick->path, out);
                }
            }
        }
        return out;
    }
};

// Every pack of a table, read in a scratch program folder; the catalogue and
// the shared pictures come from the real one.
class TablePackTest : public testing::Test {
protected:
    void SetUp() override {
        ResetProgramGlobals();
        m_boxes = std::make_unique<testing_support::MessageBoxes>();
        Globals::SetProgramFolder(kAppDir.string());
        AfxMessageBoxes(Globals::LoadKMFromXML());
        ASSERT_NE(g_pCurKM, nullptr) << "the catalogue did not load";
        std::string pattern = (fs::temp_directory_path() / "tessaly-pack-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_scratch = pattern;
        fs::create_directories(m_scratch / "pf_blue");
    }
    void TearDown() override {
        if (g_pCurKM) g_pCurKM->FreeDecodedImages();
        ResetProgramGlobals();
        m_boxes.reset();
        std::error_code ec;
        fs::remove_all(m_scratch, ec);
    }

    // False (with the reason recorded) when the pack cannot be read.
    bool Unpack(const QuestionTable& table, Pack& pack) {
        pack.table = &table;
        const fs::path file = kAppDir / "dat" / "tmdb" / (std::to_string(table.id) + ".dat");
        if (!fs::is_regular_file(file)) {
            ADD_FAILURE() << file << " is missing";
            return false;
        }
        Globals::SetProgramFolder(m_scratch.string());
        CExtractFiles reader(file.string());
        std::vector<FileInfo> list;
        bool read = reader.ReadFileList(list);
        if (read) {
            std::vector<FileInfo> wanted;
            for (const FileInfo& member : list) {
                const std::string name = plat::AsciiLower(member.m_strName);
                pack.members.insert(name);
                if (name.find(".ini") != std::string::npos || name.rfind("btn_", 0) == 0 ||
                    name == "bk_drag.jpg")
                    wanted.push_back(member);
            }
            reader.SetQuestionImages(pack.images, pack.owned);
            read = reader.ExtractFiles(wanted, PACK_PREFIX_NOTUSED);
        }
        Globals::SetProgramFolder(kAppDir.string());
        if (!read) ADD_FAILURE() << file << " does not read";
        pack.script = plat::WinPath((m_scratch / "pf_blue" / ".course.dat").string());
        return read;
    }

    std::unique_ptr<testing_support::MessageBoxes> m_boxes;
    fs::path m_scratch;
};

std::string Name(const QuestionTable& table) {
    return "CTM" + std::to_string(table.id);
}

TEST_F(TablePackTest, EveryPackHoldsItsTablesFramesWithAHintLinePerMethod) {
    for (const QuestionTable* table : AllTables()) {
        SCOPED_TRACE(Name(*table));
        Pack pack;
        if (!Unpack(*table, pack)) continue;
        // The frame list ends at the first frame whose picture is missing.
        int frames = 0;
        while (frames < 30) {
            const std::string back = pack.Value(plat::Format("backG_%d", frames + 1));
            if (back.empty() || !pack.Has(back)) break;
            ++frames;
        }
        EXPECT_EQ(frames, table->FrameCount());
        EXPECT_GE(frames, 2) << "showing the only frame would complete the question";

        for (int n = 1; n <= frames; ++n) {
            SCOPED_TRACE(plat::Format("frame %d", n));
            const FrameRow* row = table->Row(n);
            const int methods = row ? MethodCount(*row) : 0;
            EXPECT_EQ(plat::ToInt(pack.Value(plat::Format("TISHI_%d_LC", n))), methods);
            for (int k = 1; k <= methods; ++k) {
                const engine::HintLineValue line =
                    engine::ParseHintLine(pack.Value(plat::Format("TISHI_%d_LINE_%d", n, k)));
                EXPECT_FALSE(line.text.empty()) << "line " << k;
                // The hint page shows the text as HTML: markup characters only
                // as character references.
                EXPECT_EQ(line.text.find_first_of("<>\""), std::string::npos) << line.text;
                for (std::size_t at = line.text.find('&'); at != std::string::npos;
                     at = line.text.find('&', at + 1)) {
                    const std::string ref = line.text.substr(at, 5);
                    EXPECT_TRUE(ref.rfind("&lt;", 0) == 0 || ref.rfind("&gt;", 0) == 0 ||
                                ref == "&amp;")
                        << line.text;
                }
            }
        }
    }
}

TEST_F(TablePackTest, EveryPackHoldsEveryPictureItsTableNames) {
    for (const QuestionTable* table : AllTables()) {
        SCOPED_TRACE(Name(*table));
        Pack pack;
        if (!Unpack(*table, pack)) continue;
        for (const FrameRow& row : table->frames) {
            for (const questions::Setup& s : row.setup) {
                if (const auto* b = std::get_if<Button>(&s)) {
                    const CSize in = GetBitmapSize(pack.Picture(b->stem + "_in.jpg"));
                    EXPECT_GT(in.cx, 0) << b->stem << "_in.jpg";
                    EXPECT_EQ(GetBitmapSize(pack.Picture(b->stem + "_out.jpg")), in)
                        << b->stem << "_out.jpg";
                }
                if (const auto* d = std::get_if<ImageDrag>(&s)) {
                    EXPECT_EQ(GetBitmapSize(pack.Picture("bk_drag.jpg")), d->size)
                        << "frame " << row.frame;
                }
            }
        }
    }
}

TEST_F(TablePackTest, HintPanelsStayOnTheScreenAndOffEveryPlaceToReach) {
    for (const QuestionTable* table : AllTables()) {
        SCOPED_TRACE(Name(*table));
        Pack pack;
        if (!Unpack(*table, pack)) continue;
        for (const FrameRow& row : table->frames) {
            const int n = row.frame;
            SCOPED_TRACE(plat::Format("frame %d", n));
            const int lines = plat::ToInt(pack.Value(plat::Format("TISHI_%d_LC", n)));
            if (lines == 0) continue;
            // The panel as the program sizes and places it.
            CFrameInfo frame(n);
            std::deque<CHelpLine> help(static_cast<std::size_t>(lines));
            for (int k = 1; k <= lines; ++k) {
                CHelpLine& line = help[static_cast<std::size_t>(k - 1)];
                line.m_strText =
                    engine::ParseHintLine(pack.Value(plat::Format("TISHI_%d_LINE_%d", n, k))).text;
                frame.m_HelpInfo.m_arrLines.push_back(&line);
            }
            const engine::HintPlacement at =
                engine::ParseHintPlacement(pack.Value(plat::Format("TISHI_%d", n)));
            const CSize size =
                at.width > 0 && at.height > 0
                    ? CSize(at.width, at.height)
                    : CSize(HelpPanelWidthFor(frame), kHintLineHeight * lines + kHintMargin);
            const CRect panel(CPoint(at.x, at.y), size);
            EXPECT_EQ(panel.Intersect(kScreen), panel) << "the panel leaves the screen";
            for (const CRect& spot : pack.Spots(row)) {
                EXPECT_TRUE(panel.Intersect(spot).IsRectEmpty()) << plat::Format(
                    "the panel (%d,%d)-(%d,%d) covers (%d,%d)-(%d,%d)", panel.left, panel.top,
                    panel.right, panel.bottom, spot.left, spot.top, spot.right, spot.bottom);
            }
        }
    }
}

TEST_F(TablePackTest, FiguresMarkTheRectanglesOfTheClicks) {
    for (const QuestionTable* table : AllTables()) {
        SCOPED_TRACE(Name(*table));
        Pack pack;
        if (!Unpack(*table, pack)) continue;
        for (const FrameRow& row : table->frames) {
            SCOPED_TRACE(plat::Format("frame %d", row.frame));
            std::vector<CRect> figures;
            for (const engine::FigureValue& f :
                 engine::ParseFigures(pack.Value(plat::Format("focus_%d", row.frame)))) {
                EXPECT_EQ(f.kind, 0) << "a rectangle";
                EXPECT_EQ(f.rect.Intersect(kScreen), f.rect);
                figures.push_back(f.rect);
            }
            for (const Accept& a : row.accept) {
                const Hots* where = nullptr;
                if (const auto* click = std::get_if<Click>(&a.event)) where = &click->where;
                if (const auto* popup = std::get_if<Popup>(&a.event)) where = &popup->where;
                if (!where) continue;
                for (const Hot& h : *where) {
                    EXPECT_NE(
                        std::find(figures.begin(), figures.end(), Window(h).Intersect(kScreen)),
                        figures.end())
                        << plat::Format("no figure on (%d,%d)-(%d,%d)", h.l, h.t, h.r, h.b);
                }
            }
        }
    }
}

}  // namespace
