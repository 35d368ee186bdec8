// The words the generator draws into pictures read on what lies behind them:
// each label's colour against its background reaches a contrast ratio of 4.5
// (relative luminance, as the usual accessibility rule measures it), in the
// skin pictures of the program folder the build lays out, on the schematic
// screens of the question frames and in the shared picture packs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common_packs.h"
#include "frame_pictures.h"
#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAppDir = TESSALY_APPDIR;
constexpr double kLeastContrast = 4.5;

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF c) {
    return 0.2126 * Channel(GetRValue(c)) + 0.7152 * Channel(GetGValue(c)) +
           0.0722 * Channel(GetBValue(c));
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast of the label inside `area` with what lies behind it. Each
// row's background is the colour at the area's left edge, where no label
// reaches (backgrounds here are flat or blend from top to bottom); the
// label's colour is the pixel that differs most from its row's background
// (the cores of its strokes; their smoothed edges differ less); the rows it
// covers are those with a pixel at least half as far from their background.
// The least contrast between the label's colour and those rows' backgrounds.
double LabelContrast(HBITMAP picture, const CRect& area) {
    std::vector<double> background;
    double label = 0, farthest = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        background.push_back(Luminance(GetBitmapPixel(picture, area.left, y)));
        for (int x = area.left; x < area.right; ++x) {
            const double l = Luminance(GetBitmapPixel(picture, x, y));
            if (std::abs(l - background.back()) > farthest) {
                farthest = std::abs(l - background.back());
                label = l;
            }
        }
    }
    double least = 0;
    bool found = false;
    for (int y = area.top; y < area.bottom; ++y) {
        const double back = background[static_cast<std::size_t>(y - area.top)];
        bool covered = false;
        for (int x = area.left; x < area.right && !covered; ++x) {
            covered = std::abs(Luminance(GetBitmapPixel(picture, x, y)) - back) >= farthest / 2;
        }
        if (!covered) continue;
        least = found ? std::min(least, Contrast(label, back)) : Contrast(label, back);
        found = true;
    }
    return least;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A picture of the skin folder.
std::function<std::string()> Skin(const std::string& name) {
    return [name] { return ReadBytes(kAppDir / "pf_blue" / "img" / name); };
}

// A question frame's schematic screen, drawn by the generator.
std::function<std::string()> Screen(course::Scene scene) {
    return [scene] {
        course::FrameCanvas canvas;
        course::QuestionPlan plan;
        course::FramePlan frame;
        frame.scene = scene;
        return course::DrawFramePicture(canvas, plan, frame);
    };
}

// A picture of the shared start-menu pack.
std::function<std::string()> StartMenu(const std::string& name) {
    return [name] {
        for (const course::PackMember& m : course::DrawStartMenu()) {
            if (m.name == name) return m.data;
        }
        return std::string();
    };
}

struct LabelCase {
    std::string name;
    std::function<std::string()> picture;
    CRect area;  // empty: the whole picture less `inset` at each edge
    int inset = 0;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelTest, ReadsOnItsBackground) {
    const LabelCase& c = GetParam();
    const std::string bytes = c.picture();
    HBITMAP picture = DecodePicture(bytes.data(), bytes.size());
    ASSERT_NE(picture, nullptr);
    CRect area = c.area;
    if (area.IsRectEmpty()) {
        const CSize size = GetBitmapSize(picture);
        area = CRect(c.inset, c.inset, size.cx - c.inset, size.cy - c.inset);
    }
    EXPECT_GE(LabelContrast(picture, area), kLeastContrast);
    DeleteBitmap(picture);
}

std::vector<LabelCase> Labels() {
    using course::Scene;
    std::vector<LabelCase> cases = {
        // The paper list's left pane, under its 模拟考试.
        {"PaperListPane", Skin("test_left.jpg"), {}},
        {"HomeBackground", Skin("bg.jpg"), {}},
        {"CaptionBand", Skin("bk_title.jpg"), {}},
        {"LessonPlayerPanel", Skin("bk_videoplay.jpg"), {802, 0, 1013, 602}},
        {"SplashName", Skin("prepare.bmp"), {0, 0, 400, 180}},
        {"SplashLoading", Skin("prepare.bmp"), {0, 180, 400, 250}},
        {"DesktopStartButton", Screen(Scene::Desktop), {0, 570, 60, 600}},
        {"DesktopClock", Screen(Scene::Desktop), {730, 570, 796, 600}},
        {"DesktopProgramIcon", Screen(Scene::Desktop), {2, 444, 80, 460}},
        {"WindowCaption", Screen(Scene::Application), {29, 3, 700, 28}},
        {"CommandHistory", Screen(Scene::Application), {6, 503, 300, 524}},
        {"CommandPrompt", Screen(Scene::Application), {6, 526, 200, 545}},
        {"StatusBar", Screen(Scene::Application), {6, 546, 252, 570}},
        {"TaskbarButton", Screen(Scene::Application), {68, 575, 234, 595}},
        {"FinishBanner", StartMenu("bk_finish.jpg"), {}, 4},
        {"StartMenuHeader", StartMenu("bk_smenu.jpg"), {1, 1, 379, 59}},
    };
    for (const char* look : {"in", "out"}) {
        // The home page's and list pages' buttons; pages take the .jpg or the
        // .png copy by the browser's version.
        for (const char* stem :
             {"video", "exer", "test", "review", "ana", "update", "help", "start", "czsm", "search",
              "random", "doerror", "exittest", "exit"}) {
            for (const char* ext : {"jpg", "png"}) {
                const std::string name = plat::Format("btn_%s_%s.%s", stem, look, ext);
                cases.push_back({name, Skin(name), {}, 2});
            }
        }
        // The lesson player's buttons, inside their bevel.
        for (const char* stem : {"prevsec", "nextsec", "turn", "play", "pause", "stop", "return"}) {
            const std::string name = plat::Format("btn_%s_%s.jpg", stem, look);
            cases.push_back({name, Skin(name), {}, 3});
        }
        for (const char* stem : {"btn_start", "btn_smenu_07", "btn_smenu_19"}) {
            const std::string name = plat::Format("%s_%s.jpg", stem, look);
            cases.push_back({"StartMenu_" + name, StartMenu(name), {}, 2});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pictures, LabelTest, testing::ValuesIn(Labels()),
                         [](const testing::TestParamInfo<LabelCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
