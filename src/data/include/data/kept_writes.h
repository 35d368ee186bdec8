#pragma once
// The writes an end could not store, kept in a file for the next start: each
// batch whole and in order, each write as the number of its kind
// (record_writes.h) and its typed values. The file holds no statement text,
// so whoever can write the folder can put values into the study records at
// most, never run a statement of their own. A file that is damaged in any way
// is refused whole: nothing of it is stored.
//
// Each file carries a number of its own, the token, drawn when it is written.
// Storing its batch k (from 1) sets the study records' file mark to
// MarkOf(token, k) in that batch's transaction, so a start after an end that
// came between a commit and the file's removal knows which batches are stored
// already and stores none of them twice.
//
// Layout (integers little-endian): "TKW2", the token (u32), the number of
// batches (u32); per batch the number of writes (u32); per write its kind
// (u16) and number of values (u16); per value a type byte (0 NULL, 1 integer
// as i64, 2 real as the 8 bytes of an IEEE double, 3 text, 4 bytes; text and
// bytes as a u32 length and the bytes); last, an FNV-1a 64-bit sum of
// everything before it.
// A file of the first layout ("TKW1", no token) is read as having token 0.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"

namespace kept_writes {

using Batch = std::vector<plat::DbWrite>;

struct Encoded {
    std::string bytes;
    // Batches left out because one of their writes is of no known kind.
    int leftOut = 0;
};
// A token drawn at random, from 1 to kLastToken: the marks of a file's
// batches never wrap round to 0, the mark of a file nothing has marked.
inline constexpr std::uint32_t kLastToken = 0x7FFFFFFF;
std::uint32_t NewToken();
Encoded Encode(std::span<const Batch> batches, std::uint32_t token);

struct Decoded {
    std::vector<Batch> batches;  // empty when refused
    std::uint32_t token = 0;     // 0: a file of the first layout, never marked
    std::string refusal;         // why the file was refused; empty when whole
};
Decoded Decode(std::string_view bytes);

// The file mark that says batch `stored` (from 1) of the file with `token` is
// stored; and, from a file's mark, how many of its `count` batches are.
std::int32_t MarkOf(std::uint32_t token, std::size_t stored);
std::size_t StoredOf(std::uint32_t token, std::size_t count, std::int32_t fileMark);

}  // namespace kept_writes
