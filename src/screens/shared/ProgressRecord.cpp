// Vault and level progress in the save document.
#include "shared/ProgressRecord.hpp"

#include "base/Log.hpp"
#include "io/Json.hpp"
#include "services/SaveDocument.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

namespace {
// The member as an object to change in place; one of another type is replaced.
nlohmann::json& object_member(nlohmann::json& document, const char* name) {
    // operator[] adds a missing member as null, which the next line turns into an empty object, so
    // callers can insert without checking.
    nlohmann::json& member = document[name];
    if (!member.is_object()) member = nlohmann::json::object();
    return member;
}

// The callback owns its copy of the line, so it stays valid after the caller's string is gone. A
// failed write logs nothing here.
SaveDocument::Done log_on_success(std::string line) {
    return [line = std::move(line)](const FileSystem::WriteResult& result) {
        if (result) Log::info(line);
    };
}
}  // namespace

// Only a level with no entry, or one marked "unplayed", is changed; returning false reports that
// the progress was left alone.
void ProgressRecord::_mark_vault_level_as_skipped(const std::string& level_file) {
    SaveDocument::change(
        [&](nlohmann::json& document) {
            nlohmann::json& progress = object_member(document, "vault_progress");
            auto it = progress.find(level_file);
            if (it != progress.end() && *it != "unplayed") return false;
            progress[level_file] = "skipped";
            return true;
        },
        log_on_success("Vault level marked as skipped: " + level_file));
}

// Vault levels store the string "completed", replacing an earlier "skipped", while other levels
// store true under "level_progress". Both members are fetched first, so both exist as objects
// afterwards even though one gains the entry.
void ProgressRecord::_mark_level_completed(const std::string& level_file) {
    SaveDocument::change(
        [&](nlohmann::json& document) {
            nlohmann::json& levels = object_member(document, "level_progress");
            nlohmann::json& vault = object_member(document, "vault_progress");
            if (is_vault_reference(level_file)) vault[level_file] = "completed";
            else levels[level_file] = true;
            return true;
        },
        log_on_success("Level completed and saved: " + level_file));
}

void ProgressRecord::_mark_daily_completed(const std::string& date, double seconds, int mistakes) {
    SaveDocument::change(
        [&](nlohmann::json& document) {
            nlohmann::json& daily = object_member(document, "daily");
            // An entry of any content counts as done, matching the test in is_daily_completed.
            if (daily.contains(date)) return false;
            daily[date] = {{"time", seconds}, {"mistakes", mistakes}};
            return true;
        },
        log_on_success("Daily level completed and saved: " + date));
}

// Reads the document afresh on each call and changes nothing; a missing "daily" member means not
// completed.
bool ProgressRecord::is_daily_completed(const std::string& date) {
    const nlohmann::json document = SaveDocument::read();
    const nlohmann::json* daily = Json::get_object(document, "daily");
    return daily && daily->is_object() && daily->contains(date);
}

// LevelRecords::add changes the document in memory and says what became of the record. The
// document is written back whatever that answer is, and the caller receives it.
RecordUpdate ProgressRecord::_record_result(const std::string& key, double seconds, int mistakes) {
    nlohmann::json document = SaveDocument::read();
    const RecordUpdate update = LevelRecords::add(document, key, seconds, mistakes);
    SaveDocument::write(document);
    return update;
}

// Both members are set in one change, so the pack position and the panel to return to are saved
// together.
void ProgressRecord::_save_pack_position(int pack_index) {
    SaveDocument::change([pack_index](nlohmann::json& document) {
        document["current_pack_index"] = pack_index;
        document["last_menu_state"] = std::string(MenuState::COMMUNITY);
        return true;
    });
}

}  // namespace combrite
