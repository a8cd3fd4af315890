// Audio: the echo's impulse response, buses ringing out after their sounds, the sound player's
// rules over the play record, and real playback through SDL_mixer on the dummy driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/AudioPlayer.hpp"
#include "audio/BusMixer.hpp"
#include "audio/EchoEffect.hpp"
#include "audio/NullAudioServer.hpp"
#include "sdl/SdlAudioServer.hpp"

namespace combrite {
namespace {

namespace fs = std::filesystem;

// Checks sound from the arithmetic of single samples up to playback on a device. The echo and the
// bus mixer are fed buffers by hand, so their output can be compared sample by sample. The player
// is then tested against a null server that only records what is played, and again against the SDL
// server with WAV and MP3 files made on the spot. In both, the end of a sound reaches the player's
// finished signal only when CompletedIoSource::deliver_all() runs, so the tests must call it,
// directly or through wait_for.
constexpr int RATE = 44100;
const EchoEffect::Params CELL_CLICKS_ECHO{};  // the defaults are the CellClicks echo

// The sign is dropped, so an inverted copy has the same level. A gain of 0.5 gives about -6.02 dB.
double db_of(double gain) { return 20.0 * std::log10(std::fabs(gain)); }

// Where the signal's magnitude is largest within [from, to) seconds, and that magnitude.
std::pair<double, double> peak_between(const std::vector<float>& mono, double from, double to) {
    // The start must lie inside the signal, since that sample is the first candidate. On a tie the
    // earliest sample wins.
    std::size_t best = static_cast<std::size_t>(from * RATE);
    for (auto i = best; i < static_cast<std::size_t>(to * RATE) && i < mono.size(); ++i) {
        if (std::fabs(mono[i]) > std::fabs(mono[best])) best = i;
    }
    return {static_cast<double>(best) / RATE, mono[best]};
}

TEST(EchoEffectTest, AClickComesBackAt300MsAtMinus6DbAndAt600MsAtMinus20Db) {
    std::vector<float> signal(RATE, 0.0f);  // one second, mono
    signal[0] = 1.0f;
    EchoEffect echo(RATE, 1, CELL_CLICKS_ECHO);
    echo.process(signal.data(), signal.size());

    EXPECT_FLOAT_EQ(signal[0], 1.0f) << "dry signal at full level";
    // The window opens at 0.01 s to leave out the dry click at sample 0, which is louder than its
    // echoes.
    const auto [t1, a1] = peak_between(signal, 0.01, 0.45);
    const auto [t2, a2] = peak_between(signal, 0.45, 0.75);
    EXPECT_NEAR(t1, 0.300, 0.001);
    EXPECT_NEAR(db_of(a1), -6.0, 0.05);
    EXPECT_NEAR(t2, 0.600, 0.001);
    EXPECT_NEAR(db_of(a2), -6.0 - 14.0, 0.05);
    // Nothing but the copies: the rest of the second is silent.
    for (std::size_t i = 1; i < signal.size(); ++i) {
        // The copies are 0.3 s apart: 0.3 * 44100 = 13230, then 26460 and 39690. Each is 14 dB
        // below the one before it, so the third is at -6 - 14 - 14 = -34 dB.
        if (i != 13230 && i != 26460 && i != 39690) {
            ASSERT_EQ(signal[i], 0.0f) << "at sample " << i;
        }
    }
    EXPECT_NEAR(db_of(signal[39690]), -34.0, 0.05);
}

TEST(EchoEffectTest, BlockSizeDoesNotChangeTheResultAndChannelsStaySeparate) {
    // Samples are interleaved, so channel c of frame f is at 2 * f + c, while process() counts
    // frames and not samples.
    std::vector<float> whole(2 * RATE, 0.0f), blocks(2 * RATE, 0.0f);  // stereo, one second
    whole[0] = blocks[0] = 1.0f;    // left click at 0
    whole[1001] = blocks[1001] = 0.5f;  // right click at frame 500
    EchoEffect a(RATE, 2, CELL_CLICKS_ECHO), b(RATE, 2, CELL_CLICKS_ECHO);
    a.process(whole.data(), RATE);
    // 333 doesn't divide 44100, so the last block is only 144 frames, and the first echo falls in
    // the middle of a block. Delay state that was lost or shifted between blocks would show up.
    for (std::size_t frame = 0; frame < RATE; frame += 333) {
        b.process(blocks.data() + 2 * frame, std::min<std::size_t>(333, RATE - frame));
    }
    EXPECT_EQ(whole, blocks);
    EXPECT_NEAR(db_of(whole[2 * 13230]), -6.0, 0.05);
    // The left channel's echo must not leak into the right one at the same frame.
    EXPECT_EQ(whole[2 * 13230 + 1], 0.0f);
    EXPECT_NEAR(whole[2 * (13230 + 500) + 1], 0.5 * std::pow(10.0, -6.0 / 20.0), 1e-6);
}

TEST(BusMixerTest, TheEchoOfABusRingsOutAfterItsSoundHasEnded) {
    BusMixer mixer(RATE, 1);
    mixer.add_bus("CellClicks", CELL_CLICKS_ECHO);
    // A sound of one sample ends within the first block, so everything heard after that comes from
    // the bus.
    auto click = std::make_shared<const std::vector<std::int16_t>>(std::vector<std::int16_t>{16000});
    mixer.start_voice(7, click, "CellClicks", 1.0f);

    std::vector<std::int16_t> out(RATE, 0);
    for (std::size_t frame = 0; frame < out.size(); frame += 512) {
        mixer.mix(out.data() + frame, std::min<std::size_t>(512, out.size() - frame));
        // The voice is reported as finished at once, while the bus must still be mixed for its
        // echoes at 0.3 s and 0.6 s.
        if (frame == 0) {
            EXPECT_FALSE(mixer.is_voice_playing(7));
            EXPECT_EQ(mixer.take_finished(), std::vector<BusMixer::VoiceId>{7});
        }
    }
    EXPECT_EQ(out[0], 16000);
    EXPECT_NEAR(out[13230], 16000 * std::pow(10.0, -6.0 / 20.0), 1.0);
    EXPECT_NEAR(out[26460], 16000 * std::pow(10.0, -20.0 / 20.0), 1.0);
}

TEST(BusMixerTest, MasterSoundsAddToTheOutputWithTheirGainAndClip) {
    BusMixer mixer(RATE, 1);
    auto tone = std::make_shared<const std::vector<std::int16_t>>(std::vector<std::int16_t>{10000, 30000, -30000});
    mixer.start_voice(1, tone, "NoSuchBus", 0.5f);
    mixer.start_voice(2, tone, "Master", 1.0f);
    std::vector<std::int16_t> out{100, 0, 0, 5};
    mixer.mix(out.data(), out.size());
    // The first sample is 100 + 10000 * 0.5 + 10000 = 15100. The next two come to 45000 and -45000
    // and are clipped to the 16-bit range. The fourth lies past the end of the tone and keeps its
    // 5, and the unknown bus was mixed like Master.
    EXPECT_EQ(out, (std::vector<std::int16_t>{15100, 32767, -32768, 5}));
}

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing a file.
        path_ = fs::temp_directory_path() / ("combrite_test_audio_" + std::to_string(::getpid()) + ".wav");
        // The null server loads this although it isn't audio, so these tests need no decoder.
        std::ofstream(path_) << "not really sound";
        AudioServer::set_current(&server_);
        stream_ = server_.load(path_.string());
        server_.add_bus("CellClicks", CELL_CLICKS_ECHO);
    }
    void TearDown() override {
        // Cleared while server_ still exists, as the member is destroyed only after TearDown.
        AudioServer::set_current(nullptr);
        fs::remove(path_);
    }
    fs::path path_;
    NullAudioServer server_;
    std::shared_ptr<AudioStream> stream_;
};

