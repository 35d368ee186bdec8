// One copy at a time in a program folder: a running copy exposes its main
// window under the 4-byte handle kept in the study records' marker row, for
// its own program folder; a new copy of that folder that finds it alive,
// titled with the product name, brings it to the front and ends. Copies of
// other folders run side by side. The other copies are processes of their
// own (instance_peer); every process numbers its windows alike, so their
// windows have the same handles.

#include "platform/instance.h"

#include <gtest/gtest.h>

#include <csignal>

#include "child_process.h"
#include "harness.h"
#include "peer.h"
#include "platform/database.h"
#include "shell_fixture.h"

namespace apptest {
namespace {

using ExposedWindow = ShellTest;

TEST_F(ExposedWindow, AnswersWithItsTitleShowsOnRequestAndIsGoneWhenKilled) {
    const std::string folder = m_dir.string();
    Peer peer(m_dir, "Tessaly");
    ASSERT_NE(peer.Token(), 0u);
    EXPECT_EQ(plat::GetExposedWindowTitle(folder, peer.Token()), "Tessaly");
    EXPECT_TRUE(plat::ShowExposedWindow(folder, peer.Token()));
    EXPECT_TRUE(peer.WaitShown());

    const HWND token = peer.Token();
    peer.Kill();
    EXPECT_EQ(plat::GetExposedWindowTitle(folder, token), std::nullopt);
    EXPECT_FALSE(plat::ShowExposedWindow(folder, token));
    // The next copy's window gets the same handle, and the name is free.
    Peer next(m_dir, "Tessaly again");
    ASSERT_EQ(next.Token(), token);
    EXPECT_EQ(plat::GetExposedWindowTitle(folder, token), "Tessaly again");
}

TEST_F(ExposedWindow, NobodyAnswersForAHandleNeverExposed) {
    EXPECT_EQ(plat::GetExposedWindowTitle(m_dir.string(), 0x7ffffff0u), std::nullopt);
    EXPECT_EQ(plat::GetExposedWindowTitle(m_dir.string(), 0), std::nullopt);
}

// Two live copies of one folder expose their windows under one handle: the
// second can neither take the name over nor, when it ends, take it away.
TEST_F(ExposedWindow, ASecondLiveCopyNeitherTakesNorRemovesTheNameTheFirstHolds) {
    const std::string folder = m_dir.string();
    Peer first(m_dir, "Tessaly first");
    ASSERT_NE(first.Token(), 0u);
    Peer second(m_dir, "Tessaly second");
    ASSERT_EQ(second.Handle(), first.Token());
    EXPECT_EQ(second.Token(), 0u);
    EXPECT_EQ(plat::GetExposedWindowTitle(folder, first.Token()), "Tessaly first");
    EXPECT_TRUE(second.Close());
    EXPECT_EQ(plat::GetExposedWindowTitle(folder, first.Token()), "Tessaly first");
    EXPECT_TRUE(plat::ShowExposedWindow(folder, first.Token()));
    EXPECT_TRUE(first.WaitShown());
}

// Copies of two program folders at once, their windows under one handle:
// each folder's name reaches its own copy. The first folder's copy is
// killed, its marker left behind; that folder starts again while the other
// folder's copy runs, and the new copy finds neither the dead one nor the
// other folder's.
TEST_F(ShellTest, CopiesOfTwoFoldersRunSideBySideAndAKilledOnesFolderStartsAgain) {
    const std::filesystem::path other = m_root / "other";
    std::filesystem::copy(m_dir, other, std::filesystem::copy_options::recursive);
    Peer first(m_dir, "Tessaly first folder");
    Peer second(other, "Tessaly second folder");
    ASSERT_NE(first.Token(), 0u);
    ASSERT_EQ(second.Token(), first.Token());
    EXPECT_EQ(plat::GetExposedWindowTitle(m_dir.string(), first.Token()), "Tessaly first folder");
    EXPECT_EQ(plat::GetExposedWindowTitle(other.string(), second.Token()), "Tessaly second folder");

    PutMarker(MarkerOf(first.Token()));
    first.Kill();
    std::optional<std::string> own;
    std::optional<std::string> others;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        own = plat::GetExposedWindowTitle(m_dir.string(), dlg.m_hWnd);
        others = plat::GetExposedWindowTitle(other.string(), second.Token());
    }));
    EXPECT_EQ(own, "Tessaly");
    EXPECT_EQ(others, "Tessaly second folder");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_login"),
              (std::vector<std::vector<std::string>>{{"1"}}));
}

// The marker rows isRunning reads, and what it makes of them.
struct MarkerCase {
    const char* name;
    const char* peerTitle;  // nullptr: no other copy runs
    enum { PeerToken, Bytes3, Bytes5, DeadToken, NoRow } marker;
    bool running;
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.name;
}

