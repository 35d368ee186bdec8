/*
 * Walks the pages of an Ogg file held in memory and measures its first Theora stream. The
 * identification header gives the picture size, the frame rate and the granule shift; the last
 * usable granule position on pages with the same serial number then gives the frame count. The
 * byte readers check no bounds, so ReadTheoraClip compares sizes with the file's length before it
 * reads.
 */
#include "ogg_theora.h"

namespace coursetest {

namespace {

// Theora's header numbers are big-endian and Ogg's page fields little-endian, hence separate
// readers. The result holds at most four bytes.
std::uint32_t Be(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint64_t Le64(const std::string& b, std::size_t at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint32_t Le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

std::optional<TheoraClip> ReadTheoraClip(const std::string& bytes) {
    constexpr std::size_t kPageHeader = 27;
    std::optional<std::uint32_t> serial;
    int shift = 0;
    TheoraClip clip;
    std::int64_t lastGranule = -1;
    std::size_t at = 0;
    while (at + kPageHeader <= bytes.size()) {
        if (bytes.compare(at, 4, "OggS") != 0) return std::nullopt;
        const std::uint64_t granule = Le64(bytes, at + 6);
        const std::uint32_t pageSerial = Le32(bytes, at + 14);
        const int segments = static_cast<unsigned char>(bytes[at + 26]);
        if (at + kPageHeader + static_cast<std::size_t>(segments) > bytes.size())
            return std::nullopt;
        // A page's body is as long as its segment table's bytes add up to.
        std::size_t body = 0;
        for (int i = 0; i < segments; ++i)
            body +=
                static_cast<unsigned char>(bytes[at + kPageHeader + static_cast<std::size_t>(i)]);
        const std::size_t data = at + kPageHeader + static_cast<std::size_t>(segments);
        if (data + body > bytes.size()) return std::nullopt;
        // The identification header opens the Theora stream's first page.
        if (!serial && body >= 42 && bytes.compare(data, 7, "\x80theora") == 0) {
            serial = pageSerial;
            clip.width = static_cast<int>(Be(bytes, data + 14, 3));
            clip.height = static_cast<int>(Be(bytes, data + 17, 3));
            clip.rateNumerator = Be(bytes, data + 22, 4);
            clip.rateDenominator = Be(bytes, data + 26, 4);
            const unsigned char b40 = static_cast<unsigned char>(bytes[data + 40]);
            const unsigned char b41 = static_cast<unsigned char>(bytes[data + 41]);
            // The shift's five bits straddle two bytes: 0x00 and 0xC0 give 6.
            shift = ((b40 & 0x03) << 3) | (b41 >> 5);
        } else if (serial && pageSerial == *serial && granule != ~std::uint64_t{0}) {
            // An all-ones granule means that no packet ends on the page, so it must not replace
            // the last real position.
            lastGranule = static_cast<std::int64_t>(granule);
        }
        at = data + body;
    }
    if (!serial || lastGranule < 0) return std::nullopt;
    // Keyframe number in the high bits, frames since it in the low ones; the
    // sum counts frames from 1.
    const std::int64_t mask = (std::int64_t{1} << shift) - 1;
    // With a shift of 6, granule 645 is 10 and 5, so 15 frames.
    clip.frames = (lastGranule >> shift) + (lastGranule & mask);
    return clip;
}

}  // namespace coursetest