TEST_F(AudioPlayerTest, ANewSoundStopsTheOneStillPlayingAndTheRecordTellsBusAndLevel) {
    AudioPlayer player;
    int finished = 0;
    player.finished.connect([&] { ++finished; });
    player.set_stream(stream_);
    player.set_bus("CellClicks");
    player.set_volume_db(-6.02);
    player.play();
    EXPECT_TRUE(player.is_playing());
    // Changed while the first sound still plays. Its record must keep the bus and level it was
    // started with.
    player.set_bus("Master");
    player.set_volume_db(0.0);
    player.play();
    server_.finish_all();
    // Finished sounds are only announced here, so without this call the count would stay 0.
    CompletedIoSource::deliver_all();
    EXPECT_EQ(finished, 1) << "only the second play ran to its end";
    EXPECT_FALSE(player.is_playing());
    const std::vector<AudioServer::PlayRecord> expected{{path_.string(), "CellClicks", -6.02},
                                                        {path_.string(), "Master", 0.0}};
    EXPECT_EQ(server_.play_record(), expected);
}

TEST_F(AudioPlayerTest, StoppedOrFreedPlayersAnnounceNothingAndUnknownBusesPlayOnMaster) {
    // Declared outside the block because the callbacks hold a reference to it and the sounds are
    // finished after both players are gone.
    int finished = 0;
    {
        AudioPlayer freed;
        freed.finished.connect([&] { ++finished; });
        freed.set_stream(stream_);
        // No such bus was added, so the record below must say Master.
        freed.set_bus("Echoes");
        freed.play();
        AudioPlayer stopped;
        stopped.finished.connect([&] { ++finished; });
        stopped.set_stream(stream_);
        stopped.play();
        stopped.stop();
    }
    server_.finish_all();
    CompletedIoSource::deliver_all();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(server_.play_record().at(0).bus, "Master");
    AudioPlayer empty;
    // Without a stream nothing starts and nothing is recorded, so the record stays at the two
    // plays above.
    empty.play();
    EXPECT_FALSE(empty.is_playing());
    EXPECT_EQ(server_.play_record().size(), 2u);
    EXPECT_EQ(server_.load("/no/such/file.wav"), nullptr);
}

