// The update check against HTTP servers the tests run on loopback addresses
// (127.0.0.1 to 127.0.0.3, a free port): the learner's check and the
// start-up check, the version-file rule, the signed updater, the busy flag,
// a program that closes mid-download, and every text the check shows.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/update_check.h"
#include "app/update_version.h"
#include "at_end.h"
#include "harness.h"
#include "loopback_server.h"
#include "pages/shell.h"
#include "platform/http.h"
#include "platform/signature.h"
#include "shell_fixture.h"
#include "windowed_fixture.h"

namespace updatetest {
namespace {

namespace fs = std::filesystem;

// Paths as the servers log them and as keys of Files. An updater check asks for the version file
// first, then the program, then its signature, each below the same folder.
constexpr char kUpdaterVersion[] = "/update/AutoUpdate/version.txt";
constexpr char kUpdater[] = "/update/AutoUpdate/AutoUpdate.exe";
constexpr char kSignature[] = "/update/AutoUpdate/AutoUpdate.exe.sig";
constexpr char kProgramVersion[] = "/update/Plotvane2004/version.txt";
// The tests count on this number being equal to the installed version of both the updater and the
// program, so a server that offers it offers nothing newer. kNewer is the higher number that sets
// off an update.
constexpr char kInstalled[] = "20120302";
constexpr char kNewer[] = "20130101";

// The box texts are compared whole, so punctuation, line breaks and the width of the brackets
// count.
constexpr char kUpToDate[] = "您当前版本是最新版本，不需要升级!";
constexpr char kQuitForUpdate[] = "程序升级时需退出，请升级完成后再启动！";
constexpr char kNewerNotice[] = "目前有更新的版本可以下载。\r\n您可以点击“我要升级”进行更新！";
constexpr char kInitFailed[] = "更新初始化失败，请与技术支持联系!";
// The code names the step that failed: 2 for the updater's version file, 3 for the updater or its
// signature, 4 for the program's version file. ErrorText(2) puts （2） into the sentence.
std::string ErrorText(int code) {
    return "获取版本信息失败，错误码（" + std::to_string(code) + "），请与技术支持联系!";
}

using Files = std::map<std::string, Reply>;
// The files of servers 1 to 3; a server without files is not running.
using Servers = std::map<int, Files>;

// Reads without newline translation. A file that can't be opened gives an empty string, the same
// as an empty file, so callers that need content must check for it.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs a command of the tests (the signing script); its standard output.
std::string RunCommand(const std::string& command) {
    std::string out;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    // Reads to the end of the output before pclose, which waits for the command; a command with
    // much to print could otherwise block on a full pipe.
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // A failed command marks the test as failed but still returns what was printed, so callers go
    // on with partial or empty output.
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return out;
}

// A throwaway signing key made for this run with the publisher's script.
class TestKey {
public:
    // Makes the key on first use and shares it from then on, so signatures made for different
    // tests fit the same public key.
    static TestKey& Get() {
        // The object itself is never deleted; just its folder is removed at the end. The clean-up
        // calls Get() again, so it has to run after this initialiser has returned.
        static TestKey* const key = [] {
            auto* made = new TestKey;
            testing_support::AtEnd([] {
                // With an error code, a folder that can't be removed does not throw during the
                // clean-up.
                std::error_code ec;
                fs::remove_all(Get().m_dir, ec);
            });
            return made;
        }();
        return *key;
    }
    const std::string& PublicKey() const { return m_public; }
    // Signs through files: the bytes go to "file" in the key's folder and the script leaves the
    // signature in "file.sig". Both names are used again by the next call, so calls must not
    // overlap.
    std::string Sign(const std::string& bytes) const {
        const fs::path file = m_dir / "file";
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the script reads them.
        std::ofstream(file, std::ios::binary) << bytes;
        // TESSALY_SIGN_SCRIPT is a string literal joined at compile time. The single quotes keep
        // paths with spaces in one piece for the shell.
        RunCommand("'" TESSALY_SIGN_SCRIPT "' sign '" + m_key.string() + "' '" + file.string() +
                   "'");
        return FileBytes(file.string() + ".sig");
    }

private:
    TestKey() {
        std::string pattern = (fs::temp_directory_path() / "tessaly-key-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer.
        m_dir = ::mkdtemp(pattern.data());
        m_key = m_dir / "updates.pem";
        const std::string out =
            RunCommand("'" TESSALY_SIGN_SCRIPT "' new-key '" + m_key.string() + "'");
        const std::size_t at = out.find("PublicKey=");
        if (at != std::string::npos) {
            // "PublicKey=" has 10 characters. For "PublicKey=abc\n" at is 0 and the newline is at
            // 13, so 13 - 0 - 10 = 3 characters are taken. Without a newline the count is huge and
            // substr stops at the end of the text.
            m_public = out.substr(at + 10, out.find('\n', at) - at - 10);
        }
    }
    fs::path m_dir;
    fs::path m_key;
    // Stays empty when the script's output has no PublicKey= entry.
    std::string m_public;
};

// The main window as the update check sees it: a window that hands the
// workers' messages to the check and notes the hand-over to the updater.
class HostWindow : public CWnd, public app::UpdateHost {
public:
    // A real window is needed because the workers post their messages to its handle; it has no
    // parent and is only 20 by 20.
    HostWindow() { CreateEx(0, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0); }
    ~HostWindow() override { DestroyWindow(); }
    HWND UpdateWindow() override { return m_hWnd; }
    // Notes the request instead of closing anything, so a test can go on and look at the state
    // after the hand-over.
    void QuitForUpdate() override { quit = true; }
    // Null until the fixture sets it; messages that arrive before that, such as those of the
    // window's creation, go straight to CWnd.
    app::CUpdateCheck* check = nullptr;
    bool quit = false;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The check sees each message first; what it does not claim goes to the base class. The
        // check's messages carry their content in wParam alone.
        if (check && check->OnMessage(message, wParam)) return 0;
        return CWnd::OnMessage(message, wParam, lParam);
    }
};

// Proxies of the environment would send the loopback requests elsewhere.
void NoProxies() {
    // Changes the environment of the whole test process, and nothing sets the variables again
    // afterwards.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
}

// An empty key still writes the "PublicKey=" line, which is how the tests set up a program without
// a key.
std::string UpdateSettings(const std::string& publicKey) {
    return "[Update]\r\nServer1=127.0.0.1\r\nServer2=127.0.0.2\r\nServer3=127.0.0.3\r\n"
           "PublicKey=" +
           publicKey + "\r\n";
}

// Each test gets its own folder, database, settings and host window. A test first calls Serve with
// the files it wants, then starts a check and compares the server log, the boxes and the files
// left in the folder.
class UpdateTest : public datatest::WindowedFolderTest {
protected:
    void SetUp() override {
        WindowedFolderTest::SetUp();
        NoProxies();
        pages::ResetShellGlobals();
        MakeTemplate();
        Globals::OpenConnection();
        ASSERT_TRUE(Globals::IsConnected());
        // m_check already exists at this point, since members are built before SetUp. A test may
        // also write cfg.ini again, as long as it does so before it starts a check.
        WriteFile("cfg.ini", UpdateSettings(TestKey::Get().PublicKey()));
        m_host.check = &m_check;
    }
    void TearDown() override {
        // The check is closed first, while its servers and folder still exist, because a worker
        // may still be in the middle of a request to a stalled server.
        m_check.Close();
        m_servers.reset();
        WindowedFolderTest::TearDown();
    }