class InstanceMarker : public ShellTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(InstanceMarker, StopsAStartOnlyForALiveCopyOfTheProgram) {
    const MarkerCase& c = GetParam();
    std::optional<Peer> peer;
    if (c.peerTitle) {
        peer.emplace(m_dir, c.peerTitle);
        ASSERT_NE(peer->Token(), 0u);
    }
    switch (c.marker) {
        case MarkerCase::PeerToken:
            PutMarker(MarkerOf(peer->Token()));
            break;
        case MarkerCase::Bytes3:
            PutMarker(MarkerOf(peer->Token()).substr(0, 3));
            break;
        case MarkerCase::Bytes5:
            PutMarker(MarkerOf(peer->Token()) + '\0');
            break;
        case MarkerCase::DeadToken: {
            Peer dead(m_dir, "Tessaly");
            ASSERT_NE(dead.Token(), 0u);
            PutMarker(MarkerOf(dead.Token()));
            dead.Kill();
            break;
        }
        case MarkerCase::NoRow:
            break;
    }
    Globals::SetProgramFolder(m_dir.string());
    Globals::OpenConnection();
    TestApp app(m_dir.string());
    EXPECT_EQ(app.isRunning(), c.running ? TRUE : FALSE);
    if (c.running) {
        EXPECT_TRUE(peer->WaitShown());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Markers, InstanceMarker,
    ::testing::Values(MarkerCase{"LiveCopyOfTheProgram", "Tessaly", MarkerCase::PeerToken, true},
                      MarkerCase{"LiveCopyWhoseTitleNamesTheProgram", "关于 Tessaly 2012",
                                 MarkerCase::PeerToken, true},
                      MarkerCase{"LiveWindowOfAnotherProgram", "Other program",
                                 MarkerCase::PeerToken, false},
                      MarkerCase{"LiveWindowWithoutTitle", "", MarkerCase::PeerToken, false},
                      MarkerCase{"DeadCopy", nullptr, MarkerCase::DeadToken, false},
                      MarkerCase{"ThreeBytes", "Tessaly", MarkerCase::Bytes3, false},
                      MarkerCase{"FiveBytes", "Tessaly", MarkerCase::Bytes5, false},
                      MarkerCase{"NoMarker", "Tessaly", MarkerCase::NoRow, false}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

// The product name is looked for in the first 79 characters of the title.
TEST_F(ShellTest, ProductNameCountsOnlyWithinTheTitlesFirst79Characters) {
    Globals::SetProgramFolder(m_dir.string());
    Globals::OpenConnection();
    TestApp app(m_dir.string());
    for (auto [blanks, found] : {std::pair{73, false}, {72, true}}) {
        Peer peer(m_dir, std::string(static_cast<std::size_t>(blanks), 'x') + "Tessaly");
        ASSERT_NE(peer.Token(), 0u);
        PutMarker(MarkerOf(peer.Token()));
        EXPECT_EQ(app.isRunning(), found ? TRUE : FALSE) << blanks;
    }
}

TEST_F(ShellTest, WithoutTheDatabaseThereIsNoSingleInstanceTest) {
    Peer peer(m_dir, "Tessaly");
    PutMarker(MarkerOf(peer.Token()));
    std::filesystem::rename(m_dir / "oprecord.mdb", m_dir / "elsewhere.mdb");
    std::filesystem::remove(m_dir / "dat/tmdb/0001.dat");
    Globals::SetProgramFolder(m_dir.string());
    Globals::OpenConnection();
    TestApp app(m_dir.string());
    EXPECT_FALSE(app.isRunning());
}

// A second start while the first runs: the first comes to the front and the
// second ends at once, touching neither the study state nor the session rows.
TEST_F(ShellTest, SecondStartRaisesTheRunningCopyAndEnds) {
    Peer first(m_dir, "Tessaly");
    ASSERT_NE(first.Token(), 0u);
    PutMarker(MarkerOf(first.Token()));
    EXPECT_FALSE(RunProgram());
    EXPECT_TRUE(first.WaitShown());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Globals::OpenConnection()!"});
    EXPECT_TRUE(Rows("SELECT * FROM tb_op_login").empty());
    EXPECT_TRUE(Rows("SELECT * FROM tb_st_tm").empty());
    EXPECT_EQ(Rows("SELECT f_data FROM tb_rawdata"),
              (std::vector<std::vector<std::string>>{{MarkerOf(first.Token())}}));
}

// Two copies started at the same instant: the first has taken the folder
// but not come as far as its marker. The second ends all the same, without
// a session.
TEST_F(ShellTest, ASecondStartEndsWhileTheFirstHasTheFolderButNoMarkerYet) {
    Peer first(m_dir, "Tessaly", {"lock"});
    ASSERT_NE(first.Token(), 0u);
    EXPECT_FALSE(RunProgram());
    EXPECT_TRUE(Rows("SELECT * FROM tb_op_login").empty());
    EXPECT_TRUE(Rows("SELECT * FROM tb_st_tm").empty());
}

// The running copy holds the folder but is busy: its write waits for
// another process's lock on the study records, so it answers nobody within
// the wait. A second start ends all the same, without a session, and the
// running copy comes to the front once it is free.
TEST_F(ShellTest, ASecondStartEndsWhileTheRunningCopyIsTooBusyToAnswer) {
    HWND handle = 0;
    {
        // Every process numbers its windows alike: the copy's window will
        // have this handle.
        Peer probe(m_dir, "Tessaly");
        handle = probe.Handle();
    }
    PutMarker(MarkerOf(handle));
    plat::Database outside;
    ASSERT_TRUE(outside.Open(Native("oprecord.mdb")));
    ASSERT_TRUE(outside.ExecuteScript("BEGIN IMMEDIATE"));
    Peer first(m_dir, "Tessaly", {"lock", "busy"});
    ASSERT_EQ(first.Token(), handle);
    ASSERT_TRUE(first.WaitFor("waiting"));

    EXPECT_FALSE(RunProgram());
    EXPECT_TRUE(Rows("SELECT * FROM tb_op_login").empty());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Globals::OpenConnection()!"});

    ASSERT_TRUE(outside.ExecuteScript("COMMIT"));
    EXPECT_TRUE(first.WaitFor("shown"));
}

// Two copies started at the same instant on one folder, twenty times over:
// exactly one of each pair runs a session, the other ends without one. The
// copy that runs stays open until the other has ended, as a learner's would:
// one that ended first would leave the folder to a copy that started later.
TEST_F(ShellTest, OfTwoCopiesStartedAtOnceExactlyOneRuns) {
    constexpr int kPairs = 20;
    constexpr int kStartTimeoutMs = 60000;
    constexpr int kExitTimeoutMs = 30000;
    WriteFile("cfg.ini", "[Home]\r\nCustomerID=0\r\n");
    // The program takes its folder from its own executable's path.
    std::filesystem::copy_file(TESSALY_PROGRAM, m_dir / "tessaly");
    WriteFile("screen.json",
              R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1280, "height": 1024}]})");
    const std::vector<std::string> environment = {
        "TESSALY_STARTUP_PROBE=open",
        "QT_QPA_PLATFORM=offscreen:configfile=" + (m_dir / "screen.json").string()};
    for (int pair = 0; pair < kPairs; ++pair) {
        ChildProcess first((m_dir / "tessaly").string(), {}, environment);
        ChildProcess second((m_dir / "tessaly").string(), {}, environment);
        int ran = 0;
        // The one that does not run ends by itself, and its output with it.
        for (ChildProcess* copy : {&first, &second}) {
            if (copy->WaitForLine("home page shown", kStartTimeoutMs)) ++ran;
        }
        for (ChildProcess* copy : {&first, &second}) {
            copy->Signal(SIGTERM);
            EXPECT_EQ(copy->Wait(kExitTimeoutMs), 0) << "pair " << pair;
        }
        EXPECT_EQ(ran, 1) << "pair " << pair;
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_login"),
              (std::vector<std::vector<std::string>>{{std::to_string(kPairs)}}));
}

// A copy that was killed left its row: the next start runs normally and
// puts its own main window in the row, reachable by other copies.
TEST_F(ShellTest, StartAfterAKilledCopyRunsAndReplacesTheMarker) {
    {
        Peer killed(m_dir, "Tessaly");
        ASSERT_NE(killed.Token(), 0u);
        PutMarker(MarkerOf(killed.Token()));
        killed.Kill();
    }
    std::vector<std::vector<std::string>> marker;
    std::optional<std::string> title;
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        marker = Rows("SELECT f_data FROM tb_rawdata WHERE f_id = 0");
        EXPECT_EQ(marker, (std::vector<std::vector<std::string>>{{MarkerOf(dlg.m_hWnd)}}));
        title = plat::GetExposedWindowTitle(m_dir.string(), dlg.m_hWnd);
    }));
    EXPECT_EQ(title, "Tessaly");
    EXPECT_TRUE(Rows("SELECT * FROM tb_rawdata").empty());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_op_login"),
              (std::vector<std::vector<std::string>>{{"1"}}));
}

}  // namespace
}  // namespace apptest
