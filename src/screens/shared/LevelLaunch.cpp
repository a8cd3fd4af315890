// The named level starts, and where a level reference is read from.
#include "shared/LevelLaunch.hpp"

#include <utility>

#include "base/ResourcePaths.hpp"

namespace combrite {

// Builds launch descriptions in layers: each maker starts from file() or text() and adds the
// fields of its own kind, leaving the others at their defaults. level_path() then turns the stored
// reference into a loadable path.
LevelLaunch LevelLaunch::campaign(std::string file, int index) {
    LevelLaunch launch = LevelLaunch::file(std::move(file));
    launch.came_from_campaign = true;
    launch.campaign_index = index;
    return launch;
}

LevelLaunch LevelLaunch::file(std::string reference) {
    LevelLaunch launch;
    launch.selected_level_file = std::move(reference);
    return launch;
}

LevelLaunch LevelLaunch::text(std::string level_text) {
    LevelLaunch launch;
    launch.load_from_clipboard = true;
    launch.clipboard_content = std::move(level_text);
    return launch;
}

// `index` counts from 0 and must lie within `levels`, as the access is unchecked; an empty pack
// has no valid index.
LevelLaunch LevelLaunch::pack(std::vector<std::string> levels, int index) {
    // Copies the chosen text, so `levels` is still whole for the move below.
    LevelLaunch launch = text(levels[static_cast<std::size_t>(index)]);
    launch.is_level_pack = true;
    launch.pack_current_index = index;
    // Read before the move, which would leave the count unreliable.
    launch.pack_total_count = static_cast<int>(levels.size());
    launch.pack_levels = std::move(levels);
    return launch;
}

LevelLaunch LevelLaunch::daily(std::string level_text, std::string date) {
    LevelLaunch launch = text(std::move(level_text));
    launch.daily_date = std::move(date);
    return launch;
}

LevelLaunch LevelLaunch::random(std::string level_text, std::string code) {
    LevelLaunch launch = text(std::move(level_text));
    launch.random_code = std::move(code);
    return launch;
}

LevelLaunch LevelLaunch::standalone_file(std::string path) {
    LevelLaunch launch = file(std::move(path));
    launch.standalone = true;
    return launch;
}

LevelLaunch LevelLaunch::standalone_text(std::string level_text) {
    LevelLaunch launch = text(std::move(level_text));
    launch.standalone = true;
    return launch;
}

std::string LevelLaunch::level_path() const {
    if (selected_level_file.empty()) return std::string(DEFAULT_LEVEL_PATH);
    // A shipped-resource path, or a file path the editor was opened on, stands as it is.
    if (ResourcePaths::is_resource_path(selected_level_file) || selected_level_file.starts_with('/')) {
        return selected_level_file;
    }
    return std::string(LEVELS_FOLDER) + selected_level_file;
}

}  // namespace combrite
