// The taskbar and start-menu settings: the holder's windows, the dialog's
// radio group and the buttons that move the question on or back.

#include <gtest/gtest.h>

#include <string>

#include "kit_fixture.h"
#include "pack_writer.h"
#include "simkit/task_and_sm.h"

using namespace kittest;
using namespace testing_support;

namespace {

class TaskKit : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        simkit::RegisterDialogTemplates();
        // Four frames, for the questions served on frames 2 and 3.
        DeleteQuestion();
        // The base SetUp has already made a question, which is deleted first so that the one with
        // four frames takes its place.
        BuildFrames(4);
        AddPicture("TaskAndSM\\bk_sm.jpg", 400, 460);
        AddPicture("TaskAndSM\\bk_task.jpg", 352, 417, RGB(230, 230, 230));
        // The help and close buttons get an "in" picture alone; the help button is expected to use
        // it for its "out" state as well.
        AddPicture("TaskAndSM\\btn_help_in.jpg", 21, 21, RGB(0, 0, 200));
        AddPicture("TaskAndSM\\btn_exit_in.jpg", 21, 21, RGB(200, 0, 0));
    }
    void TearDown() override {
        // The fixture owns the holder and deletes it while the frame that its windows hang from
        // still exists. In a test that made no holder, the pointer is null and the delete does
        // nothing.
        delete m_task;
        m_task = nullptr;
        KitTest::TearDown();
    }
    // The holder on the frame shown now, its dialog open and serving `question`.
    CTS_SMDlg* Open(int question, int frame) {
        // Done first, because the frame window used below is the one current after the jump.
        g_pCurQuestion->GotoFrame(frame);
        // SWP_NOMOVE makes the two zeros irrelevant: the size changes and the position stays.
        g_pCurFrameWnd->SetWindowPos(nullptr, 0, 0, 800, 600,
                                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_task = new CTaskAndSM(g_pCurFrameWnd);
        // The dialog is a child of this background, so both have to be shown before clicks can
        // reach its buttons.
        m_task->m_pBkWnd->ShowWindow(SW_SHOW);
        m_task->m_pDlg->ShowWindow(SW_SHOW);
        // This number decides which buttons act: the same click moves one question on and leaves
        // another where it is.
        m_task->m_pDlg->m_nTMID = question;
        return m_task->m_pDlg;
    }
    static CWnd* Item(CTS_SMDlg* dlg, UINT id) { return dlg->GetDlgItem(static_cast<int>(id)); }
    // Reads the window's own style bit. IsWindowVisible also depends on the parents, so under a
    // hidden background it could not tell whether the dialog itself was hidden.
    static bool Shown(CWnd* wnd) { return (wnd->GetStyle() & WS_VISIBLE) != 0; }

    CTaskAndSM* m_task = nullptr;
};

TEST_F(TaskKit, TheHolderMakesItsWindowsHiddenAndTheDialogBindsItsButtons) {
    m_task = new CTaskAndSM(m_frame);
    EXPECT_EQ(g_pTaskAndSM, m_task);
    CTS_SMDlg* dlg = m_task->m_pDlg;
    // The casts give the list one element type, which a braced list needs to be iterated over.
    for (CWnd* w : {static_cast<CWnd*>(m_task->m_pBkWnd), static_cast<CWnd*>(m_task->m_pBkWnd2),
                    static_cast<CWnd*>(dlg)}) {
        EXPECT_FALSE(Shown(w));
        EXPECT_EQ(PlaceOf(w), CPoint(0, 0));
    }
    EXPECT_EQ(m_task->m_pBkWnd->GetParent(), m_frame);
    EXPECT_EQ(m_task->m_pBkWnd2->GetParent(), m_task->m_pBkWnd);
    EXPECT_EQ(dlg->GetParent(), m_task->m_pBkWnd);
    EXPECT_EQ(m_task->m_pBkWnd2->GetWindowRect().Size(), CSize(400, 460));
    EXPECT_EQ(dlg->GetWindowRect().Size(), CSize(352, 417));

    // Both arrays follow the index order of m_pBtn, so changing the order of the bound buttons
    // means changing these as well. The two empty captions belong to the buttons that show
    // pictures.
    const UINT ids[] = {1029, 1027, 1023, 1025, 1006, 1009};
    const char* captions[] = {"取消", "确定", "", "", "自定义(C)...", "自定义(C)..."};
    for (int b = 0; b < CTS_SMDlg::kBoundCount; ++b) {
        ASSERT_NE(dlg->m_pBtn[b], nullptr);
        EXPECT_EQ(Item(dlg, ids[b]), dlg->m_pBtn[b]);
        EXPECT_EQ(dlg->m_pBtn[b]->GetWindowText(), captions[b]);
    }
    // Radio value 0 is the first button, 1002. It goes with customise button 1006, so 1009 starts
    // disabled.
    EXPECT_EQ(dlg->m_nRadio, 0);
    EXPECT_EQ(dynamic_cast<CButton*>(Item(dlg, 1002))->GetCheck(), BST_CHECKED);
    EXPECT_TRUE(Item(dlg, 1006)->IsWindowEnabled());
    EXPECT_FALSE(Item(dlg, 1009)->IsWindowEnabled());
    EXPECT_NE(dlg->m_pBtn[CTS_SMDlg::kCustomStart]->Tooltip(), nullptr);
    CButtonST* help = dlg->m_pBtn[CTS_SMDlg::kHelp];
    EXPECT_NE(help->InPicture(), nullptr);
    EXPECT_EQ(help->OutPicture(), help->InPicture());
    EXPECT_NE(dlg->m_pBtn[CTS_SMDlg::kClose]->InPicture(), nullptr);
    // The apply button is not among the bound ones, so it is looked up by its id.
    EXPECT_EQ(Item(dlg, 1032)->GetWindowText(), "应用");
}

