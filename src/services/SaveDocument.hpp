// The save document save_data.json in user storage: read whole, merged by a writer, written whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace combrite {

class SaveDocument {
public:
    static constexpr std::string_view PATH = "user://save_data.json";
    // Copies of unreadable documents, the newest first; older ones are dropped past the last.
    static constexpr std::string_view CORRUPT_COPY_PATHS[] = {
        "user://save_data.corrupt.1.json", "user://save_data.corrupt.2.json", "user://save_data.corrupt.3.json"};
    // Settings, progress and a pack of a few dozen level texts take well under 1 MB.
    static constexpr std::size_t MAX_BYTES = 4 * 1024 * 1024;

    // At program start: removes temporary files of killed writes, and logs and copies aside a
    // document that cannot be read, at once rather than at the first write.
    static void check_at_start();
    // The parsed object; an empty object when the file is missing, unreadable, too large, not
    // JSON or not an object. After a failed write it is the document that could not be written,
    // so the next writer merges into it and the unsaved changes are retried.
    static nlohmann::json read();
    // Replaces the file with the compact text of the object. An existing file that is not a JSON
    // object is first copied aside, so a damaged save can still be recovered by hand. False, with
    // an error line giving the reason, when nothing was written.
    static bool write(const nlohmann::json& document);

private:
    static std::string _damage();
    static bool _keep_unreadable_copy();
};

}  // namespace combrite