    // The assertion here leaves only this helper; a test that calls it carries on after the
    // failure.
    void Serve(const Servers& servers) {
        m_servers = std::make_unique<LoopbackServers>(servers, m_log);
        ASSERT_TRUE(m_servers->Listening());
    }
    // A URL of server 1.
    std::string Url(const std::string& path) const {
        // The port is known only once the servers run, so Serve must come before this.
        return "http://127.0.0.1:" + std::to_string(m_servers->Port()) + path;
    }
    // Runs a check to its end and handles what it posted.
    void RunCheck(bool learner) {
        if (learner) {
            m_check.OnButtonUpdate();
        } else {
            m_check.StartStartupCheck();
        }
        // Waits before pumping: the worker posts its result to the window, and a pump that came
        // too early would find the queue empty and miss the box.
        m_check.WaitForWorker();
        testing_support::Pump();
    }
    // Gives a row as "name|path|version", with NULL for a database null, so an empty path and a
    // missing one look different. The query sets no order, which matters once a test expects more
    // than one row.
    std::vector<std::string> LocalVersionRows() {
        std::vector<std::string> rows;
        auto result =
            g_pConnection->Query("SELECT f_filename, f_path, f_version FROM tb_localversion");
        for (const auto& row : *result) {
            rows.push_back(row.values[0].AsText().value_or("NULL") + "|" +
                           row.values[1].AsText().value_or("NULL") + "|" +
                           row.values[2].AsText().value_or("NULL"));
        }
        return rows;
    }
    // Files below update\AutoUpdate: nothing half-written may lie there.
    std::vector<std::string> DownloadFolder() const {
        std::vector<std::string> names;
        // A folder that was never made counts as empty; the iterator would throw on it.
        if (!fs::exists(m_dir / "update" / "AutoUpdate")) return names;
        for (const auto& entry : fs::directory_iterator(m_dir / "update" / "AutoUpdate")) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified, so the names are sorted to compare them with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay above m_check, which is built from it.
    HostWindow m_host;
    app::CUpdateCheck m_check{m_host};
    // Declared before m_servers, which writes to it, so the log outlives the servers.
    RequestLog m_log;
    std::unique_ptr<LoopbackServers> m_servers;
};

// ---- the version-file rule --------------------------------------------------------

struct VersionCase {
    // Becomes part of the test's name, so it must be unique in its suite and hold only characters
    // GoogleTest accepts there.
    const char* name;
    std::string bytes;
    // No value means the text is refused; 0 is a version that was read, from eight characters
    // without a leading number.
    std::optional<int> version;
};

// GoogleTest finds this by argument lookup and prints the name in place of a dump of the object.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.name;
}

class VersionRule : public ::testing::TestWithParam<VersionCase> {};

// The line counts with its newline, and CR LF is read as one character. "2012030\r\n" is seven
// digits plus a newline, eight in all, and gives 2012030; "20120302\r\n" comes to nine and is
// refused. A lone CR stays a character, so "2012030\r" also has eight.
TEST_P(VersionRule, ReadsEightCharactersOfTheFirstTextModeLine) {
    EXPECT_EQ(app::VersionOfText(GetParam().bytes), GetParam().version);
}

// The last two cases show that eight characters need not be digits: the leading number is taken,
// 2013 from "2013abcd". In LongFirstLineOfMany the good second line does not rescue the first.
INSTANTIATE_TEST_SUITE_P(
    Update, VersionRule,
    ::testing::Values(VersionCase{"EightDigits", "20120302", 20120302},
                      VersionCase{"EightDigitsCrLf", "20120302\r\n", std::nullopt},
                      VersionCase{"EightDigitsLf", "20120302\n", std::nullopt},
                      VersionCase{"SevenDigitsCrLfIsEightAsRead", "2012030\r\n", 2012030},
                      VersionCase{"SevenDigitsCr", "2012030\r", 2012030},
                      VersionCase{"Short", "2012030", std::nullopt},
                      VersionCase{"Long", "201203021", std::nullopt},
                      VersionCase{"LongFirstLineOfMany", "201203021\r\n20120302", std::nullopt},
                      VersionCase{"Empty", "", std::nullopt},
                      VersionCase{"LeadingNumberOnly", "2013abcd", 2013},
                      VersionCase{"NoNumber", "abcdefgh", 0}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

// ---- the signature check ---------------------------------------------------------

TEST(UpdateSignature, AcceptsOnlyTheSignedBytesUnderTheirKey) {
    const TestKey& key = TestKey::Get();
    const std::string data = "updater program bytes";
    const std::string signature = key.Sign(data);
    // The signature is the raw 64 bytes, not text. The changes below index into it and cut it, so
    // a wrong size ends the test here.
    ASSERT_EQ(signature.size(), 64u);
    EXPECT_TRUE(plat::VerifyEd25519(key.PublicKey(), data, signature));

    std::string tamperedData = data;
    // Flips one bit; a single changed bit in the data or in the signature has to be enough for a
    // refusal.
    tamperedData[3] ^= 1;
    std::string tamperedSignature = signature;
    tamperedSignature[10] ^= 1;
    EXPECT_FALSE(plat::VerifyEd25519(key.PublicKey(), tamperedData, signature));
    EXPECT_FALSE(plat::VerifyEd25519(key.PublicKey(), data, tamperedSignature));
    // One byte short: a truncated signature is refused like a wrong one.
    EXPECT_FALSE(plat::VerifyEd25519(key.PublicKey(), data, signature.substr(0, 63)));
    EXPECT_FALSE(plat::VerifyEd25519(key.PublicKey(), data, ""));
    // Another key, a key of the wrong length, no key, text that is no base64.
    EXPECT_FALSE(
        plat::VerifyEd25519("RHIDMy9TBDtsxAVUVZFhfqeRTy6ndg2lwaxNWR3rgI4=", data, signature));
    EXPECT_FALSE(plat::VerifyEd25519("AAAA", data, signature));
    EXPECT_FALSE(plat::VerifyEd25519("", data, signature));
    EXPECT_FALSE(plat::VerifyEd25519("not base64 at all!", data, signature));
}

// ---- the learner's check ---------------------------------------------------------------

struct CheckCase {
    // Used by both the learner's check and the start-up check, with different expectations for the
    // same kind of server set-up.
    const char* name;
    Servers servers;
    std::vector<std::string> requests;  // "<server> <path>", in order
    // The boxes shown, in order; an empty list means the check must stay silent.
    std::vector<std::string> boxes;
    // Read by the learner's cases only; the start-up test expects no quit whatever this holds.
    bool quits = false;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class LearnersCheck : public UpdateTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(LearnersCheck, AsksTheServersInOrderAndShowsItsResult) {
    Serve(GetParam().servers);
    RunCheck(true);
    // Comparing the whole log also proves what was not asked. A server that isn't running leaves
    // no entry, so a fallback shows just the requests to the server that answered.
    EXPECT_EQ(m_log.Entries(), GetParam().requests);
    EXPECT_EQ(Shown(), GetParam().boxes);
    EXPECT_EQ(m_host.quit, GetParam().quits);
    // The busy flag must be back at 0 after failures and silent ends too, or the next click would
    // do nothing.
    EXPECT_EQ(m_check.m_bUpdating, 0);
    // Without a newer updater nothing is installed.
    EXPECT_FALSE(Exists("AutoUpdate.exe"));
    EXPECT_TRUE(LocalVersionRows().empty());
}

// An entry as the log writes it: server number, a space, then the path.
const std::string kU1 = std::string("1 ") + kUpdaterVersion;
const std::string kP1 = std::string("1 ") + kProgramVersion;

// A server is passed over only if it does not answer. In UpdaterVersionErrorPage server 2 has good
// files, yet the log ends with server 1's error page and the result is code 2. A bad updater
// version also ends the check before the program version is asked for; a bad program version gives
// code 4.
INSTANTIATE_TEST_SUITE_P(
    Update, LearnersCheck,
    ::testing::Values(
        CheckCase{"EqualVersionIsNotNewer",
                  {{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kInstalled)}}}},
                  {kU1, kP1},
                  {kUpToDate}},
        CheckCase{"NewerProgramHandsOverAndQuits",
                  {{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kNewer)}}}},
                  {kU1, kP1},
                  {kQuitForUpdate},
                  true},
        CheckCase{"ServerOneDownServerTwoServesEverything",
                  {{2, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kNewer)}}},
                   {3, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kNewer)}}}},
                  {std::string("2 ") + kUpdaterVersion, std::string("2 ") + kProgramVersion},
                  {kQuitForUpdate},
                  true},
        CheckCase{"OnlyServerThree",
                  {{3, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kInstalled)}}}},
                  {std::string("3 ") + kUpdaterVersion, std::string("3 ") + kProgramVersion},
                  {kUpToDate}},
        CheckCase{"NoServerSaysNothing", {}, {}, {}},
        // An answering server is kept, whatever it answered with.
        CheckCase{"UpdaterVersionErrorPage",
                  {{1, {{kUpdaterVersion, ErrorPage()}}},
                   {2, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kInstalled)}}}},
                  {kU1},
                  {ErrorText(2)}},
        CheckCase{"UpdaterVersionShort",
                  {{1, {{kUpdaterVersion, File("2012030")}}}},
                  {kU1},
                  {ErrorText(2)}},
        CheckCase{"UpdaterVersionLong",
                  {{1, {{kUpdaterVersion, File("201203021")}}}},
                  {kU1},
                  {ErrorText(2)}},
        CheckCase{"UpdaterVersionCrLf",
                  {{1, {{kUpdaterVersion, File("20120302\r\n")}}}},
                  {kU1},
                  {ErrorText(2)}},
        CheckCase{
            "UpdaterVersionEmpty", {{1, {{kUpdaterVersion, File("")}}}}, {kU1}, {ErrorText(2)}},
        CheckCase{"ProgramVersionErrorPage",
                  {{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, ErrorPage()}}}},
                  {kU1, kP1},
                  {ErrorText(4)}},
        CheckCase{
            "ProgramVersionCrLf",
            {{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File("20130101\r\n")}}}},
            {kU1, kP1},
            {ErrorText(4)}},
        CheckCase{"ProgramVersionShort",
                  {{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File("2013010")}}}},
                  {kU1, kP1},
                  {ErrorText(4)}},
        CheckCase{
            "ProgramVersionLong",
            {{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File("201301011")}}}},
            {kU1, kP1},
            {ErrorText(4)}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// Another program of the machine holds the update port on the servers'
