// The reader of the file of writes an end kept, on arbitrary bytes: as they
// come, and with the right sum appended, so that the bytes reach the reading
// of batches, writes and values rather than stopping at the sum. What is
// read must write back to bytes that read the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/kept_writes.h"

namespace {

std::string Summed(std::string body) {
    std::uint64_t sum = 0xcbf29ce484222325ULL;
    for (unsigned char c : body) {
        sum ^= c;
        sum *= 0x100000001b3ULL;
    }
    for (int i = 0; i < 8; ++i) body += static_cast<char>((sum >> (8 * i)) & 0xFF);
    return body;
}

void Check(std::string_view bytes) {
    const kept_writes::Decoded decoded = kept_writes::Decode(bytes);
    if (!decoded.refusal.empty()) {
        if (!decoded.batches.empty()) std::abort();
        return;
    }
    const kept_writes::Encoded again = kept_writes::Encode(decoded.batches, decoded.token);
    if (again.leftOut != 0) std::abort();
    const kept_writes::Decoded twice = kept_writes::Decode(again.bytes);
    if (!twice.refusal.empty() || twice.batches.size() != decoded.batches.size() ||
        twice.token != decoded.token) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    Check(Summed(bytes));
    return 0;
}
