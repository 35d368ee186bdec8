#include "pack_writer.h"

#include "platform/bitmap.h"
#include "platform/text.h"

namespace testpack {

std::string U32(std::uint32_t value) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return s;
}

namespace {

struct Entry {
    std::uint32_t offset;  // relative to the table's base
    std::uint32_t size;
    std::uint8_t flags;
    std::string name;  // GBK
};

// Entries N-1 .. 0, then base and count: entry 0 lies directly before the base.
std::string Table(const std::vector<Entry>& entries, std::uint32_t base, std::uint32_t count) {
    std::string out;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        out += U32(it->offset);
        out += U32(it->size);
        out += static_cast<char>(it->flags);
        out += it->name;
        out += U32(static_cast<std::uint32_t>(it->name.size()));
    }
    out += U32(base);
    out += U32(count);
    return out;
}

// Appends the members' data to `out` (whose first byte sits at file position
// `at`) and returns their entries relative to `base`.
std::vector<Entry> Lay(const std::vector<Member>& members, std::string& out, std::size_t at,
                       std::uint32_t base, bool reverse) {
    std::vector<Entry> entries(members.size());
    const auto place = [&](std::size_t i) {
        const Member& m = members[i];
        const std::size_t start = at + out.size();
        if (m.directory) {
            // A directory's region: its members' data, then its nested table
            // with its own base at the region's start.
            std::string region;
            const std::vector<Entry> nested =
                Lay(m.children, region, start, static_cast<std::uint32_t>(start), false);
            region += Table(nested, static_cast<std::uint32_t>(start),
                            static_cast<std::uint32_t>(nested.size()));
            out += region;
        } else {
            out += m.data;
        }
        entries[i] = {static_cast<std::uint32_t>(start - base),
                      static_cast<std::uint32_t>(at + out.size() - start), m.flags,
                      plat::Utf8ToGbk(m.name)};
    };
    if (reverse) {
        for (std::size_t i = members.size(); i-- > 0;) place(i);
    } else {
        for (std::size_t i = 0; i < members.size(); ++i) place(i);
    }
    return entries;
}

}  // namespace

std::string BuildPack(const std::vector<Member>& members, const Options& options) {
    std::string out = options.leading;
    const auto base = static_cast<std::uint32_t>(options.leading.size());
    std::string data;
    std::vector<Entry> entries = Lay(members, data, out.size(), base, options.reverseData);
    out += data;
    const std::uint32_t count = options.count.value_or(static_cast<std::uint32_t>(entries.size()));
    // A loop's region is empty and ends where the table's count does.
    const std::size_t tableEnd = out.size() + Table(entries, base, count).size();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].loop)
            entries[i] = {static_cast<std::uint32_t>(tableEnd - base), 0, 0x80, entries[i].name};
    }
    out += Table(entries, base, count);
    out += options.marker;
    out += U32(options.markerLength.value_or(static_cast<std::uint32_t>(options.marker.size())));
    return out;
}

std::string SolidJpeg(int w, int h, std::uint32_t colorref, int quality) {
    HBITMAP bmp = CreateBitmap32(w, h, colorref);
    std::string jpeg = EncodeJpeg(bmp, quality);
    DeleteBitmap(bmp);
    return jpeg;
}

}  // namespace testpack
