// Vault and level progress in the save document.
#include "shared/ProgressRecord.hpp"

#include "base/Log.hpp"
#include "services/SaveDocument.hpp"

namespace combrite {

namespace {
nlohmann::json object_member(const nlohmann::json& document, const char* name) {
    auto it = document.find(name);
    return it != document.end() && it->is_object() ? *it : nlohmann::json::object();
}

SaveDocument::Done log_on_success(std::string line) {
    return [line = std::move(line)](const FileSystem::WriteResult& result) {
        if (result) Log::info(line);
    };
}
}  // namespace

void ProgressRecord::_mark_vault_level_as_skipped(const std::string& level_file) {
    nlohmann::json document = SaveDocument::read();
    nlohmann::json progress = object_member(document, "vault_progress");
    auto it = progress.find(level_file);
    if (it != progress.end() && *it != "unplayed") return;
    progress[level_file] = "skipped";
    document["vault_progress"] = progress;
    SaveDocument::write(std::move(document), log_on_success("Vault level marked as skipped: " + level_file));
}

void ProgressRecord::_mark_level_completed(const std::string& level_file) {
    nlohmann::json document = SaveDocument::read();
    nlohmann::json levels = object_member(document, "level_progress");
    nlohmann::json vault = object_member(document, "vault_progress");
    if (is_vault_reference(level_file)) vault[level_file] = "completed";
    else levels[level_file] = true;
    document["level_progress"] = levels;
    document["vault_progress"] = vault;
    SaveDocument::write(std::move(document), log_on_success("Level completed and saved: " + level_file));
}

void ProgressRecord::_mark_daily_completed(const std::string& date, double seconds, int mistakes) {
    nlohmann::json document = SaveDocument::read();
    nlohmann::json daily = object_member(document, "daily");
    if (daily.contains(date)) return;
    daily[date] = {{"time", seconds}, {"mistakes", mistakes}};
    document["daily"] = daily;
    SaveDocument::write(std::move(document), log_on_success("Daily level completed and saved: " + date));
}

bool ProgressRecord::is_daily_completed(const std::string& date) {
    return object_member(SaveDocument::read(), "daily").contains(date);
}

void ProgressRecord::_save_pack_position(int pack_index) {
    nlohmann::json document = SaveDocument::read();
    document["current_pack_index"] = pack_index;
    document["last_menu_state"] = "community";
    SaveDocument::write(std::move(document));
}

}  // namespace combrite
