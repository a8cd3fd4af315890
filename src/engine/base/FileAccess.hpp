// Whole-file reads; paths may be "res://", "user://" or ordinary.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace combrite {

class FileAccess {
public:
    enum class ReadError { NONE, CANNOT_OPEN, NOT_A_FILE, TOO_LARGE };
    struct ReadResult {
        std::string text;
        ReadError error = ReadError::NONE;
        std::string system_reason;  // the system's own words when the file cannot be opened
    };

    // Reads only regular files: a folder, a device or a pipe is refused without blocking, and a
    // file past `max_bytes` is refused before its content is held.
    static ReadResult read_file(std::string_view path,
                                std::size_t max_bytes = std::numeric_limits<std::size_t>::max());
    // The file's bytes, or nothing when it cannot be read as above.
    static std::optional<std::string> read_text(std::string_view path);
    // A short English reason for a failed read, for error lines.
    static std::string_view describe(ReadError error);
};

}  // namespace combrite
