// Any bytes as save_data.json: reading gives an object, the settings start from it, a settings
// save keeps every member it does not own (or keeps the unreadable bytes aside), and the saved
// settings are the ones the next start reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "FuzzCheck.hpp"
#include "io/FileSystem.hpp"
#include "io/Json.hpp"
#include "services/GameSettings.hpp"
#include "services/SaveDocument.hpp"
#include "services/SaveMembers.hpp"

namespace combrite {
namespace {

namespace fs = std::filesystem;

constexpr double STORED_SFX = 0.25;

// A fresh folder serving as both user storage and (empty) shipped resources, removed at exit.
class FuzzFolder {
public:
    FuzzFolder() : path_(fs::temp_directory_path() / ("combrite-fuzz-save-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        ResourcePaths::set_user_root(path_);
        ResourcePaths::set_resource_root(path_);
        Log::set_info_to_console(false);
        Log::set_errors_to_console(false);
    }
    ~FuzzFolder() { fs::remove_all(path_); }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    void start_with(std::string_view save_bytes) const {
        for (std::string_view copy : SaveDocument::CORRUPT_COPY_PATHS) FileSystem::remove_file(copy);
        fuzz_check(static_cast<bool>(FileSystem::write_text(SaveDocument::PATH, save_bytes)),
                   "the fuzz folder takes the input");
    }

private:
    fs::path path_;
};

nlohmann::json saved_document() {
    const auto text = FileSystem::read_text(SaveDocument::PATH);
    fuzz_check(text.has_value(), "the settings save leaves a file");
    const auto document = Json::parse(*text);
    fuzz_check(document && document->is_object(), "the settings save writes a JSON object");
    return *document;
}

bool owned_by_settings(const std::string& key) {
    return key == "music_volume" || key == "sfx_volume" || key == "theme" || key == "auto_count";
}

void check_nothing_lost(std::string_view original, const nlohmann::json& saved) {
    const auto before = Json::parse(original);
    if (!before || !before->is_object()) {
        const auto kept = FileSystem::read_text(SaveDocument::CORRUPT_COPY_PATHS[0]);
        fuzz_check(kept && *kept == original, "an unreadable document is kept aside byte for byte");
        fuzz_check(!FileSystem::file_exists(SaveDocument::CORRUPT_COPY_PATHS[1]), "one damage is kept once");
        return;
    }
    fuzz_check(!FileSystem::file_exists(SaveDocument::CORRUPT_COPY_PATHS[0]), "a readable document stays in place");
    nlohmann::json kept = *before;
    SaveMembers::bound(kept);  // text from outside is cut to its bound
    for (const auto& [key, value] : kept.items()) {
        if (owned_by_settings(key)) continue;
        fuzz_check(saved.contains(key) && saved.at(key) == value, "members the settings do not own survive");
    }
}

}  // namespace
// The settings hand the stored theme over at start-up; here nothing draws with it.
struct UnusedTheme : ThemeHolder {
    void set_theme(ThemeMode) override {}
};

}  // namespace combrite

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace combrite;
    static const FuzzFolder folder;
    const std::string_view original(reinterpret_cast<const char*>(data), size);
    folder.start_with(original);

    fuzz_check(SaveDocument::read().is_object(), "reading always gives an object");
    UnusedTheme theme;
    double music_volume = 0;
    ThemeMode stored_theme{};
    {
        GameSettings settings(theme);
        settings.set_sfx_volume(STORED_SFX);
        music_volume = settings.music_volume;
        stored_theme = settings.theme;
    }
    const nlohmann::json saved = saved_document();
    check_nothing_lost(original, saved);

    GameSettings next_start(theme);
    fuzz_check(next_start.music_volume == music_volume, "the saved music level is read at the next start");
    fuzz_check(next_start.sfx_volume == STORED_SFX, "the saved effect level is read at the next start");
    fuzz_check(next_start.theme == stored_theme, "the saved theme is read at the next start");
    return 0;
}
