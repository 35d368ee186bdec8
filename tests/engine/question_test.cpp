// Building, showing, stepping and deleting a question.

#include <gtest/gtest.h>

#include "decode_threads.h"
#include "engine/buttonst.h"
#include "engine/constants.h"
#include "engine/helpdlg.h"
#include "engine_fixture.h"
#include "platform/text.h"

using namespace enginetest;
using namespace testing_support;

namespace {

class Questions : public EngineTest {};

TEST_F(Questions, FramesAreBuiltHiddenAndFrameOneShowsOnRestart) {
    WritePack(kTestId, {{}, {}, {}});
    TestQuestion* q = Build();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(g_pCurQuestion, q);
    EXPECT_EQ(q->m_nFrameCount, 3);
    EXPECT_EQ(q->m_nCurFrame, 0);
    EXPECT_EQ(q->inits, (std::vector<int>{0}));
    for (CFrameInfo* f : q->m_arrFrames) {
        EXPECT_FALSE(f->m_pFrameWnd->IsWindowVisible());
        EXPECT_EQ(f->m_pFrameWnd->GetClientRect(), CRect(0, 0, 80, 60));  // sized to its picture
    }
    // Only the last frame owns a finish banner.
    EXPECT_EQ(q->m_arrFrames[0]->m_pFrameWnd->m_pFinishDlg, nullptr);
    EXPECT_NE(q->m_arrFrames[2]->m_pFrameWnd->m_pFinishDlg, nullptr);
    q->Restart();
    EXPECT_TRUE(q->m_arrFrames[0]->m_pFrameWnd->IsWindowVisible());
    EXPECT_EQ(g_pCurFrameWnd, q->m_arrFrames[0]->m_pFrameWnd);
    EXPECT_EQ(q->inits, (std::vector<int>{0, 1}));
    CRect rc = q->m_arrFrames[0]->m_pFrameWnd->GetWindowRect();
    CRect host = m_host.GetWindowRect();
    EXPECT_EQ(CPoint(rc.left - host.left, rc.top - host.top), CPoint(0, 2));
}

// A picture the script names and the pack lacks would cut the question short:
// no frame is kept (see BrokenPacks).
TEST_F(Questions, FrameListStopsAtAMissingPictureAndAtThirtyFrames) {
    WritePack(kTestId, {{}, {}, {.picture = false}, {}, {}});
    EXPECT_EQ(Build()->m_nFrameCount, 0);
    WritePack(kTestId, std::vector<FrameSpec>(31));
    EXPECT_EQ(Build()->m_nFrameCount, 30);
}

// A question whose frames cannot all be loaded is refused: the learner is
// told what is missing, it keeps no frame, and showing it changes nothing of
// its record, so that it never counts as done.
struct BrokenPackCase {
    const char* name;
    std::vector<FrameSpec> frames;
    const char* shown;  // after the pack's path where it names it
    ScriptForm script = ScriptForm::Whole;
};

class BrokenPacks : public Questions, public testing::WithParamInterface<BrokenPackCase> {};

TEST_P(BrokenPacks, TheQuestionIsRefusedWithItsMessageAndShowsNothing) {
    CTM* tm = AddRecord(kTestId);
    // The question before it left its frame script behind, naming pictures
    // of the same names.
    WritePack(kTestId, {{}, {}, {}});
    ASSERT_FALSE(Build()->m_bRefused);
    WritePack(kTestId, GetParam().frames, "", GetParam().script);
    TestQuestion* q = Build();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->m_bRefused);
    EXPECT_EQ(q->m_nFrameCount, 0);
    EXPECT_TRUE(q->m_arrFrames.empty());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown()[0].ends_with(GetParam().shown)) << Shown()[0];
    q->Restart();
    q->NextFrame();
    Pump();
    EXPECT_EQ(g_pCurFrameWnd, nullptr);
    EXPECT_TRUE(m_done.empty());
    EXPECT_EQ(tm->m_nStatus, 0);
    EXPECT_FALSE(tm->m_bDirty);
    EXPECT_EQ(tm->m_nPracticeCount, 0);
    // A whole pack afterwards makes a whole question again.
    WritePack(kTestId, {{}, {}});
    EXPECT_FALSE(Build()->m_bRefused);
    EXPECT_EQ(g_pCurQuestion->m_nFrameCount, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, BrokenPacks,
    testing::Values(BrokenPackCase{"MiddlePictureMissing",
                                   {{}, {.picture = false}, {}},
                                   "9901.dat 缺少第2步的画面f2.jpg，请与技术支持联系！"},
                    BrokenPackCase{"FirstPictureMissing",
                                   {{.picture = false}, {}},
                                   "9901.dat 缺少第1步的画面f1.jpg，请与技术支持联系！"},
                    BrokenPackCase{"LastPictureMissing",
                                   {{}, {}, {.picture = false}},
                                   "9901.dat 缺少第3步的画面f3.jpg，请与技术支持联系！"},
                    BrokenPackCase{"UndecodablePicture",
                                   {{}, {.decodable = false}, {}},
                                   "Extra files error ."},
                    BrokenPackCase{"FrameScriptMissing",
                                   {{}, {}},
                                   "读取course.ini失败，请与技术支持联系！",
                                   ScriptForm::Missing},
                    BrokenPackCase{"FrameScriptGarbled",
                                   {{}, {}},
                                   "读取course.ini失败，请与技术支持联系！",
                                   ScriptForm::Garbled}),
    [](const testing::TestParamInfo<BrokenPackCase>& info) {
        return std::string(info.param.name);
    });

