// What a play screen is started on: which level (a file reference or a text), where it was
// opened from, its place in the campaign or in a pack, and the day of a daily level. Every start
// is made by one of the named makers below, so the fields that belong together are set together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace combrite {

struct LevelLaunch {
    static constexpr std::string_view DEFAULT_LEVEL_PATH = "res://levels/minicascade.combrite";
    // Where a bare campaign file name is found.
    static constexpr std::string_view LEVELS_FOLDER = "res://levels/";

    // A bare file name of the shipped levels folder, a shipped-resource path or a file path.
    std::string selected_level_file;
    // The level is given as text: `clipboard_content`, or the system clipboard when that is empty.
    bool load_from_clipboard = false;
    std::string clipboard_content;
    bool came_from_campaign = false;
    // The campaign position the level was started at (from 0), or -1 when not known.
    int campaign_index = -1;
    bool is_level_pack = false;
    int pack_current_index = 0;
    int pack_total_count = 1;
    std::vector<std::string> pack_levels;
    // A level opened on its own (a file given to the program): nothing is recorded, and the way
    // back is the plain one to the menu's main column.
    bool standalone = false;
    // Today's level, given as text: its completion is kept under this date ("YYYY-MM-DD").
    std::string daily_date;
    // A random level, given as text: its records are kept under this code.
    std::string random_code;

    // A campaign level at its position in the list.
    static LevelLaunch campaign(std::string file, int index);
    // A level file: a vault level, the editor's file, or a shipped level by its bare name.
    static LevelLaunch file(std::string reference);
    // A level given as text; an empty text reads the system clipboard as the screen starts.
    static LevelLaunch text(std::string level_text);
    // The level at `index` of a community pack.
    static LevelLaunch pack(std::vector<std::string> levels, int index);
    static LevelLaunch daily(std::string level_text, std::string date);
    static LevelLaunch random(std::string level_text, std::string code);
    // A level file or text the program was given to open on its own.
    static LevelLaunch standalone_file(std::string path);
    static LevelLaunch standalone_text(std::string level_text);

    // The level reference that start-up and restart load.
    std::string level_path() const;
};

}  // namespace combrite
