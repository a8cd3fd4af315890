// Counting and picking vault levels by their saved state.
#include "menu/VaultCatalog.hpp"

#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "io/FileSystem.hpp"
#include "math/Random.hpp"

namespace combrite {

namespace {
// Turns a vault folder and the saved progress into a title, counts per state or one random level.
// Both the counts and the pick go through _level_files, then look up each file's state under the
// key that reference builds. Nothing is kept between calls, and the progress map is only read.
constexpr std::string_view LEVEL_EXTENSION = ".combrite";

std::string resource_folder(const std::string& folder) { return std::string(ResourcePaths::RES_PREFIX) + folder; }

// A level with no member is unplayed.
std::string state_of(const VaultCatalog::Progress& progress, const std::string& reference) {
    auto it = progress.find(reference);
    return it == progress.end() ? "unplayed" : it->second;
}
}  // namespace

std::string VaultCatalog::reference(const std::string& folder, const std::string& file) {
    return resource_folder(folder) + "/" + file;
}

std::string VaultCatalog::_get_stats_title(const std::string& folder) {
    const auto has = [&](const char* part) { return folder.find(part) != std::string::npos; };
    // The order matters: "vault/medium_11_1000" is the small vault although its name holds
    // "medium", so it has to be caught before the next test. "vault/medium_13_1000" falls through
    // to the second line, and a medium folder with neither number gets the plain title.
    if (has("small") || has("medium_11")) return "⬡ SMALL VAULT";
    if (has("medium") && has("medium_13")) return "⬢ MEDIUM VAULT";
    if (has("large")) return "⬢ LARGE VAULT";
    return "⬢ VAULT";
}

std::optional<std::vector<std::string>> VaultCatalog::_level_files(const std::string& folder) {
    const std::string path = resource_folder(folder);
    if (!FileSystem::folder_exists(path)) return std::nullopt;
    std::vector<std::string> files;
    for (const FileSystem::Entry& entry : FileSystem::list_folder(path)) {
        if (!entry.is_folder && entry.name.ends_with(LEVEL_EXTENSION)) files.push_back(entry.name);
    }
    return files;
}

VaultCatalog::Counts VaultCatalog::_get_vault_stats(const std::string& folder, const Progress& progress) {
    const auto files = _level_files(folder);
    // A missing folder is logged and counts as all zeros; a folder that exists without level files
    // gives the same zeros silently.
    if (!files) {
        Log::error("Failed to open vault folder for stats: " + resource_folder(folder));
        return {};
    }
    Counts counts;
    for (const std::string& file : *files) {
        ++counts.total;
        const std::string state = state_of(progress, reference(folder, file));
        if (state == "completed") ++counts.completed;
        else if (state == "skipped") ++counts.skipped;
        else ++counts.unplayed;
    }
    return counts;
}

std::string VaultCatalog::_get_random_vault_level(const std::string& folder, const std::string& state,
                                                  const Progress& progress, Random& random) {
    const auto files = _level_files(folder);
    if (!files) {
        Log::error("Failed to open vault folder: " + resource_folder(folder));
        return {};
    }
    std::vector<std::string> matching;
    for (const std::string& file : *files) {
        std::string ref = reference(folder, file);
        if (state_of(progress, ref) == state) matching.push_back(std::move(ref));
    }
    if (matching.empty()) {
        Log::info("No " + state + " levels found in vault: " + folder);
        return {};
    }
    // Both ends of the range are included, hence the minus one: five matches draw an index from 0
    // to 4. The empty case must have returned before this, as there would be no valid index.
    return matching[static_cast<std::size_t>(random.randi_range(0, static_cast<int>(matching.size()) - 1))];
}

}  // namespace combrite
