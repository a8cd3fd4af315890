// Writes 16-bit PCM WAV files at 44.1 kHz from samples in the range -1 to 1.
#pragma once

#include <string>
#include <vector>

namespace combrite {

class WavFile {
public:
    static constexpr int RATE = 44100;

    // Interleaved samples for `channels` channels; values beyond -1..1 are clipped.
    static bool write(const std::string& path, const std::vector<float>& samples, int channels);
};

}  // namespace combrite
