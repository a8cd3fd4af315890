// Escaping and cutting outside text for messages.
#include "base/TextPreview.hpp"

#include <cstdint>
#include <cstdio>

namespace combrite {

namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one.
std::size_t sequence_length(std::string_view s, char32_t& code) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    std::size_t n = 0;
    std::uint32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) n = 2, code = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0) n = 3, code = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0) n = 4, code = b0 & 0x07, min = 0x10000;
    else return 0;
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

std::string hex_escape(const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// C0 and C1 controls and DEL steer terminals; the byte-order mark is invisible.
bool needs_escape(char32_t code) {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F) || code == 0xFEFF;
}

std::string escaped(char32_t code) {
    switch (code) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return code < 0x80 ? hex_escape("\\x%02X", code) : hex_escape("\\u%04X", code);
    }
}

}  // namespace

std::string TextPreview::of(std::string_view text, std::size_t max_chars) {
    std::string out;
    std::size_t chars = 0;
    while (!text.empty()) {
        if (chars == max_chars) return out + "\u2026";
        char32_t code = 0;
        const std::size_t n = sequence_length(text, code);
        if (n == 0) out += hex_escape("\\x%02X", static_cast<unsigned char>(text[0]));
        else if (needs_escape(code)) out += escaped(code);
        else out.append(text.substr(0, n));
        text.remove_prefix(n == 0 ? 1 : n);
        ++chars;
    }
    return out;
}

}  // namespace combrite