// A mono 16-bit WAV of `seconds` of a quiet tone.
void write_wav(const fs::path& path, double seconds) {
    // For 0.05 s this is 2205 frames, which makes 4410 bytes of data and a RIFF size of 4446.
    const auto frames = static_cast<std::uint32_t>(seconds * RATE);
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes as they lie in memory. WAV is little-endian, so this relies on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus two
    // bytes a frame.
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes per second, bytes
    // per frame and bits per sample.
    u32(16), u16(1), u16(1), u32(RATE), u32(RATE * 2), u16(2), u16(16);
    out << "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(std::lround(2000 * std::sin(i * 0.05))));
}

// Polls every 5 ms and delivers finished sounds on the calling thread, so the callbacks run here
// and need no lock. The condition is tested once more at the end, because the last delivery may
// have met it just as the time ran out.
bool wait_for(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        CompletedIoSource::deliver_all();
    }
    return done();
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("combrite_test_sdl_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        write_wav(dir_ / "click.wav", 0.05);
        AudioServer::set_current(&server_);
    }
    void TearDown() override {
        AudioServer::set_current(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    SdlAudioServer server_;
};

TEST_F(SdlAudioTest, AShortSoundPlaysOnTheEchoBusAndReportsItsEndOnTheMainLoop) {
    ASSERT_TRUE(server_.has_device()) << "the dummy driver should always open";
    EXPECT_FALSE(server_.has_bus("CellClicks"));
    server_.add_bus("CellClicks", CELL_CLICKS_ECHO);
    EXPECT_TRUE(server_.has_bus("CellClicks"));
    AudioPlayer player;
    bool finished = false;
    player.finished.connect([&] { finished = true; });
    player.set_stream(server_.load((dir_ / "click.wav").string()));
    ASSERT_NE(player.stream(), nullptr);
    player.set_bus("CellClicks");
    player.play();
    EXPECT_TRUE(player.is_playing());
    // Four times the length of the click, so it has time to end. Nothing has been delivered yet,
    // so finished must still be false.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(finished) << "announced off the main loop";
    EXPECT_TRUE(wait_for([&] { return finished; }, 2.0));
    EXPECT_FALSE(player.is_playing());
}

TEST_F(SdlAudioTest, MusicStreamsAnMp3AndAnnouncesItsEnd) {
    // The MP3 is made by an outside program, so a machine without it skips the test instead of
    // failing.
    if (std::system("command -v lame >/dev/null 2>&1") != 0) GTEST_SKIP() << "lame is needed to make an MP3";
    write_wav(dir_ / "tune.wav", 0.3);
    const std::string make = "lame --quiet '" + (dir_ / "tune.wav").string() + "' '" + (dir_ / "tune.mp3").string() + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    AudioPlayer music;
    int ends = 0;
    music.finished.connect([&] { ++ends; });
    music.set_stream(server_.load((dir_ / "tune.mp3").string()));
    ASSERT_NE(music.stream(), nullptr);
    // A gain of 0.0001, practically silent, which must not keep the music from running to its end.
    music.set_volume_db(-80.0);
    music.play();
    EXPECT_TRUE(music.is_playing());
    EXPECT_TRUE(wait_for([&] { return ends == 1; }, 3.0));
    // Played again and stopped at once. The short wait and the delivery give a stray end the
    // chance to arrive, and the count must stay at 1.
    music.play();
    music.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    CompletedIoSource::deliver_all();
    EXPECT_EQ(ends, 1) << "a stopped music announced an end";
}

TEST_F(SdlAudioTest, AFileThatIsNoSoundDoesNotLoad) {
    // Unlike the null server, this one has to decode the file, so contents that are no sound fail
    // just as a missing file does.
    std::ofstream(dir_ / "bad.wav") << "garbage";
    EXPECT_EQ(server_.load((dir_ / "bad.wav").string()), nullptr);
    EXPECT_EQ(server_.load((dir_ / "missing.wav").string()), nullptr);
}

}  // namespace
}  // namespace combrite
