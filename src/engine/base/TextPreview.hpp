// Outside text made safe to echo in a message: control characters and bytes that are not UTF-8
// are escaped, and the text is cut to a short preview, so no input reaches a terminal raw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace combrite {

class TextPreview {
public:
    static constexpr std::size_t DEFAULT_CHARS = 60;

    // At most `max_chars` characters of `text` (escapes count as one), then "…" when cut.
    static std::string of(std::string_view text, std::size_t max_chars = DEFAULT_CHARS);
};

}  // namespace combrite
