// The save document save_data.json in user storage: read whole, merged by a writer, written whole.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Signal.hpp"
#include "io/FileSystem.hpp"

namespace combrite {

class SaveWriter;

class SaveDocument {
public:
    static constexpr std::string_view PATH = "user://save_data.json";
    // Places for unreadable documents, the newest first; older ones are dropped past the last.
    static constexpr std::string_view CORRUPT_COPY_PATHS[] = {
        "user://save_data.corrupt.1.json", "user://save_data.corrupt.2.json", "user://save_data.corrupt.3.json"};
    // The most a save may hold, read or written alike. Members with text from outside are bounded
    // (SaveMembers), so a save stays far below it; older versions stored packs unbounded, and what
    // they could write from one community reply still reads.
    static constexpr std::size_t MAX_BYTES = 32 * 1024 * 1024;

    // The outcome of a write, on the main loop: true, or false with the reason.
    using Done = std::function<void(const FileSystem::WriteResult&)>;

    // At program start: removes temporary files of killed writes, reads the document, and logs
    // and moves aside one that cannot be read, at once rather than at the first write.
    static void check_at_start();
    // The newest document of this program: the one last handed to write() (written or not yet),
    // or the file as it is when another program changed it since. An empty object when the file is
    // missing, unreadable, too large, not JSON or not an object.
    static nlohmann::json read();
    // Replaces the file with the compact text of the document, bounded, with the add-only members
    // that another instance wrote meanwhile merged in. While a SaveWriter lives this happens off
    // the main loop, in order, the last document handed over winning; otherwise at once. A file
    // that cannot be read is moved aside first. A failure is logged with its reason; the document
    // is kept and retried by the next write, except one over the bound, which is dropped, the
    // old file staying as it was.
    static void write(nlohmann::json document, Done done = {});
    // The same for a change of a few members: `change` edits the newest document in place, on the
    // caller's thread and at once, without a copy of the whole; it returns false when it changed
    // nothing, and then nothing is written. Members that hold text from outside must come bounded.
    static void change(const std::function<bool(nlohmann::json&)>& change, Done done = {});
    // Deletes the file once every write handed over before is done; true when it is gone.
    static bool erase();
    // Returns once every document handed over is written or has failed.
    static void flush();

    // What the last write that ended said to the player, on the main loop: why the progress was
    // not saved and that the save on disk stays as it was; empty once a write succeeds. Screens
    // show it, since a save that fails says nothing else on screen.
    static const std::string& problem();
    // Announced on the main loop when problem() changes.
    static Signal<>& problem_changed();

private:
    friend class SaveWriter;
    static void _use_writer(SaveWriter* writer);
    static bool _write_next(bool as_worker);
};

}  // namespace combrite
