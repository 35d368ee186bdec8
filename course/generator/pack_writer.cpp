#include "pack_writer.h"

#include <cstdint>

#include "data/pack.h"
#include "generation_error.h"
#include "program_folder.h"

namespace course {

namespace {

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct Entry {
    std::uint32_t offset;  // from the base, which is the start of the file
    std::uint32_t size;
    std::string name;  // GBK
};

}  // namespace

std::string BuildPack(const std::vector<PackMember>& members) {
    std::string out;
    std::vector<Entry> entries;
    entries.reserve(members.size());
    for (const PackMember& m : members) {
        std::string name = ToGbk(m.name, "pack member name " + m.name);
        if (name.empty() || name.size() >= PACK_MAX_STRING) {
            throw GenerationError("pack member name '" + m.name + "' is empty or too long");
        }
        entries.push_back({static_cast<std::uint32_t>(out.size()),
                           static_cast<std::uint32_t>(m.data.size()), std::move(name)});
        out += m.data;
    }
    // Read backwards, so entry 0 must lie directly before the base field.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        PutU32(out, it->offset);
        PutU32(out, it->size);
        out += '\0';  // flags: a plain file
        out += it->name;
        PutU32(out, static_cast<std::uint32_t>(it->name.size()));
    }
    PutU32(out, 0);  // base
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    const std::string marker = PACK_FILE_LIST_MARKER;
    out += marker;
    PutU32(out, static_cast<std::uint32_t>(marker.size()));
    return out;
}

}  // namespace course
