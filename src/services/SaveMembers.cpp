// The tables of bounded and add-only members of the save document.
#include "services/SaveMembers.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "services/LevelPack.hpp"
#include "services/LevelRecords.hpp"

namespace combrite {

namespace {

void bound_pack(nlohmann::json& member) {
    if (!member.is_array()) return;
    std::vector<std::string> texts;
    for (const auto& text : member) {
        if (text.is_string()) texts.push_back(text.get<std::string>());
    }
    const LevelPack::Bounded pack = LevelPack::bounded(texts);
    if (pack.left_out > 0 || texts.size() != member.size()) member = pack.texts;
}

struct BoundedMember {
    std::string_view name;
    void (*bound)(nlohmann::json& member);
};
constexpr BoundedMember BOUNDED_MEMBERS[] = {
    {"current_level_pack", bound_pack},
};

// How far an entry has come; an entry never goes back, so the further one is the newer, and of
// two alike the one on disk stays.
void keep_further(nlohmann::json& mine, const nlohmann::json& theirs) {
    const auto rank = [](const nlohmann::json& entry) {
        if (entry == true || entry == "completed") return 2;
        return entry == "skipped" ? 1 : 0;
    };
    if (rank(mine) <= rank(theirs)) mine = theirs;
}
// The first completion of a date stands: the one on disk was there first.
void keep_theirs(nlohmann::json& mine, const nlohmann::json& theirs) { mine = theirs; }

struct AddOnlyMember {
    std::string_view name;
    // Of an entry both documents hold, what this one keeps.
    void (*keep)(nlohmann::json& mine, const nlohmann::json& theirs);
};
constexpr AddOnlyMember ADD_ONLY_MEMBERS[] = {
    {"level_progress", keep_further},
    {"vault_progress", keep_further},
    {"daily", keep_theirs},
    {LevelRecords::MEMBER, LevelRecords::keep_better},
};

}  // namespace

void SaveMembers::bound(nlohmann::json& document) {
    if (!document.is_object()) return;
    for (const BoundedMember& m : BOUNDED_MEMBERS) {
        if (auto it = document.find(m.name); it != document.end()) m.bound(*it);
    }
}

bool SaveMembers::merge_added(nlohmann::json& document, const nlohmann::json& on_disk) {
    if (!document.is_object() || !on_disk.is_object()) return false;
    bool changed = false;
    for (const AddOnlyMember& m : ADD_ONLY_MEMBERS) {
        const auto theirs = on_disk.find(m.name);
        if (theirs == on_disk.end() || !theirs->is_object()) continue;
        nlohmann::json& ours = document[std::string(m.name)];
        if (ours.is_null()) ours = nlohmann::json::object();
        if (!ours.is_object()) continue;
        for (const auto& [name, entry] : theirs->items()) {
            const auto mine = ours.find(name);
            if (mine == ours.end()) {
                ours[name] = entry;
                changed = true;
            } else if (*mine != entry) {
                const nlohmann::json before = *mine;
                m.keep(*mine, entry);
                changed = changed || *mine != before;
            }
        }
    }
    return changed;
}

}  // namespace combrite
