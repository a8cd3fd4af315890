// The RIFF header and little-endian 16-bit samples.
#include "WavFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace combrite {

namespace {

// Writes the low byte first whatever the machine's own byte order: 0x1234 in two bytes goes out as
// 34, then 12.
void put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool WavFile::write(const std::string& path, const std::vector<float>& samples, int channels) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    // The samples are interleaved, so size() already counts all channels and only the 2 bytes per
    // sample are multiplied in. The sizes in the header are 32-bit, which limits the data to just
    // under 4 GiB.
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The 36 covers what follows this field before the samples: 4 for "WAVE", 8 + 16 for the
    // format chunk and 8 for the data chunk's header.
    put(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, static_cast<std::uint32_t>(channels), 2);
    put(out, RATE, 4);
    // Bytes per second, then bytes per frame: stereo gives 176400 and 4.
    put(out, static_cast<std::uint32_t>(RATE * channels * 2), 4);
    put(out, static_cast<std::uint32_t>(channels * 2), 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data_bytes, 4);
    for (float s : samples) {
        // Clamping comes before scaling so that the result fits 16 bits. Full scale is 32767 on
        // both sides, and 0.5 becomes 16384.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace combrite
