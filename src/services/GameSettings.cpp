// Loading and saving the settings, the community address and the music level.
#include "services/GameSettings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/Log.hpp"
#include "io/FileSystem.hpp"
#include "io/Json.hpp"
#include "services/SaveDocument.hpp"

namespace combrite {

namespace {

// The shortest text that reads back as the same number: 0.8 stays "0.8", 1.0 is "1".
std::string number_text(double value) {
    char buffer[32];
    // No terminator is written, so the text is cut at result.ptr. The shortest form of a double
    // takes at most 24 characters, which fits the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double loaded_volume(const nlohmann::json& document, std::string_view volume_key, std::string_view legacy_key,
                     double fallback) {
    // A stored volume wins over the older on/off switch; that switch alone gives 0.8 for on and
    // 0.0 for off.
    if (auto volume = Json::get_number(document, volume_key)) return *volume;
    if (auto enabled = Json::get_bool(document, legacy_key)) return *enabled ? 0.8 : 0.0;
    return fallback;
}

}  // namespace

std::string GameSettings::community_address() {
    const char* override_site = std::getenv(COMMUNITY_URL_VARIABLE);
    // An empty variable counts as unset. Slashes at the end are then taken off because the board
    // path brings its own.
    std::string site = override_site && *override_site ? override_site : std::string(COMMUNITY_SITE);
    while (site.ends_with('/')) site.pop_back();
    return site + std::string(COMMUNITY_BOARD_PATH);
}

GameSettings::GameSettings(ThemeHolder& app_theme) : REDDIT_API_URL(community_address()), app_theme_(app_theme) {
    music_player = std::make_unique<AudioPlayer>("MusicPlayer");
    music_player->finished.connect([this] { _on_music_finished(); });
    SaveDocument::check_at_start();
    // The settings must be loaded before the theme is handed on and the music started, as both use
    // the loaded values. The theme goes straight to the holder, since set_theme would also save.
    _load_settings();
    app_theme_.set_theme(theme);
    load_music();
}

void GameSettings::load_music() {
    // A missing file leaves the player silent until it arrives.
    if (!music_player->stream() && FileSystem::file_exists(MUSIC_FILE)) {
        music_player->set_stream(AudioServer::current().load(MUSIC_FILE));
    }
    _apply_music_level();
}

GameSettings::~GameSettings() = default;

// Full volume gives 0 dB, 0.8 about -1.9 dB and 0.1 gives -20 dB. Zero needs its own case because
// its logarithm is minus infinity.
double GameSettings::to_db(double volume) { return volume <= 0.0 ? -80.0 : 20.0 * std::log10(volume); }

void GameSettings::set_music_volume(double volume) {
    music_volume = std::clamp(volume, 0.0, 1.0);
    _apply_music_level();
    _save_settings();
}

void GameSettings::set_sfx_volume(double volume) {
    // Nothing is updated here; the new level takes effect when get_sfx_volume_db is next asked.
    sfx_volume = std::clamp(volume, 0.0, 1.0);
    _save_settings();
}

void GameSettings::set_auto_count(bool on) {
    auto_count = on;
    _save_settings();
}

void GameSettings::set_reduce_motion(bool on) {
    reduce_motion = on;
    _save_settings();
}

void GameSettings::preview_music_volume(double volume) {
    music_volume = std::clamp(volume, 0.0, 1.0);
    _apply_music_level();
}

void GameSettings::preview_sfx_volume(double volume) { sfx_volume = std::clamp(volume, 0.0, 1.0); }

void GameSettings::set_theme(ThemeMode new_theme) {
    theme = new_theme;
    app_theme_.set_theme(theme);
    _save_settings();
}

// Loaded volumes are used as stored, even outside 0..1, until a setter clamps them.
void GameSettings::_load_settings() {
    const nlohmann::json document = SaveDocument::read();
    music_volume = loaded_volume(document, "music_volume", "music_enabled", music_volume);
    sfx_volume = loaded_volume(document, "sfx_volume", "sfx_enabled", sfx_volume);
    // A stored 0 is dark and any other number light, so ThemeMode::DARK must keep the value 0 that
    // saving writes.
    if (auto stored = Json::get_integer(document, "theme")) theme = *stored == 0 ? ThemeMode::DARK : ThemeMode::LIGHT;
    auto_count = Json::get_bool(document, "auto_count").value_or(auto_count);
    reduce_motion = Json::get_bool(document, "reduce_motion").value_or(reduce_motion);
}

void GameSettings::_save_settings() const {
    // Built before the change and captured by value, so the logged line does not depend on
    // settings altered later.
    const std::string saved = "Settings saved: music=" + number_text(music_volume) + " sfx=" +
                              number_text(sfx_volume) + " theme=" + std::to_string(static_cast<int>(theme));
    SaveDocument::change(
        [this](nlohmann::json& document) {
            // Only these five members are set; the rest of the shared document, such as the
            // "daily" results, is left alone.
            document["music_volume"] = music_volume;
            document["sfx_volume"] = sfx_volume;
            document["theme"] = static_cast<int>(theme);
            document["auto_count"] = auto_count;
            document["reduce_motion"] = reduce_motion;
            return true;
        },
        [saved](const FileSystem::WriteResult& result) {
            if (result) Log::info(saved);
        });
}

void GameSettings::_apply_music_level() {
    music_player->set_volume_db(to_db(music_volume));
    if (music_volume <= 0.0) {
        // Silence stops the track, so raising the volume from 0 starts it again with play. Between
        // two levels above 0 only the loudness changes, and a drag does not restart the music.
        if (music_player->is_playing()) music_player->stop();
    } else if (!music_player->is_playing()) {
        music_player->play();
    }
}

void GameSettings::_on_music_finished() {
    // This restart is what makes the music loop.
    if (music_volume > 0.0) music_player->play();
}

}  // namespace combrite
