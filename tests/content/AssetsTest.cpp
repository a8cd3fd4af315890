// The shipped sounds are 44.1 kHz 16-bit WAV files with sound in them; the music is an MP3 of
// two to three minutes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace combrite {
namespace {

// Checks the shipped audio from its raw bytes, without an audio library. The sound test runs once
// for each entry in the table of files and length limits, reads header numbers with le() at fixed
// offsets and then scans the samples from byte 44. The music test only looks at the first bytes
// and the file size. A file that cannot be opened reads as empty, which the size assertions stop
// before any byte is indexed.
std::vector<unsigned char> read_file(const std::string& name) {
    std::ifstream in(std::string(COMBRITE_SOURCE_DIR) + "/assets/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts at the highest byte and shifts down to the lowest: 44 AC 00 00 gives 0xAC44, which is
// 44100. The caller must keep at + bytes within the data, and bytes at most 4.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}

struct Expected {
    const char* file;
    double shortest, longest;  // seconds
};

class SoundFiles : public testing::TestWithParam<Expected> {};

TEST_P(SoundFiles, AreShortPcmAt44100HzWithSoundInThem) {
    const Expected& e = GetParam();
    const std::vector<unsigned char> b = read_file(e.file);
    ASSERT_GT(b.size(), 44u) << e.file;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le(b, 20, 2), 1u);  // PCM
    const std::uint32_t channels = le(b, 22, 2);
    EXPECT_EQ(le(b, 24, 4), 44100u);
    EXPECT_EQ(le(b, 34, 2), 16u);
    const std::uint32_t data = le(b, 40, 4);
    // The data must fill the file exactly after a 44-byte header, so a file with an extra chunk
    // before or after the samples fails here.
    ASSERT_EQ(data + 44, b.size());
    // Two bytes per sample and channel: one second of stereo is 176400 bytes.
    const double seconds = data / (2.0 * channels * 44100);
    EXPECT_GE(seconds, e.shortest);
    EXPECT_LE(seconds, e.longest);
    int loudest = 0;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
        // The cast restores the sign, turning 0xFFFF into -1 instead of 65535.
        const auto s = static_cast<std::int16_t>(le(b, i, 2));
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(loudest, 8000) << e.file;
    // The absolute value is taken as an int, so -32768 becomes 32768 and fails here just as 32767
    // does.
    EXPECT_LT(loudest, 32767) << e.file << " clips";
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFiles,
                         testing::Values(Expected{"sitarE.wav", 0.5, 2}, Expected{"sitarF.wav", 0.5, 2},
                                         Expected{"sitarG.wav", 0.5, 2}, Expected{"sitarCplus.wav", 0.5, 2},
                                         Expected{"sitarBplus.wav", 0.5, 2}, Expected{"sitarchord.wav", 1, 3},
                                         Expected{"sitarcomplete.wav", 1.5, 4}, Expected{"fail.wav", 0.2, 1},
                                         Expected{"error.wav", 0.05, 0.4}));

TEST(Music, IsAnMp3OfTwoToThreeMinutes) {
    const std::vector<unsigned char> b = read_file("Celestial Drift.mp3");
    ASSERT_GT(b.size(), 4u);
    const bool tagged = b[0] == 'I' && b[1] == 'D' && b[2] == '3';
    // An MP3 frame starts with eleven set bits: all of the first byte and the top three of the
    // second.
    const bool frame = b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
    EXPECT_TRUE(tagged || frame);
    // Encoded at a constant 96 kbit/s, so the size tells the length.
    const double seconds = static_cast<double>(b.size()) * 8 / 96000;
    // At 12000 bytes a second, the limits mean 1440000 to 2160000 bytes.
    EXPECT_GE(seconds, 120);
    EXPECT_LE(seconds, 180);
}

}  // namespace
}  // namespace combrite
