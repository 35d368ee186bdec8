/*
 * Gives each data test a private program folder below the system's temporary directory and points
 * the program-wide values at it. SetUp builds the folders, resets the globals, sets the program
 * folder and then creates the application identity; TearDown resets the globals again before it
 * drops the identity and deletes the tree. The file helpers resolve their names against m_dir, so
 * they depend on SetUp having run.
 */
#include "data_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace datatest {

std::string SchemaText() {
    std::ifstream in(TESSALY_SCHEMA_FILE, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void ProgramFolderTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "tessaly-data-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so pattern must be a writable buffer and
    // holds the real folder name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_dir = m_root / "program";
    fs::create_directories(m_dir / "pf_blue");
    fs::create_directories(m_dir / "dat" / "tmdb");
    fs::create_directories(m_dir / "dat" / "common");
    ResetProgramGlobals();
    Globals::SetProgramFolder(m_dir.string());
    m_app = std::make_unique<AppIdentity>();
}

void ProgramFolderTest::TearDown() {
    ResetProgramGlobals();
    m_app.reset();
    std::error_code ec;
    // With the error_code overload a failed deletion neither throws nor fails the test.
    fs::remove_all(m_root, ec);
}

std::string ProgramFolderTest::Native(const std::string& relative) const {
    return (m_dir / relative).string();
}

void ProgramFolderTest::WriteFile(const std::string& relative, const std::string& bytes) const {
    const fs::path path = m_dir / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::optional<std::string> ProgramFolderTest::ReadFile(const std::string& relative) const {
    std::ifstream in(m_dir / relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool ProgramFolderTest::Exists(const std::string& relative) const {
    return fs::exists(m_dir / relative);
}

void ProgramFolderTest::LoadCatalogue(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += plat::Utf8ToGbk(line) + "\n";
    WriteFile("dat/tmdb/0000.dat", text);
    Append(m_reports, Globals::LoadKMFromXML());
}

void ProgramFolderTest::MakeTemplate(const std::string& relative) const {
    const fs::path path = m_dir / relative;
    fs::create_directories(path.parent_path());
    plat::Database db;
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(db.Open(path.string(), plat::Database::OpenMode::Create)) << db.LastError();
    ASSERT_TRUE(db.ExecuteScript(SchemaText())) << db.LastError();
}

}  // namespace datatest
