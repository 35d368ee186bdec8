#pragma once
// Just enough of Ogg and Theora to tell how long a clip lasts: the frame rate
// from the Theora identification header and the frame count from the
// granule position of the stream's last page.

#include <cstdint>
#include <optional>
#include <string>

namespace coursetest {

struct TheoraClip {
    int width = 0;
    int height = 0;
    std::uint32_t rateNumerator = 0;
    std::uint32_t rateDenominator = 0;
    std::int64_t frames = 0;

    double Seconds() const {
        return rateNumerator == 0 ? 0.0
                                  : static_cast<double>(frames) * rateDenominator / rateNumerator;
    }
};

// nullopt when the bytes are not an Ogg file holding a Theora stream.
std::optional<TheoraClip> ReadTheoraClip(const std::string& bytes);

}  // namespace coursetest
