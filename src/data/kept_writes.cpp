// The file of writes kept at an end. See kept_writes.h.

#include "data/kept_writes.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>

#include "data/record_writes.h"

namespace kept_writes {

namespace {

// File layout: the four magic bytes, a 4-byte token (absent under the first magic), a 4-byte batch
// count, the batches, then an 8-byte sum over everything before it. A batch is a 4-byte write
// count and its writes; a write is a 2-byte kind number, a 2-byte value count and the values.
constexpr char kMagic[] = "TKW2";
constexpr char kFirstMagic[] = "TKW1";  // no token
constexpr std::size_t kMagicBytes = 4;
constexpr std::size_t kTokenBytes = 4;
constexpr std::size_t kSumBytes = 8;

// These numbers are the tag byte in front of each value in the file, so renumbering one would make
// files already kept read back wrongly.
enum ValueType : std::uint8_t { kNull = 0, kInteger = 1, kReal = 2, kText = 3, kBytes = 4 };

// 64-bit FNV-1a; the product wraps modulo 2^64 by design. The loop variable is unsigned so that
// bytes above 0x7F are not sign-extended before the xor.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        sum ^= c;
        sum *= 0x100000001b3ULL;
    }
    return sum;
}

// Lowest byte first, whatever the machine's own order: 258 in two bytes becomes 02 01. Bits above
// the given width are dropped.
void PutLe(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutValue(std::string& out, const plat::DbValue& value) {
    const auto& raw = value.Raw();
    if (const auto* i = std::get_if<std::int64_t>(&raw)) {
        out += static_cast<char>(kInteger);
        PutLe(out, static_cast<std::uint64_t>(*i), 8);
    } else if (const auto* d = std::get_if<double>(&raw)) {
        out += static_cast<char>(kReal);
        // The bit pattern is stored rather than a decimal text, so the number comes back exactly.
        PutLe(out, std::bit_cast<std::uint64_t>(*d), 8);
    } else if (const auto* s = std::get_if<std::string>(&raw)) {
        out += static_cast<char>(kText);
        PutLe(out, s->size(), 4);
        out += *s;
    } else if (const auto* b = std::get_if<plat::DbBlob>(&raw)) {
        out += static_cast<char>(kBytes);
        PutLe(out, b->bytes.size(), 4);
        out += b->bytes;
    } else {
        out += static_cast<char>(kNull);
    }
}

// Reads the file front to back; every read fails past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    std::optional<std::uint64_t> Le(std::size_t bytes) {
        // m_at never passes the end, so this subtraction cannot wrap, whereas m_at + bytes could
        // for a huge count. A failed read leaves the position where it was.
        if (m_bytes.size() - m_at < bytes) return std::nullopt;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_at + i]))
                 << (8 * i);
        }
        m_at += bytes;
        return v;
    }
    // The view points into the caller's buffer and is valid only as long as that buffer is.
    std::optional<std::string_view> Bytes(std::size_t count) {
        if (m_bytes.size() - m_at < count) return std::nullopt;
        const std::string_view out = m_bytes.substr(m_at, count);
        m_at += count;
        return out;
    }
    std::size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// An empty optional means damage; a stored null comes back as a present, default-made DbValue.
std::optional<plat::DbValue> ReadValue(Reader& in) {
    const auto type = in.Le(1);
    if (!type) return std::nullopt;
    switch (*type) {
        case kNull:
            return plat::DbValue();
        case kInteger:
            if (auto v = in.Le(8)) return plat::DbValue(static_cast<long long>(*v));
            return std::nullopt;
        case kReal:
            if (auto v = in.Le(8)) return plat::DbValue(std::bit_cast<double>(*v));
            return std::nullopt;
        case kText:
        case kBytes: {
            const auto length = in.Le(4);
            if (!length) return std::nullopt;
            const auto bytes = in.Bytes(static_cast<std::size_t>(*length));
            if (!bytes) return std::nullopt;
            if (*type == kText) return plat::DbValue(*bytes);
            return plat::DbValue(plat::DbBlob{std::string(*bytes)});
        }
        default:
            return std::nullopt;
    }
}

Decoded Refused(std::string why) {
    return {{}, 0, std::move(why)};
}

}  // namespace

// Zero is left out of the range because StoredOf takes it to mean that there is no token.
std::uint32_t NewToken() {
    std::random_device entropy;
    std::uniform_int_distribution<std::uint32_t> pick(1, kLastToken);
    return pick(entropy);
}

// Token and progress share one 32-bit number: token 1000 with 3 stored gives 1003.
std::int32_t MarkOf(std::uint32_t token, std::size_t stored) {
    return static_cast<std::int32_t>(token + static_cast<std::uint32_t>(stored));
}

