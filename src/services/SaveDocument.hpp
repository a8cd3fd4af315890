// The save document save_data.json in user storage: read whole, merged by a writer, written whole.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace combrite {

class SaveDocument {
public:
    static constexpr std::string_view PATH = "user://save_data.json";
    // Where an unreadable document's bytes are kept before a writer replaces it.
    static constexpr std::string_view CORRUPT_COPY_PATH = "user://save_data.corrupt.json";

    // The parsed object; an empty object when the file is missing, unreadable, not JSON or not an object.
    static nlohmann::json read();
    // Replaces the file with the compact text of the object. An existing file that is not a JSON
    // object is first copied aside, so a damaged save can still be recovered by hand.
    // False when nothing was written.
    static bool write(const nlohmann::json& document);

private:
    static bool keep_unreadable_copy();
};

}  // namespace combrite
