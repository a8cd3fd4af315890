// The play screen's writes to the save document: a vault level opened, a level completed, the
// position in a pack when its next level opens.
// Each reads the document as it is on disk and keeps every member it does not set.
#pragma once

#include <string>
#include <string_view>

#include "services/LevelRecords.hpp"

namespace combrite {

class ProgressRecord {
public:
    static constexpr std::string_view VAULT_FOLDER = "res://vault/";

    static bool is_vault_reference(std::string_view level_file) { return level_file.starts_with(VAULT_FOLDER); }
    // An unplayed vault level becomes "skipped"; a skipped or completed one stays as it is.
    static void _mark_vault_level_as_skipped(const std::string& level_file);
    static void _mark_level_completed(const std::string& level_file);
    // Today's level done: its time and mistakes under its date in "daily". The first completion
    // of a date stands, so a replay cannot better the time players compare.
    static void _mark_daily_completed(const std::string& date, double seconds, int mistakes);
    static bool is_daily_completed(const std::string& date);
    // A level played to the end under its record key: the better of its stored best time and
    // fewest mistakes and this completion is kept.
    static RecordUpdate _record_result(const std::string& key, double seconds, int mistakes);
    // The index of the pack level just completed, and the Community panel for the return.
    static void _save_pack_position(int pack_index);
};

}  // namespace combrite