// A value keeps at most 1022 bytes of the file's encoding (GBK: two bytes a
// Chinese character), cut before a character that would not fit whole.
TEST_F(Questions, LongHintLinesKeepTheirFirst1022BytesOfGbk) {
    std::string chinese;
    for (int i = 0; i < 600; ++i) chinese += "点";
    std::vector<FrameSpec> frames(3);
    frames[0].line = "(0,0,255)," + chinese;
    frames[1].line = "(0,0,255),a" + chinese;
    frames[2].line = "(0,0,255)," + std::string(1100, 'x');
    WritePack(kTestId, frames);
    TestQuestion* q = Build();
    ASSERT_EQ(q->m_nFrameCount, 3);
    // What is kept: how many characters, and that they are the value's first ones.
    const auto kept = [&](int frame) {
        const std::string text = q->m_arrFrames[frame]->m_HelpInfo.m_arrLines.at(0)->m_strText;
        const std::string value = frames[frame].line.substr(10);
        return value.compare(0, text.size(), text) == 0 ? plat::Utf8ToU32(text).size() : 0;
    };
    EXPECT_EQ(kept(0), 506u);      // 10 + 1012 bytes
    EXPECT_EQ(kept(1), 1u + 505);  // 11 + 1010: one more character would need 1023
    EXPECT_EQ(kept(2), 1012u);
    EXPECT_EQ(q->m_arrFrames[0]->m_HelpInfo.m_arrLines.at(0)->m_crColor, RGB(0, 0, 255));
}

// A question's pictures are decoded side by side; they still reach the
// question in order and end at the first picture that does not decode, which
// refuses the question.
using QuestionDecodeThreads = WithDecodeThreads<Questions>;

TEST_P(QuestionDecodeThreads, UndecodablePictureInTheMiddleEndsThePicturesThere) {
    std::vector<FrameSpec> frames(24);
    frames[13].decodable = false;
    WritePack(kTestId, frames);
    for (int round = 0; round < 3; ++round) {
        TestQuestion* q = Build();
        EXPECT_EQ(q->m_nFrameCount, 0);
        ASSERT_EQ(q->m_arrImages.size(), 13u);
        for (int n = 1; n <= 13; ++n) {
            const CDBImage& image = *q->m_arrImages[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(image.m_strKey, plat::Format("9901\\f%d.jpg", n));
            EXPECT_EQ(GetBitmapPixel(image.m_hBitmap, 40, 30) & 0xFF, COLORREF(10 * n)) << n;
        }
        EXPECT_EQ(Shown(), std::vector<std::string>(round + 1, "Extra files error ."));
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, QuestionDecodeThreads, testing::Values(1, 4, 8),
                         DecodeThreadsName);

TEST_F(Questions, MissingPackShowsItsMessageAndTheQuestionHasNoFrames) {
    AddRecord(kTestId);
    TestQuestion* q = Build();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_nFrameCount, 0);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("9901.dat 不存在，请与技术支持联系！"), std::string::npos);
    q->Restart();
    EXPECT_EQ(g_pCurFrameWnd, nullptr);
    Pump();
    EXPECT_TRUE(m_done.empty());
}

TEST_F(Questions, UnknownIdCreatesNothing) { EXPECT_EQ(CreateQuestion(&m_host, 0, 0, TRUE, 4242), nullptr); }

