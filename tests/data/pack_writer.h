#pragma once
// A writer of data packs for tests, benchmarks and fuzz seeds. The program
// itself only reads packs; this writer lays them out the way the reader
// expects (member data first, then the file table read backwards from the
// end), with knobs for the damaged trailers the reader must refuse.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testpack {

struct Member {
    std::string name;  // UTF-8; written as GBK
    std::string data;  // file members only
    std::uint8_t flags = 0;
    // A directory (flag bit 7) holds members of its own.
    std::vector<Member> children;
    bool directory = false;
    // A top-level directory whose nested table is the pack's own table: a
    // walk that follows it comes back to it for ever.
    bool loop = false;

    static Member File(std::string name, std::string data) {
        return {std::move(name), std::move(data), 0, {}, false};
    }
    static Member Dir(std::string name, std::vector<Member> children) {
        return {std::move(name), {}, 0x80, std::move(children), true};
    }
    static Member Loop(std::string name) {
        Member m = Dir(std::move(name), {});
        m.loop = true;
        return m;
    }
};

struct Options {
    // Bytes before the first member; the top-level base points past them, so
    // offsets in the table are relative to it.
    std::string leading = "HEAD";
    // Member data written in reverse table order (the table order stays).
    bool reverseData = false;
    // Trailer: the marker bytes and the length written after them (the
    // marker's own length when not given).
    std::string marker = "This is a file list .";
    std::optional<std::uint32_t> markerLength;
    // Count written in the top-level table (the number of members when not given).
    std::optional<std::uint32_t> count;
};

// The bytes of a whole pack.
std::string BuildPack(const std::vector<Member>& members, const Options& options = {});

// Little-endian 32-bit value, for hand-made trailers.
std::string U32(std::uint32_t value);

// A small JPEG picture of one colour (w x h), for members that must decode.
std::string SolidJpeg(int w, int h, std::uint32_t colorref, int quality = 90);

}  // namespace testpack