TEST_F(TaskKit, TheRadioButtonsEnableOneCustomiseButtonEach) {
    CTS_SMDlg* dlg = Open(0, 1);
    // Choosing the second radio button must clear the first, and the enabled customise button
    // changes with it.
    ClickAt(*Item(dlg, 1004), 3, 3);
    EXPECT_FALSE(Item(dlg, 1006)->IsWindowEnabled());
    EXPECT_TRUE(Item(dlg, 1009)->IsWindowEnabled());
    EXPECT_EQ(dynamic_cast<CButton*>(Item(dlg, 1002))->GetCheck(), BST_UNCHECKED);
    ClickAt(*Item(dlg, 1002), 3, 3);
    EXPECT_TRUE(Item(dlg, 1006)->IsWindowEnabled());
    EXPECT_FALSE(Item(dlg, 1009)->IsWindowEnabled());
}

// ---- the buttons' actions ----------------------------------------------------------

struct ActionCase {
    const char* name;
    int question;
    int frame;     // the frame the dialog is open on
    bool classic;  // choose the second radio button first
    UINT button;
    int frameAfter;
    bool stillOpen;
    // Has a default so that the rows can leave it out; the one row that sets it is the help button
    // for 1045 on frame 2.
    bool moveCursor = false;
};

class TaskActions : public TaskKit, public testing::WithParamInterface<ActionCase> {};

TEST_P(TaskActions, MoveTheQuestionOnlyWhereTheyServeIt) {
    const ActionCase& c = GetParam();
    CTS_SMDlg* dlg = Open(c.question, c.frame);
    // The dialog opens with the first radio button chosen, so the click is needed just for the
    // rows that want the second.
    if (c.classic) ClickAt(*Item(dlg, 1004), 3, 3);
    ClickAt(*Item(dlg, c.button), 3, 3);
    EXPECT_EQ(g_pCurQuestion->m_nCurFrame, c.frameAfter);
    // Checked apart from the frame number because the two can differ: help for 1045 moves from
    // frame 2 to 3 and leaves the dialog open.
    EXPECT_EQ(Shown(dlg), c.stillOpen);
    // Compared as a truth value, so the rows without the flag also prove that the move cursor did
    // not appear.
    EXPECT_EQ(CursorShape() == IDC_SIZEALL, c.moveCursor);
}

// The rows pair a served question with near misses. OK moves 1021 from frame 1 to 2 with the
// second radio button, but not with the first and not for 1022. Customise moves 1045 from frame 3
// to 4 and does nothing on frame 2.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TaskActions,
    testing::Values(ActionCase{"OkWithSecondRadioFor1021", 1021, 1, true, 1027, 2, false},
                    ActionCase{"OkWithFirstRadioFor1021", 1021, 1, false, 1027, 1, true},
                    ActionCase{"OkWithSecondRadioFor1022", 1022, 1, true, 1027, 1, true},
                    ActionCase{"CustomiseFor1022", 1022, 1, false, 1006, 2, false},
                    ActionCase{"CustomiseFor1030", 1030, 2, false, 1006, 3, false},
                    ActionCase{"CustomiseFor1021", 1021, 1, false, 1006, 1, true},
                    ActionCase{"CustomiseFor1031", 1031, 1, false, 1006, 1, true},
                    ActionCase{"CustomiseFor1045OnFrame3", 1045, 3, false, 1006, 4, false},
                    ActionCase{"CustomiseFor1045OnFrame2", 1045, 2, false, 1006, 2, true},
                    ActionCase{"SecondCustomiseDoesNothing", 1022, 1, true, 1009, 1, true},
                    ActionCase{"HelpFor1045OnFrame2", 1045, 2, false, 1023, 3, true, true},
                    ActionCase{"HelpFor1045OnFrame3", 1045, 3, false, 1023, 3, true},
                    ActionCase{"CancelGoesBack", 1021, 3, false, 1029, 2, false},
                    ActionCase{"CloseDoesNothing", 1045, 2, false, 1025, 2, true},
                    ActionCase{"ApplyDoesNothing", 1021, 2, true, 1032, 2, true}),
    [](const testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

}  // namespace
