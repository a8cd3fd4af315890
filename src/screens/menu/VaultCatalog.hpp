// The shipped vault folders as the menu sees them: which files are vault levels, their states
// from the saved progress, the counts per state, the stats title and the random pick by state.
// Every call lists the folder afresh.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>


namespace combrite {

class Random;

class VaultCatalog {
public:
    struct Counts {
        int completed = 0;
        int skipped = 0;
        int unplayed = 0;
        int total = 0;
        bool operator==(const Counts&) const = default;
    };
    using Progress = std::map<std::string, std::string>;

    // "res://" + folder + "/" + file: the key of a vault level in the saved progress.
    static std::string reference(const std::string& folder, const std::string& file);
    static std::string _get_stats_title(const std::string& folder);
    static Counts _get_vault_stats(const std::string& folder, const Progress& progress);
    // A uniformly chosen reference of a level whose state is exactly `state` ("" when none).
    static std::string _get_random_vault_level(const std::string& folder, const std::string& state,
                                               const Progress& progress, Random& random);

private:
    // The level files of the folder, or nothing when it cannot be opened.
    static std::optional<std::vector<std::string>> _level_files(const std::string& folder);
};

}  // namespace combrite
