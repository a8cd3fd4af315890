// The user's settings (volumes, theme), the fixed configuration (campaign list, save file,
// community board address) and the looping background music. One per program run.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "audio/AudioPlayer.hpp"
#include "services/SaveDocument.hpp"
#include "services/ThemeHolder.hpp"
#include "services/ThemeMode.hpp"

namespace combrite {

class GameSettings {
public:
    static constexpr std::array<std::string_view, 36> CAMPAIGN_LEVELS{
        "tutorial1.combrite",     "simple1.combrite",  "simple2.combrite",      "simple3.combrite",
        "simple4_pre.combrite",   "simple4.combrite",  "simple5.combrite",      "simple6.combrite",
        "simple7_pre.combrite",   "simple7.combrite",  "simple8_pre.combrite",  "simple8.combrite",
        "simple9.combrite",       "simple10_pre.combrite", "simple10.combrite", "simple11.combrite",
        "simple12.combrite",      "dino.combrite",     "minicascade.combrite",  "easy1.combrite",
        "split1.combrite",        "collapse.combrite", "harder1.combrite",      "harder2.combrite",
        "harder3.combrite",       "harder4.combrite",  "harder5.combrite",      "harder6.combrite",
        "jolly.combrite",         "flowerpower.combrite", "split1.combrite",    "hard1.combrite",
        "hard2.combrite",         "hard3.combrite",    "mega1.combrite",        "thanks.combrite"};
    static constexpr std::string_view SAVE_FILE = SaveDocument::PATH;
    static constexpr int POSTS_PER_PAGE = 20;
    static constexpr std::string_view COMMUNITY_SITE = "https://www.reddit.com";
    static constexpr std::string_view COMMUNITY_BOARD_PATH = "/z/uviravedizodud";
    // Replaces COMMUNITY_SITE when set: a mirror, a proxy or a local test server.
    static constexpr const char* COMMUNITY_URL_VARIABLE = "COMBRITE_COMMUNITY_URL";
    static constexpr std::string_view MUSIC_FILE = "res://assets/Celestial Drift.mp3";

    // Start-up: reads the save document, hands the stored theme to `app_theme`, starts the music.
    explicit GameSettings(ThemeHolder& app_theme);
    ~GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // The community board's base address, without a slash at the end.
    const std::string REDDIT_API_URL;
    // The same address computed afresh, for tools that read the board without the game's services.
    static std::string community_address();

    double music_volume = 0.8;
    double sfx_volume = 0.8;
    ThemeMode theme = ThemeMode::LIGHT;
    // Numbers show how many of their blue cells are still hidden; kept for the next level and run.
    bool auto_count = false;
    // The menu's decorative motion stays still (for those whom motion troubles, and batteries).
    bool reduce_motion = false;
    // Plays MUSIC_FILE in a loop while music_volume is above 0; without the file it has no stream.
    std::unique_ptr<AudioPlayer> music_player;

    // Loads MUSIC_FILE if the player has no stream yet, and plays it at the music level. The
    // start-up does it; a browser calls it again once the music has arrived after the first frame.
    void load_music();
    void set_music_volume(double volume);
    void set_sfx_volume(double volume);
    void set_theme(ThemeMode new_theme);
    void set_auto_count(bool on);
    void set_reduce_motion(bool on);
    // While a slider is dragged: the level is heard at once; the setter saves once it ends.
    void preview_music_volume(double volume);
    void preview_sfx_volume(double volume);
    double get_sfx_volume_db() const { return to_db(sfx_volume); }

    // -80 dB for silence, else the level in decibels.
    static double to_db(double volume);

private:
    void _load_settings();
    void _save_settings() const;
    void _apply_music_level();
    void _on_music_finished();

    ThemeHolder& app_theme_;
};

}  // namespace combrite
