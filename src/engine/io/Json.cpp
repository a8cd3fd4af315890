// Tolerant JSON reads over nlohmann/json.
#include "io/Json.hpp"

#include <cmath>
#include <limits>

namespace combrite {

namespace {

// Bracket depth outside strings; the parser itself would recurse without limit while printing.
bool nesting_within_limit(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // The 256th open bracket still passes; the 257th is refused.
            if (++depth > Json::MAX_DEPTH) return false;
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take the depth below zero; the parser rejects such text
            // afterwards.
            --depth;
        }
    }
    return true;
}

const nlohmann::json* member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    // Points into the object itself, so it holds only while that member stays in place.
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<nlohmann::json> Json::parse(std::string_view text) {
    // The parser takes a NUL for the end of the text and would drop whatever follows it unseen.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    if (!nesting_within_limit(text)) return std::nullopt;
    // The false turns exceptions off: a syntax error comes back as a discarded value, tested next.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string Json::stringify(const nlohmann::json& value) {
    // The library's default handler would throw on invalid UTF-8; this one writes a replacement
    // character instead.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<double> Json::get_number(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* m = member(object, key);
    if (!m || !m->is_number()) return std::nullopt;
    return m->get<double>();
}

std::int64_t Json::to_integer(double number) {
    constexpr double low = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // The largest int64, 2^63 - 1, has no exact double and rounds up to 2^63. Hence >= below: a
    // number equal to 2^63 must clamp, because casting it would be undefined.
    constexpr double high = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // NaN fails both range comparisons and would otherwise reach the cast.
    if (std::isnan(number)) return 0;
    if (number <= low) return std::numeric_limits<std::int64_t>::min();
    if (number >= high) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::trunc(number));
}

std::optional<std::int64_t> Json::get_integer(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* m = member(object, key);
    if (!m || !m->is_number()) return std::nullopt;
    // Whole numbers skip the double, which is exact only up to 2^53: 9007199254740993 would come
    // back as 9007199254740992.
    if (m->is_number_integer()) {
        // The integer test is true for unsigned values too, and the parser stores non-negative
        // whole numbers as unsigned. Those above the int64 range clamp, so 9223372036854775808
        // reads as 9223372036854775807.
        if (m->is_number_unsigned()) {
            const auto u = m->get<std::uint64_t>();
            constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            return static_cast<std::int64_t>(u > max ? max : u);
        }
        return m->get<std::int64_t>();
    }
    // Numbers written with a fraction or exponent land here: 2.9 gives 2, -2.9 gives -2 and 1e30
    // gives the int64 maximum.
    return to_integer(m->get<double>());
}

std::optional<std::string> Json::get_string(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* m = member(object, key);
    if (!m || !m->is_string()) return std::nullopt;
    return m->get<std::string>();
}

std::optional<bool> Json::get_bool(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* m = member(object, key);
    if (!m || !m->is_boolean()) return std::nullopt;
    return m->get<bool>();
}

const nlohmann::json* Json::get_object(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* m = member(object, key);
    return m && m->is_object() ? m : nullptr;
}

const nlohmann::json* Json::get_array(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* m = member(object, key);
    return m && m->is_array() ? m : nullptr;
}

}  // namespace combrite
