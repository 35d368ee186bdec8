// The generator's own writers where the program reads back what they write:
// the frame script of the question packs (read by the settings-file reader and
// the engine's value parsers), and the course data file's checks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "course_data.h"
#include "engine/frame_script.h"
#include "frame_script.h"
#include "generation_error.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a temporary folder of its own, so the writers' output can be read back from a
// real file. The frame script test uses it directly and the course data tests inherit it.
class ScratchFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessaly-writer-XXXXXX").string();
        // The call fills in the X's of the string itself, so m_dir is set only after it has
        // succeeded.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        // The error code keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Returns the full path for the reader under test. The stream is a temporary that closes at
    // the end of its statement, so the bytes are on disk before the path is handed out, and binary
    // mode keeps them unchanged.
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    fs::path m_dir;
};

TEST_F(ScratchFileTest, FrameScriptReadsBackThroughTheProgramsReaders) {
    course::ScriptFrame first;
    first.background = "bg1.jpg";
    // The number of coordinates decides the kind of figure: four make a rectangle, six the three
    // corners of a polygon.
    first.figures = {{RGB(255, 0, 0), {10, 20, 110, 60}}, {RGB(0, 0, 255), {0, 0, 50, 50, 100, 0}}};
    first.panelX = 500;
    first.panelY = 40;
    first.panelWidth = 260;
    first.panelHeight = 90;
    first.hints = {{RGB(255, 0, 0), "单击菜单 07>10>05"},
                   {RGB(0, 128, 0), "输入命令 circle，然后按回车键(Enter)"}};
    // Has a background and nothing else, to show what the writer puts down for a frame without
    // figures or hints.
    course::ScriptFrame last;
    last.background = "bg2.jpg";

    // The script goes to disk in GBK, so the Chinese hints also test the way through that encoding
    // and back.
    const std::string file =
        Write("course.ini", plat::Utf8ToGbk(course::FrameScriptText({first, last})));
    const std::string ini = plat::WinPath(file);
    // An absent key reads as an empty string.
    const auto value = [&](const std::string& key) {
        return plat::GetProfileString("Course", key, "", ini);
    };

    EXPECT_EQ(value("backG_1"), "bg1.jpg");
    EXPECT_EQ(value("backG_2"), "bg2.jpg");
    // The readers find the end of the script by this missing entry, so the writer must put nothing
    // after the last frame.
    EXPECT_EQ(value("backG_3"), "");

    const engine::HintPlacement panel = engine::ParseHintPlacement(value("TISHI_1"));
    EXPECT_EQ(panel.x, 500);
    EXPECT_EQ(panel.y, 40);
    EXPECT_EQ(panel.width, 260);
    EXPECT_EQ(panel.height, 90);

    EXPECT_EQ(value("TISHI_1_LC"), "2");
    // The second hint has brackets and a full-width comma, and its text must still come back in
    // one piece, apart from the colour.
    const engine::HintLineValue line2 = engine::ParseHintLine(value("TISHI_1_LINE_2"));
    EXPECT_EQ(line2.color, RGB(0, 128, 0));
    EXPECT_EQ(line2.text, "输入命令 circle，然后按回车键(Enter)");
    // The count is written even for no hints; had the key been left out, this would read as empty.
    EXPECT_EQ(value("TISHI_2_LC"), "0");

    const std::vector<engine::FigureValue> figures = engine::ParseFigures(value("focus_1"));
    // Fatal, because both elements are indexed below.
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].kind, 0);
    EXPECT_EQ(figures[0].rect, CRect(10, 20, 110, 60));
    EXPECT_EQ(figures[1].kind, 1);
    EXPECT_EQ(figures[1].color, RGB(0, 0, 255));
    // The six numbers come back in pairs, x before y: 0,0 then 50,50 then 100,0.
    EXPECT_EQ(figures[1].points, (std::vector<CPoint>{{0, 0}, {50, 50}, {100, 0}}));
    EXPECT_TRUE(engine::ParseFigures(value("focus_2")).empty());
}

// --- the course data file ----------------------------------------------------------

struct BadCourse {
    // Also used as the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* lines;      // after a subject, chapters 1 and 2 and knowledge points 1 and 2
    const char* complaint;  // part of the error
};

class CourseDataTest : public ScratchFileTest, public testing::WithParamInterface<BadCourse> {};

TEST_P(CourseDataTest, RefusesTheFileNamingTheLine) {
    const std::string head = "S|1|科目|1\nC|1|甲\nC|2|乙\nK|1|1|1|点一\nK|2|2|1|点二\n";
    const std::string file = Write("course.txt", head + GetParam().lines);
    try {
        course::ReadCourseData(file);
        // Reached only if the reader raised no error. An exception of another type is not caught
        // below and fails the test too.
        FAIL() << "accepted";
    } catch (const course::GenerationError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().complaint), std::string::npos) << e.what();
    }
}

// Each case breaks one rule. ChapterOutOfOrder gives 4 where 3 is due. ChapterComingBack puts
// question 1001 under point 2, which is in chapter 2, and then 1002 under point 1, back in chapter
// 1. MissingQuestions expects no line number, as its fault lies in the file as a whole.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CourseDataTest,
    testing::Values(
        BadCourse{"MarkupInATaskText", "Q|1001|1|1|请输入<b>文字</b>。\n", ":6: text"},
        BadCourse{"QuoteInATaskText", "Q|1001|1|1|请输入'abc'。\n", ":6: text"},
        BadCourse{"ChapterOutOfOrder", "C|4|丁\n", ":6: chapters must be numbered"},
        BadCourse{"UnknownKnowledgePoint", "Q|1001|9|1|任务。\n", ":6: unknown knowledge point"},
        BadCourse{"QuestionTwice", "Q|1001|1|1|任务。\nQ|1001|1|1|任务。\n",
                  ":7: question 1001 twice"},
        BadCourse{"QuestionWithoutAClass", "Q|1321|1|1|任务。\n", ":6: no question class"},
        BadCourse{"ChapterComingBack", "Q|1001|2|1|任务。\nQ|1002|1|1|任务。\n",
                  ":7: question runs must follow"},
        BadCourse{"LessonOutsideVideoFolder", "V|1|../x.ogv|3|课\n", ":6: lesson file name"},
        BadCourse{"MissingQuestions", "Q|1001|1|1|任务。\n", "must all be there"}),
    [](const testing::TestParamInfo<BadCourse>& info) { return info.param.name; });

}  // namespace