TEST_F(Questions, StatusFollowsTheFramesShownAndTheMethodsUsed) {
    CTM* tm = AddRecord(kTestId);
    WritePack(kTestId, {{.lines = 2}, {.lines = 1}, {.lines = 0}});
    TestQuestion* q = Build();
    q->Restart();
    EXPECT_EQ(tm->m_nStatus, -1);
    EXPECT_TRUE(tm->m_bDirty);
    q->SaveMethod(1, 1);
    q->NextFrame();
    q->SaveMethod(2, 1);
    q->NextFrame();
    EXPECT_EQ(tm->m_nStatus, 1);  // method 2 of frame 1 unused
    EXPECT_EQ(tm->m_nPracticeCount, 1);
    q->Restart();
    EXPECT_EQ(tm->m_nStatus, -1);
    EXPECT_EQ(q->inits, (std::vector<int>{0, 1, 2, 3}));  // no frame is set up twice
    q->SaveMethod(1, 2);
    q->GotoFrame(3);  // a jump to the last frame counts as well
    EXPECT_EQ(tm->m_nStatus, 2);
    EXPECT_EQ(tm->m_nPracticeCount, 2);
    Pump();
    EXPECT_EQ(m_done, (std::vector<int>{0, 0}));
}

TEST_F(Questions, MethodsStoredByAnEarlierRunCountTowardsMastery) {
    CTM* tm = AddRecord(kTestId);
    WritePack(kTestId, {{.lines = 1}, {.lines = 0}});
    Build()->SaveMethod(1, 1);
    TestQuestion* q = Build();  // a new question object: the method comes from the database
    EXPECT_TRUE(q->m_arrFrames[0]->m_HelpInfo.m_arrLines[0]->m_bDone);
    q->Restart();
    q->NextFrame();
    EXPECT_EQ(tm->m_nStatus, 2);
}

TEST_F(Questions, NavigationOutsideTheFramesShowsNothing) {
    WritePack(kTestId, {{}, {}});
    TestQuestion* q = Build();
    q->PrevFrame();
    EXPECT_EQ(q->m_nCurFrame, 0);
    q->Restart();
    q->PrevFrame();
    EXPECT_EQ(q->m_nCurFrame, 1);
    q->GotoFrame(5);
    EXPECT_EQ(q->m_nCurFrame, 5);
    EXPECT_FALSE(q->m_arrFrames[0]->m_pFrameWnd->IsWindowVisible());
    EXPECT_FALSE(q->m_arrFrames[1]->m_pFrameWnd->IsWindowVisible());
    q->GotoFrame(2);
    q->NextFrame();
    EXPECT_EQ(q->m_nCurFrame, 2);
    EXPECT_EQ(q->NextFrameCallback(), 0);
}

TEST_F(Questions, ExaminationModeSetsItsFlagShowsNoBannerAndStillPostsCompletion) {
    CTM* tm = AddRecord(kTestId);
    WritePack(kTestId, {{}, {}});
    TestQuestion* q = Build();
    q->m_bExam = TRUE;
    q->Restart();
    q->NextFrame();
    EXPECT_TRUE(tm->m_bExamDone);
    EXPECT_EQ(tm->m_nPracticeCount, 0);
    Pump();
    EXPECT_EQ(m_done, (std::vector<int>{0}));
    EXPECT_FALSE(q->m_arrFrames[1]->m_pFrameWnd->m_pFinishDlg->IsWindowVisible());
}

TEST_F(Questions, AQuestionWithoutARecordStillShowsAndCompletes) {
    WritePack(kTestId, {{}, {}});
    TestQuestion* q = Build();
    EXPECT_EQ(q->m_pTM, nullptr);
    q->Restart();
    q->NextFrame();
    Pump();
    EXPECT_EQ(m_done, (std::vector<int>{0}));
}