std::size_t StoredOf(std::uint32_t token, std::size_t count, std::int32_t fileMark) {
    if (token == 0) return 0;
    // Unsigned subtraction undoes MarkOf even across a wrap. With token 1000 and count 5, mark
    // 1003 gives 3, while mark 990 wraps to 4294967286, exceeds the count and yields 0, as does a
    // mark belonging to some other token far away.
    const std::uint32_t stored = static_cast<std::uint32_t>(fileMark) - token;
    return stored >= 1 && stored <= count ? stored : 0;
}

// A batch is kept whole or not at all: each is built in its own string and joins the body only
// once every write in it has been recognised. Batches dropped are counted in leftOut.
Encoded Encode(std::span<const Batch> batches, std::uint32_t token) {
    Encoded encoded;
    std::string body;
    std::uint32_t count = 0;
    for (const Batch& batch : batches) {
        std::string part;
        PutLe(part, batch.size(), 4);
        bool known = true;
        for (const plat::DbWrite& write : batch) {
            const auto kind = record_writes::KindBySql(write.sql);
            // Decode refuses the entire file over one unknown kind or wrong value count, so such a
            // write must not get in here.
            if (!kind || kind->values != static_cast<int>(write.values.size())) {
                known = false;
                break;
            }
            PutLe(part, static_cast<std::uint64_t>(kind->id), 2);
            PutLe(part, write.values.size(), 2);
            for (const plat::DbValue& value : write.values) PutValue(part, value);
        }
        if (!known) {
            ++encoded.leftOut;
            continue;
        }
        body += part;
        ++count;
    }
    // The header comes after the loop because the count covers only the batches really written.
    encoded.bytes.assign(kMagic, kMagicBytes);
    PutLe(encoded.bytes, token, kTokenBytes);
    PutLe(encoded.bytes, count, 4);
    encoded.bytes += body;
    // The sum is computed before PutLe appends to the same string, so it covers magic, token,
    // count and body but not itself.
    PutLe(encoded.bytes, Fnv1a(encoded.bytes), 8);
    return encoded;
}

// All or nothing: any mismatch returns Refused with no batches, even when earlier ones were read
// well.
Decoded Decode(std::string_view bytes) {
    const std::string_view magic = bytes.substr(0, kMagicBytes);
    const bool tokened = magic == std::string_view(kMagic, kMagicBytes);
    // The smallest file is 16 bytes: magic, a zero batch count and the sum. A tokened file of that
    // size passes here but runs out at its batch count and is refused at the end.
    if (bytes.size() < kMagicBytes + 4 + kSumBytes ||
        (!tokened && magic != std::string_view(kFirstMagic, kMagicBytes))) {
        return Refused("not a file of kept writes");
    }
    const std::string_view body = bytes.substr(0, bytes.size() - kSumBytes);
    Reader sum(bytes.substr(body.size()));
    if (sum.Le(kSumBytes) != Fnv1a(body)) return Refused("the file is damaged (sum differs)");

    Reader in(body.substr(kMagicBytes));
    Decoded decoded;
    if (tokened) {
        const auto token = in.Le(kTokenBytes);
        if (!token) return Refused("the file's length does not match");
        decoded.token = static_cast<std::uint32_t>(*token);
    }
    const auto batchCount = in.Le(4);
    // A missing batch count skips the loop and is caught by the check after it.
    for (std::uint64_t b = 0; batchCount && b < *batchCount; ++b) {
        const auto writeCount = in.Le(4);
        // Every write takes at least four bytes: a count beyond what is left
        // is damage, not a reason to reserve memory.
        if (!writeCount || *writeCount > in.Left() / 4) return Refused("a batch is cut short");
        Batch batch;
        for (std::uint64_t w = 0; w < *writeCount; ++w) {
            const auto kindId = in.Le(2);
            const auto valueCount = in.Le(2);
            if (!kindId || !valueCount) return Refused("a write is cut short");
            const auto kind = record_writes::KindById(static_cast<int>(*kindId));
            if (!kind) return Refused("a write of an unknown kind");
            if (static_cast<int>(*valueCount) != kind->values) {
                return Refused(std::string("a wrong number of values for ") + kind->name);
            }
            plat::DbWrite write{kind->sql, {}};
            for (std::uint64_t v = 0; v < *valueCount; ++v) {
                auto value = ReadValue(in);
                if (!value) return Refused("a value is damaged or cut short");
                write.values.push_back(std::move(*value));
            }
            batch.push_back(std::move(write));
        }
        decoded.batches.push_back(std::move(batch));
    }
    // The counts must use up the body exactly; bytes left over are refused too.
    if (!batchCount || in.Left() != 0) return Refused("the file's length does not match");
    return decoded;
}

}  // namespace kept_writes
