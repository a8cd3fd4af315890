// What the save does by member, whoever writes it: members holding text from outside are bounded,
// and members the player only ever adds to are merged with what another running instance of the
// program wrote, so neither instance's progress is lost. A new member of either kind is one more
// line in a table in SaveMembers.cpp.
#pragma once

#include <nlohmann/json.hpp>

namespace combrite {

class SaveMembers {
public:
    // Cuts every bounded member of the document to its bound.
    static void bound(nlohmann::json& document);
    // Adds to `document` the entries of its add-only members that `on_disk` holds and it lacks; of
    // an entry both hold, the further one (a completion over a skip, the better record) is kept.
    // True when that changed the document.
    static bool merge_added(nlohmann::json& document, const nlohmann::json& on_disk);
};

}  // namespace combrite
