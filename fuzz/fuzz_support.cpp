#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/globals.h"
#include "platform/files.h"

namespace fuzz {
namespace {

std::string g_folder;
std::unique_ptr<AppIdentity> g_app;

void RemoveFolder() {
    ResetProgramGlobals();
    g_app.reset();
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

}  // namespace

void SetUpProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    g_folder = pattern;
    for (const char* sub : {"pf_blue", "dat/tmdb", "dat/common"}) {
        std::filesystem::create_directories(std::filesystem::path(g_folder) / sub);
    }
    Globals::SetProgramFolder(g_folder);
    g_app = std::make_unique<AppIdentity>();
    std::atexit(RemoveFolder);
}

void WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    // A plain write: the program's own writer makes every file durable
    // (fsync), which would cost more than reading the input does.
    std::ofstream(plat::NativePath(g_strAppDir + "\\" + relative), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