// addresses: the tests' servers are reached all the same.
TEST_F(UpdateTest, TheServersAreReachedWhileAnotherProgramHoldsTheUpdatePort) {
    // Both ports are held until the end of the test and are taken before the servers start, so the
    // servers have to come up beside them.
    const HeldPort other1(1, app::kUpdatePort, HeldPort::Mode::Listening);
    const HeldPort other2(2, app::kUpdatePort, HeldPort::Mode::Listening);
    Serve({{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kInstalled)}}}});
    RunCheck(true);
    EXPECT_EQ(m_log.Entries(), (std::vector<std::string>{std::string("1 ") + kUpdaterVersion,
                                                         std::string("1 ") + kProgramVersion}));
    EXPECT_EQ(Shown(), std::vector<std::string>{kUpToDate});
}

TEST_F(UpdateTest, WithoutASessionTheButtonSaysSoAndStartsNothing) {
    // A check of its own whose session factory returns null, in place of the fixture's m_check.
    app::CUpdateCheck refused(m_host, [] { return std::unique_ptr<plat::HttpSession>(); });
    refused.OnButtonUpdate();
    // No pump is needed: the box is shown during the click itself, as no worker was started.
    EXPECT_EQ(Shown(), std::vector<std::string>{kInitFailed});
    EXPECT_EQ(refused.m_bUpdating, 0);
    // The start-up check then does not run, and says nothing.
    refused.StartStartupCheck();
    EXPECT_EQ(refused.m_bUpdating, 0);
    // Still the one box from the click.
    EXPECT_EQ(Shown().size(), 1u);
}