TEST_F(Questions, AutomaticHelpOpensThePanelAndBlinksButNeverOnTheLastFrame) {
    WritePack(kTestId, {{.lines = 2, .focus = "<(255,0,0),4,10,10,40,30>", .tishi = "500,40,260,90"},
                        {.lines = 0},
                        {.lines = 1}});
    TestQuestion* q = Build();
    q->m_bAutoHelp = TRUE;
    q->Restart();
    CFrame* f1 = q->m_arrFrames[0]->m_pFrameWnd;
    ASSERT_NE(f1->m_pHelpDlg, nullptr);
    EXPECT_TRUE(f1->m_pHelpDlg->IsWindowVisible());
    EXPECT_TRUE(f1->m_bBlink);  // the first blink step runs at once
    CRect panel = f1->m_pHelpDlg->GetWindowRect();
    CRect frame = f1->GetWindowRect();
    EXPECT_EQ(panel, CRect(frame.left + 500, frame.top + 40, frame.left + 760, frame.top + 130));
    AdvanceMs(800);
    EXPECT_FALSE(f1->m_bBlink);
    AdvanceMs(800);
    EXPECT_TRUE(f1->m_bBlink);
    q->NextFrame();  // no hint lines: no panel, no blinking
    EXPECT_FALSE(f1->m_pHelpDlg->IsWindowVisible());
    EXPECT_EQ(q->m_arrFrames[1]->m_pFrameWnd->m_pHelpDlg, nullptr);
    q->NextFrame();  // the last frame
    EXPECT_EQ(q->m_arrFrames[2]->m_pFrameWnd->m_pHelpDlg, nullptr);
}

TEST_F(Questions, LeavingABlinkingFrameLeavesNoFigureOrHighlightBehind) {
    WritePack(kTestId, {{.lines = 1, .focus = "<(255,0,0),4,10,10,40,30>"}, {.lines = 1}});
    TestQuestion* q = Build();
    q->Restart();
    CFrame* f1 = q->m_arrFrames[0]->m_pFrameWnd;
    auto* button = new CButtonST();
    button->Create("", WS_CHILD | WS_VISIBLE, CRect(50, 40, 55, 45), f1, 1001);
    f1->m_arrHighlight.push_back(button);
    f1->OnTimer(IDT_BLINK);
    f1->SetTimer(IDT_BLINK, kBlinkPeriodMs);
    f1->UpdateWindow();
    HBITMAP shot = PrintWindow(f1);
    EXPECT_EQ(GetBitmapPixel(shot, 11, 11), RGB(255, 0, 0));  // the figure is drawn while blinking
    DeleteBitmap(shot);
    EXPECT_TRUE(button->m_bHighlight);
    q->NextFrame();
    q->PrevFrame();
    EXPECT_FALSE(button->m_bHighlight);
    EXPECT_FALSE(f1->m_bBlink);
    AdvanceMs(2000);  // the blink timer was stopped
    EXPECT_FALSE(f1->m_bBlink);
    shot = PrintWindow(f1);
    EXPECT_NE(GetBitmapPixel(shot, 11, 11), RGB(255, 0, 0));
    DeleteBitmap(shot);
}

TEST_F(Questions, DeletingAQuestionDestroysEverythingItOwns) {
    CTM* tm = AddRecord(kTestId);
    WritePack(kTestId, {{.lines = 1}, {.lines = 1}});
    TestQuestion* q = Build();
    q->m_bAutoHelp = TRUE;
    q->Restart();
    std::vector<HWND> handles;
    for (CWnd* w : q->m_arrWindows) handles.push_back(w->m_hWnd);
    ASSERT_GE(handles.size(), 4u);  // two frames, a banner, a hint panel
    EXPECT_FALSE(tm->m_pKM->m_arrDecodedImage.empty());  // the finish banner's picture
    DeleteQuestion();
    for (HWND h : handles) EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(tm->m_pKM->m_arrDecodedImage.empty());
    EXPECT_EQ(g_pQuestionFont, nullptr);
}

TEST(HintPage, LinesInOrderWithATickAfterEachUsedLine) {
    CFrameInfo frame(2);
    CHelpLine a, b, c;
    a.m_strText = "一";
    b.m_strText = "二";
    b.m_bDone = TRUE;
    c.m_strText = "<b>三</b>";
    frame.m_HelpInfo.m_arrLines = {&a, &b, &c};
    std::string page = plat::GbkToUtf8(BuildHelpPageBytes(frame));
    EXPECT_EQ(page.rfind("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head><style type=", 0), 0u);
    EXPECT_NE(page.find(">一<BR>二(<img height = 16px src=\"img/img_r.png\">)<BR><b>三</b><BR></body></html>"),
              std::string::npos);
    EXPECT_EQ(page.find('\n'), std::string::npos);
    EXPECT_NE(page.find("font-family:宋体;overflow:hidden"), std::string::npos);
}

}  // namespace
