#pragma once
// Golden files of the generated pages: the expected bytes, kept with the tests.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace pagetest {

inline std::string Golden(const std::string& name) {
    std::ifstream in(std::string(TESSALY_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// With TESSALY_WRITE_GOLDEN set, a test writes the bytes it produced in place
// of the golden file (for review with the change that altered them).
inline void WriteGoldenIfAsked(const std::string& name, const std::string& bytes) {
    if (!std::getenv("TESSALY_WRITE_GOLDEN")) return;
    std::ofstream(std::string(TESSALY_GOLDEN_DIR) + "/" + name, std::ios::binary) << bytes;
}

}  // namespace pagetest