// The one notice no server can provoke here (the downloaded file cannot be
// opened), posted from another thread as a worker posts it.
TEST_F(UpdateTest, ANoticePostedFromAnotherThreadShowsOnTheWindowsThread) {
    // Takes the handle by value, so the thread touches nothing of the window object.
    std::thread worker([hwnd = m_host.m_hWnd] {
        ::PostMessage(hwnd, WM_UPDATE_NOTICE,
                      static_cast<WPARAM>(app::UpdateNotice::FileCreateFailed));
    });
    worker.join();
    // The message is already queued after the join, yet no box may appear until this thread pumps.
    EXPECT_TRUE(Shown().empty());
    testing_support::Pump();
    EXPECT_EQ(Shown(), std::vector<std::string>{"文件创建失败!"});
}

// ---- the updater ------------------------------------------------------------------------

const std::string kOldUpdater = "the updater installed before";
// Plain text, not a program, so it serves for tests of downloading and installing but can't be
// started.
const std::string kNewUpdater = "the new updater program";

// Server 1 is down here, so the test also shows that the updater, its signature and the program
// version come from the server that gave the updater's version.
TEST_F(UpdateTest, ANewerSignedUpdaterIsInstalledBeforeTheProgramVersionIsFetched) {
    WriteFile("AutoUpdate.exe", kOldUpdater);
    Serve({{2,
            {{kUpdaterVersion, File(kNewer)},
             {kUpdater, File(kNewUpdater)},
             {kSignature, File(TestKey::Get().Sign(kNewUpdater))},
             {kProgramVersion, File(kInstalled)}}}});
    RunCheck(true);
    EXPECT_EQ(m_log.Entries(),
              (std::vector<std::string>{
                  std::string("2 ") + kUpdaterVersion, std::string("2 ") + kUpdater,
                  std::string("2 ") + kSignature, std::string("2 ") + kProgramVersion}));
    EXPECT_EQ(ReadFile("AutoUpdate.exe"), kNewUpdater);
    struct stat st {};
    ASSERT_EQ(::stat(Native("AutoUpdate.exe").c_str(), &st), 0);
    // A downloaded file is not executable by itself; without the owner's execute bit the installed
    // updater could not be started.
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    // The row holds the name in lower case, an empty path that is not null, and the version the
    // server offered.
    EXPECT_EQ(LocalVersionRows(), std::vector<std::string>{"autoupdate.exe||20130101"});
    // A program version that is not newer still gives the result 0.
    EXPECT_EQ(Shown(), std::vector<std::string>{kUpToDate});
    EXPECT_FALSE(m_host.quit);
}

