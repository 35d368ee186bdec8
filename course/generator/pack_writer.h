#pragma once
// Writes data packs: the members' bytes one after another, then the file table
// that the program reads backwards from the end of the file (entries N-1 down
// to 0, the base, the count, the marker and the marker's length). The program
// only ever reads packs; this is the course's side of the format.

#include <string>
#include <vector>

namespace course {

struct PackMember {
    std::string name;  // UTF-8; stored as GBK
    std::string data;
};

// The bytes of a pack holding the members in table order (entry 0 first).
// Throws GenerationError for a name the reader would refuse (empty, or 260
// bytes and more in GBK).
std::string BuildPack(const std::vector<PackMember>& members);

}  // namespace course
