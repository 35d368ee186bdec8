#pragma once
// A SQLite file damaged inside: garbage over every page but the first (the
// header and the schema), as a failing disk or a stray write leaves one. The
// header's change counter moves on, as after any write, so that a connection
// open on the file reads the pages anew.

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

inline void DamageDatabasePages(const std::string& path) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr std::size_t kPageSizeAt = 16;  // big-endian; 1 stands for 65536
    constexpr std::size_t kChangeCounterLastByte = 27;
    if (bytes.size() <= kChangeCounterLastByte) return;
    std::size_t pageSize = static_cast<unsigned char>(bytes[kPageSizeAt]) << 8 |
                           static_cast<unsigned char>(bytes[kPageSizeAt + 1]);
    if (pageSize == 1) pageSize = 65536;
    for (std::size_t i = pageSize; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0xA5 ^ (i & 0x3F));
    }
    bytes[kChangeCounterLastByte] = static_cast<char>(bytes[kChangeCounterLastByte] + 1);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testing_support