struct RefusedCase {
    const char* name;
    Files files;  // beside the newer updater version file
    // False leaves PublicKey empty in cfg.ini.
    bool withKey;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedUpdater : public UpdateTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedUpdater, CountsAsAFailedDownloadAndKeepsTheInstalledOne) {
    // Replaces the settings SetUp wrote, before the check starts.
    if (!GetParam().withKey) WriteFile("cfg.ini", UpdateSettings(""));
    WriteFile("AutoUpdate.exe", kOldUpdater);
    Files files = GetParam().files;
    files[kUpdaterVersion] = File(kNewer);
    // The program is newer as well, so a check that wrongly went on after the refusal would show
    // up as a hand-over and a quit.
    files[kProgramVersion] = File(kNewer);
    Serve({{1, files}});
    RunCheck(true);
    EXPECT_EQ(Shown(), std::vector<std::string>{ErrorText(3)});
    EXPECT_EQ(ReadFile("AutoUpdate.exe"), kOldUpdater);
    EXPECT_TRUE(LocalVersionRows().empty());
    // Nothing unchecked is left behind, and the program version is not asked for.
    EXPECT_TRUE(DownloadFolder().empty());
    for (const std::string& entry : m_log.Entries()) EXPECT_NE(entry, kP1);
    EXPECT_FALSE(m_host.quit);
}

