// The update server's version files on arbitrary bytes: read from a file the
// way the update check reads them, and from memory; both must agree.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/update_version.h"

namespace {

std::string g_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/tessaly-fuzz-version-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd < 0) std::abort();
    ::close(fd);
    g_path = pattern;
    std::atexit([] { ::unlink(g_path.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(g_path.c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<int> fromText = app::VersionOfText(bytes);
    const app::VersionFile fromFile = app::ReadVersionFile(g_path);
    const bool valid = fromFile.result == app::VersionFile::Result::Valid;
    if (valid != fromText.has_value() || (valid && fromFile.version != *fromText)) std::abort();
    return 0;
}
