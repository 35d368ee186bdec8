// Recording the methods a learner uses.

#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace enginetest;
using namespace testing_support;

namespace {

class Methods : public EngineTest {
protected:
    std::string MethodLog() {
        // A missing log reads as an empty string. The whole file is returned, so comparing it also
        // proves how many lines were written.
        return ReadFile("pf_blue/tm9901method.dat").value_or("");
    }
};

TEST_F(Methods, TwoUsesWriteTwoDetailRowsOneStateRowAndOneLogLine) {
    AddRecord(kTestId);
    WritePack(kTestId, {{.lines = 2}, {}});
    TestQuestion* q = Build();
    // The operation id is "op" plus this start time down to the second: 09:05:07 here, without the
    // trailing 5.
    q->m_tStart = plat::Clock::FromLocal({2012, 3, 2, 9, 5, 7, 5});
    q->Restart();
    EXPECT_EQ(q->SaveMethod(1, 2), 1);
    EXPECT_EQ(q->SaveMethod(1, 2), 1);
    EXPECT_EQ(CountRows("tb_op_tm_detail"), 2);
    EXPECT_EQ(CountRows("tb_st_tmmethod"), 1);
    EXPECT_EQ(MethodLog(), "<kmid:1><tmid:9901><fmindex:1><method:2>\r\n");
    // DISTINCT folds the two detail rows into one only if both uses carry the same three ids.
    auto rows = g_pConnection->Query("SELECT DISTINCT f_opid, f_userid, f_sessionid FROM tb_op_tm_detail");
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->Get(0, "f_opid").AsText(), "op2012-03-02 09:05:07");
    EXPECT_EQ(rows->Get(0, "f_userid").AsText(), "default");
    EXPECT_EQ(rows->Get(0, "f_sessionid").AsText(), m_app->m_strSessionId);
}

TEST_F(Methods, AMethodStoredInAnEarlierRunOnlyWritesItsOperationRow) {
    AddRecord(kTestId);
    WritePack(kTestId, {{.lines = 1}, {}});
    Build()->SaveMethod(1, 1);
    // A new question object over the same database finds method 1 already stored, so the log keeps
    // its single line from the first object.
    TestQuestion* q = Build();
    q->SaveMethod(1, 1);
    EXPECT_EQ(CountRows("tb_op_tm_detail"), 2);
    EXPECT_EQ(CountRows("tb_st_tmmethod"), 1);
    EXPECT_EQ(MethodLog(), "<kmid:1><tmid:9901><fmindex:1><method:1>\r\n");
}

TEST_F(Methods, AMethodOutOfRangeShowsItsMessageAndKeepsTheOperationRow) {
    AddRecord(kTestId);
    WritePack(kTestId, {{.lines = 2}, {}});
    TestQuestion* q = Build();
    // Frame 1 has two hint lines, so method 3 is one past the end.
    q->SaveMethod(1, 3);
    q->SaveMethod(7, 1);  // no such frame
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SaveMethod 方法越界", "SaveMethod 方法越界"}));
    // Each refused call still adds its detail row; only the state row is withheld.
    EXPECT_EQ(CountRows("tb_op_tm_detail"), 2);
    EXPECT_EQ(CountRows("tb_st_tmmethod"), 0);
    for (CHelpLine* line : q->m_arrFrames[0]->m_HelpInfo.m_arrLines) EXPECT_FALSE(line->m_bDone);
}

TEST_F(Methods, WithoutADatabaseTheMethodIsStillMarkedAndLogged) {
    WritePack(kTestId, {{.lines = 1}, {}});
    TestQuestion* q = Build();
    Globals::CloseConnection();
    g_pConnection.reset();
    q->SaveMethod(1, 1);
    // SaveMethod counts frames and methods from 1, these arrays from 0.
    EXPECT_TRUE(q->m_arrFrames[0]->m_HelpInfo.m_arrLines[0]->m_bDone);
    EXPECT_EQ(MethodLog(), "<kmid:0><tmid:9901><fmindex:1><method:1>\r\n");
}

}  // namespace