// Tampered serves the signed bytes plus "!", with the signature of the bytes without it.
// NoPublicKeySet serves a matching pair, so the empty key alone causes the refusal. GoogleTest
// evaluates these values when it registers the tests, so the key is made before the first test
// body runs.
INSTANTIATE_TEST_SUITE_P(
    Update, RefusedUpdater,
    ::testing::Values(
        RefusedCase{"Unsigned", {{kUpdater, File(kNewUpdater)}}, true},
        RefusedCase{"Tampered",
                    {{kUpdater, File(kNewUpdater + "!")},
                     {kSignature, File(TestKey::Get().Sign(kNewUpdater))}},
                    true},
        RefusedCase{
            "SignatureErrorPage", {{kUpdater, File(kNewUpdater)}, {kSignature, ErrorPage()}}, true},
        RefusedCase{"UpdaterErrorPage",
                    {{kUpdater, ErrorPage()}, {kSignature, File(TestKey::Get().Sign(kNewUpdater))}},
                    true},
        RefusedCase{
            "NoPublicKeySet",
            {{kUpdater, File(kNewUpdater)}, {kSignature, File(TestKey::Get().Sign(kNewUpdater))}},
            false}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateTest, ASignedUpdaterIsRunFromTheProgramFolderWhenTheProgramIsNewer) {
    // The bytes of a real program, since this updater has to start. An unreadable file would give
    // an empty string, which the next line catches.
    const std::string program = FileBytes(TESSALY_UPDATE_MARK);
    ASSERT_FALSE(program.empty());
    Serve({{1,
            {{kUpdaterVersion, File(kNewer)},
             {kUpdater, File(program)},
             {kSignature, File(TestKey::Get().Sign(program))},
             {kProgramVersion, File(kNewer)}}}});
    RunCheck(true);
    EXPECT_EQ(Shown(), std::vector<std::string>{kQuitForUpdate});
    EXPECT_TRUE(m_host.quit);
    // Must hold before the value is dereferenced below.
    ASSERT_TRUE(m_check.StartedUpdater());
    // Waits for the exit, because the mark is complete only then: the program returns 0 after it
    // has written and closed its file.
    EXPECT_EQ(plat::WaitForProgram(*m_check.StartedUpdater(), 10'000), 0);
    // It ran in the program folder.
    EXPECT_EQ(ReadFile("updater-ran.txt"), "ran");
}

// The updater's version is equal, so the text file stays in place and the start fails. The box and
// the quit come all the same.
TEST_F(UpdateTest, AnUpdaterThatCannotStartStillQuits) {
    WriteFile("AutoUpdate.exe", "not a program");
    Serve({{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kNewer)}}}});
    RunCheck(true);
    EXPECT_EQ(Shown(), std::vector<std::string>{kQuitForUpdate});
    EXPECT_FALSE(m_check.StartedUpdater());
    EXPECT_TRUE(m_host.quit);
}

// ---- a check that runs ----------------------------------------------------------------------

