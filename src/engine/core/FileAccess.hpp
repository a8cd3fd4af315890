// Whole-file reads; paths may be "res://", "user://" or ordinary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace combrite {

class FileAccess {
public:
    // The file's bytes, or nothing when it cannot be opened for reading.
    static std::optional<std::string> read_text(std::string_view path);
};

}  // namespace combrite
