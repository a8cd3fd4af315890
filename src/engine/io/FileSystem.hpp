// Files by "res://", "user://" or ordinary path: whole-file reads, folder listings, and
// user-storage tests, writes and deletions. Every call opens and closes what it touches.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace combrite {

class FileSystem {
public:
    struct Entry {
        std::string name;
        bool is_folder = false;
        bool operator==(const Entry&) const = default;
    };

    static bool file_exists(std::string_view path);
    static bool folder_exists(std::string_view path);
    static std::optional<std::string> read_text(std::string_view path);
    // The folder's entries sorted by name, without "." and ".."; empty when it cannot be read.
    static std::vector<Entry> list_folder(std::string_view path);
    // Replaces the whole file: the text goes to a temporary file beside it, is flushed to disk,
    // then renamed over the old one, so a crash leaves either the old file or the new one.
    // False when any step fails; the old file is then untouched.
    static bool write_text(std::string_view path, std::string_view text);
    // True when the file is gone afterwards (also when it never existed).
    static bool remove_file(std::string_view path);
    // True when the folder exists and this process may create files in it.
    static bool can_write_in(std::string_view folder);
    // Makes the folder and any missing parents; true when it exists afterwards.
    static bool make_folders(std::string_view folder);
};

}  // namespace combrite
