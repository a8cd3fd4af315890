// The background music: started at start-up when audible, stopped at zero, looped at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/NullAudioServer.hpp"
#include "base/LogCapture.hpp"
#include "presentation/AppTheme.hpp"
#include "services/GameSettings.hpp"
#include "UserFolder.hpp"

namespace combrite {
namespace {

// Gives each test its own resource folder and a recording audio server, so it decides whether the
// music file exists and can count the starts. The order matters: stored settings, and the file if
// it should be there at start-up, are written before GameSettings is built, because its
// constructor reads both.
class GameSettingsMusicTest : public testing::Test {
protected:
    GameSettingsMusicTest() {
        std::filesystem::create_directories(user.file("res/assets"));
        ResourcePaths::set_resource_root(user.file("res"));
        AudioServer::set_current(&audio);
    }
    // The audio server and the resource root are process-wide. They are put back here, before the
    // members go, so that no later test meets a destroyed server or a folder that is no longer
    // there.
    ~GameSettingsMusicTest() override {
        AudioServer::set_current(nullptr);
        ResourcePaths::set_resource_root(COMBRITE_BIN_DIR);
    }
    // The content is not real music; these tests need a file under the right name. The temporary
    // stream closes at the end of the statement, so the file is complete on return.
    void ship_music() const { std::ofstream(user.file("res/assets/Celestial Drift.mp3")) << "mp3"; }
    std::size_t plays() const { return audio.play_record().size(); }

    UserFolder user;
    NullAudioServer audio;
    AppTheme theme;
};

TEST_F(GameSettingsMusicTest, StartsAtTheStoredLevelInDecibels) {
    ship_music();
    user.write("save_data.json", R"({"music_volume":0.5})");
    GameSettings settings(theme);
    ASSERT_EQ(plays(), 1u);
    EXPECT_EQ(audio.play_record()[0].sound, "res://assets/Celestial Drift.mp3");
    // 20 * log10(0.5) is about -6.0206.
    EXPECT_NEAR(audio.play_record()[0].volume_db, -6.0206, 1e-4);
    EXPECT_TRUE(settings.music_player->is_playing());
}

TEST_F(GameSettingsMusicTest, LegacySwitchOffKeepsTheMusicSilent) {
    ship_music();
    user.write("save_data.json", R"({"music_enabled":false})");
    GameSettings settings(theme);
    // Without a stored volume, the old switch set to off counts as volume 0, and at 0 the player
    // is not started.
    EXPECT_EQ(plays(), 0u);
    EXPECT_FALSE(settings.music_player->is_playing());
}

TEST_F(GameSettingsMusicTest, ZeroStopsAndRaisingRestartsFromTheBeginning) {
    ship_music();
    GameSettings settings(theme);
    // Clamped to 0, which stops the player and sets the floor of -80 dB in place of a logarithm of
    // zero.
    settings.set_music_volume(-0.2);
    EXPECT_FALSE(settings.music_player->is_playing());
    EXPECT_DOUBLE_EQ(settings.music_player->volume_db(), -80.0);
    settings.set_music_volume(0.3);
    EXPECT_TRUE(settings.music_player->is_playing());
    // The first start came from the constructor at the default volume, the second from the raise
    // to 0.3.
    EXPECT_EQ(plays(), 2u);
    settings.set_music_volume(0.6);  // already playing: only the level changes
    EXPECT_EQ(plays(), 2u);
    EXPECT_NEAR(settings.music_player->volume_db(), 20 * std::log10(0.6), 1e-9);
}

TEST_F(GameSettingsMusicTest, LoopsAtItsEndOnlyWhileAudible) {
    ship_music();
    GameSettings settings(theme);
    // Ending the sound and reporting the end are two steps on this server; the loop restarts the
    // music on the report.
    audio.finish_all();
    audio.deliver_completed();
    EXPECT_EQ(plays(), 2u);
    EXPECT_TRUE(settings.music_player->is_playing());

    settings.music_volume = 0.0;  // as loaded from a document, without the setter's stop
    audio.finish_all();
    audio.deliver_completed();
    // The end was reported, but the handler looks at the volume before it restarts, so the count
    // stays at two.
    EXPECT_EQ(plays(), 2u);
}

TEST_F(GameSettingsMusicTest, MissingMusicFileLeavesThePlayerSilentWithoutAMessage) {
    LogCapture log;
    GameSettings settings(theme);
    EXPECT_EQ(settings.music_player->stream(), nullptr);
    EXPECT_FALSE(settings.music_player->is_playing());
    EXPECT_TRUE(log.errors().empty()) << testing::PrintToString(log.errors());
}

// A browser fetches the music after the game's first frame: it starts once it has arrived, at the
// stored level, and only once however often it is announced.
TEST_F(GameSettingsMusicTest, MusicArrivingLaterStartsAtTheStoredLevel) {
    user.write("save_data.json", R"({"music_volume":0.5})");
    GameSettings settings(theme);
    // Nothing to load yet: the call does no harm and can be repeated when the file is there.
    settings.load_music();
    EXPECT_EQ(plays(), 0u);
    ship_music();
    settings.load_music();
    ASSERT_EQ(plays(), 1u);
    EXPECT_TRUE(settings.music_player->is_playing());
    settings.load_music();
    EXPECT_EQ(plays(), 1u);
}

TEST_F(GameSettingsMusicTest, MusicArrivingLaterStaysSilentWhenTurnedDown) {
    user.write("save_data.json", R"({"music_volume":0.0})");
    GameSettings settings(theme);
    ship_music();
    settings.load_music();
    EXPECT_EQ(plays(), 0u);
    // The stream is loaded even though nothing plays, so silence here does not mean that the music
    // is missing.
    EXPECT_NE(settings.music_player->stream(), nullptr);
}

}  // namespace
}  // namespace combrite