TEST_F(UpdateTest, ASecondClickWhileACheckRunsStartsNothing) {
    Serve({{1, {{kUpdaterVersion, Stall("2012")}}}});
    m_check.OnButtonUpdate();
    // Makes sure the first check is in the middle of its request; without the wait the second
    // click could come before the worker has reached the server.
    ASSERT_TRUE(m_servers->Server(1).WaitUntilStalled());
    m_check.OnButtonUpdate();
    m_check.StartStartupCheck();
    EXPECT_EQ(m_check.m_bUpdating, 1);
    // Ends the stalled request at once, so the test does not depend on the client's time-out.
    m_check.Close();
    // Handles whatever the cancelled worker may still have posted, so that the check for no boxes
    // means something.
    testing_support::Pump();
    EXPECT_EQ(m_log.Entries(), std::vector<std::string>{kU1});
    EXPECT_EQ(m_check.m_bUpdating, 0);
    // A closing program shows nothing of the cancelled check.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UpdateTest, ClosingMidDownloadLeavesNoHalfWrittenFile) {
    WriteFile("AutoUpdate.exe", kOldUpdater);
    // Lies under the name the new download would get. It must survive, so unfinished bytes may not
    // be written over it.
    WriteFile("update/AutoUpdate/AutoUpdate.exe", "a whole earlier download");
    Serve({{1, {{kUpdaterVersion, File(kNewer)}, {kUpdater, Stall(std::string(4096, 'x'))}}}});
    m_check.OnButtonUpdate();
    ASSERT_TRUE(m_servers->Server(1).WaitUntilStalled());
    m_check.Close();
    EXPECT_EQ(m_check.m_bUpdating, 0);
    // Checked without a pump in between: by the time Close returns, the partial file must already
    // be gone and only the earlier download left.
    EXPECT_EQ(DownloadFolder(), std::vector<std::string>{"AutoUpdate.exe"});
    EXPECT_EQ(ReadFile("update/AutoUpdate/AutoUpdate.exe"), "a whole earlier download");
    EXPECT_EQ(ReadFile("AutoUpdate.exe"), kOldUpdater);
    testing_support::Pump();
    EXPECT_TRUE(Shown().empty());
}

// ---- the start-up check --------------------------------------------------------------------

class StartupCheck : public UpdateTest, public ::testing::WithParamInterface<CheckCase> {};

// Unlike the learner's check it skips the updater's version, shows no error codes and never asks
// the program to quit; a newer version brings just a notice.
TEST_P(StartupCheck, FetchesOnlyTheProgramVersionAndSpeaksOnlyOfANewerOne) {
    Serve(GetParam().servers);
    RunCheck(false);
    EXPECT_EQ(m_log.Entries(), GetParam().requests);
    EXPECT_EQ(Shown(), GetParam().boxes);
    EXPECT_EQ(m_check.m_bUpdating, 0);
    EXPECT_FALSE(m_host.quit);
}

