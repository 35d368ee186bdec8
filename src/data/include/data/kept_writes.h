#pragma once
// The writes an end could not store, kept in a file for the next start: each
// batch whole and in order, each write as the number of its kind
// (record_writes.h) and its typed values. The file holds no statement text,
// so whoever can write the folder can put values into the study records at
// most, never run a statement of their own. A file that is damaged in any way
// is refused whole: nothing of it is stored.
//
// Layout (integers little-endian): "TKW1", the number of batches (u32); per
// batch the number of writes (u32); per write its kind (u16) and number of
// values (u16); per value a type byte (0 NULL, 1 integer as i64, 2 real as
// the 8 bytes of an IEEE double, 3 text, 4 bytes; text and bytes as a u32
// length and the bytes); last, an FNV-1a 64-bit sum of everything before it.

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
Encoded Encode(std::span<const Batch> batches);

struct Decoded {
    std::vector<Batch> batches;  // empty when refused
    std::string refusal;         // why the file was refused; empty when whole
};
Decoded Decode(std::string_view bytes);

}  // namespace kept_writes