// Server 2 stands in when server 1 is down, but server 3 is not tried. In ErrorPageSaysNothing
// server 1 has answered, so the newer version on server 2 goes unseen.
INSTANTIATE_TEST_SUITE_P(
    Update, StartupCheck,
    ::testing::Values(
        CheckCase{"Newer", {{1, {{kProgramVersion, File(kNewer)}}}}, {kP1}, {kNewerNotice}},
        CheckCase{
            "EqualVersionSaysNothing", {{1, {{kProgramVersion, File(kInstalled)}}}}, {kP1}, {}},
        CheckCase{"ServerOneDownServerTwoAnswers",
                  {{2, {{kProgramVersion, File(kNewer)}}}},
                  {std::string("2 ") + kProgramVersion},
                  {kNewerNotice}},
        CheckCase{"ServerThreeIsNotAsked", {{3, {{kProgramVersion, File(kNewer)}}}}, {}, {}},
        CheckCase{"CrLfSaysNothing", {{1, {{kProgramVersion, File("20130101\r\n")}}}}, {kP1}, {}},
        CheckCase{"ErrorPageSaysNothing",
                  {{1, {{kProgramVersion, ErrorPage()}}}, {2, {{kProgramVersion, File(kNewer)}}}},
                  {kP1},
                  {}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// ---- the HTTP client's bounds ------------------------------------------------------------------

TEST_F(UpdateTest, ADownloadThatStallsOrGrowsTooLargeEndsAndWritesNothing) {
    Serve({{1, {{"/stall", Stall("abc")}, {"/large", File(std::string(100, 'x'))}}}});
    plat::HttpLimits limits;
    limits.stallTimeoutMs = 1000;
    // "/large" has 100 bytes and breaks this limit of 10. "/stall" sends 3 bytes, well below it,
    // so only the one-second stall limit can end that download.
    limits.maxBytes = 10;
    auto session = plat::HttpSession::Open("test", limits);
    ASSERT_TRUE(session);
    const std::string target = m_dir.string() + "/got.txt";
    EXPECT_FALSE(session->DownloadFile(Url("/large"), target));
    EXPECT_FALSE(session->DownloadFile(Url("/stall"), target));
    EXPECT_FALSE(fs::exists(target));
    // Only plain HTTP: no other scheme is fetched.
    EXPECT_FALSE(session->DownloadFile("file:///etc/hostname", target));
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(UpdateTest, RedirectsAreFollowedOnlyToPlainHttp) {
    Serve({{1,
            {{"/moved", Redirect("/file")},
             {"/file", File(kNewer)},
             {"/away", Redirect("file:///etc/hostname")}}}});
    auto session = plat::HttpSession::Open("test");
    ASSERT_TRUE(session);
    const std::string target = m_dir.string() + "/got.txt";
    // The refused redirect comes first, while the target does not exist yet, so the next line can
    // tell that nothing was written.
    EXPECT_FALSE(session->DownloadFile(Url("/away"), target));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(session->DownloadFile(Url("/moved"), target));
    // The content is that of "/file", not the body of the redirect.
    EXPECT_EQ(FileBytes(target), kNewer);
}

}  // namespace
}  // namespace updatetest

// ---- through the program's main window ---------------------------------------------------------

namespace apptest {
namespace {

// Runs the same check inside the whole program: the main window starts the start-up check and
// passes on the click.
class UpdateShellTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        updatetest::NoProxies();
        std::optional<std::string> cfg = ReadFile("cfg.ini");
        // The update section is added after the settings the base fixture wrote, which the program
        // still needs.
        WriteFile("cfg.ini", cfg.value_or("") + updatetest::UpdateSettings(
                                                    updatetest::TestKey::Get().PublicKey()));
    }
};

TEST_F(UpdateShellTest, TheProgramClosedMidDownloadEndsAndKeepsItsFilesWhole) {
    using namespace updatetest;
    RequestLog log;
    // The servers must run before the program does, since the start-up check begins with it. No
    // signature is served, as the download stalls before one is asked for.
    LoopbackServers servers({{1,
                              {{kProgramVersion, File(kInstalled)},
                               {kUpdaterVersion, File(kNewer)},
                               {kUpdater, Stall(std::string(4096, 'x'))}}}},
                            log);
    ASSERT_TRUE(servers.Listening());
    WriteFile("AutoUpdate.exe", kOldUpdater);
    // The program closes when this function returns, so returning while the server stalls is the
    // close in mid-download.
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        // The quiet start-up check first, then the learner's click.
        dlg.Update().WaitForWorker();
        // Brings up any box of the start-up check before the click, so the two checks don't mix.
        testing_support::Pump();
        dlg.OnButtonUpdate();
        ASSERT_TRUE(servers.Server(1).WaitUntilStalled());
    }));
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{std::string("1 ") + kProgramVersion,
                                                       std::string("1 ") + kUpdaterVersion,
                                                       std::string("1 ") + kUpdater}));
    EXPECT_EQ(ReadFile("AutoUpdate.exe"), kOldUpdater);
    // The folder itself must exist, as is_empty throws on a missing path; the started download
    // made it and its partial file was removed.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "update" / "AutoUpdate"));
    // The equal version at start-up said nothing.
    for (const std::string& box : Boxes()) EXPECT_EQ(box.find("版本"), std::string::npos) << box;
}

TEST_F(UpdateShellTest, TheUpdateButtonOfTheHomePageReportsTheResult) {
    using namespace updatetest;
    RequestLog log;
    LoopbackServers servers(
        {{1, {{kUpdaterVersion, File(kInstalled)}, {kProgramVersion, File(kInstalled)}}}}, log);
    ASSERT_TRUE(servers.Listening());
    ASSERT_TRUE(RunProgram([&](CKorvelDlg& dlg) {
        // A click while the start-up check still runs would start nothing, so that check has to
        // finish first.
        dlg.Update().WaitForWorker();
        dlg.OnButtonUpdate();
        dlg.Update().WaitForWorker();
        testing_support::Pump();
    }));
    // Exactly one box: the start-up check found an equal version and stayed silent, and the click
    // reported it.
    EXPECT_EQ(Boxes(), std::vector<std::string>{kUpToDate});
}

}  // namespace
}  // namespace apptest
