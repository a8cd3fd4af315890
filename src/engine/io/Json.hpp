// JSON text in and out, and member reads that never throw: a member that is absent or of an
// unexpected type reads as absent. Numbers read as reals whether the text wrote them whole or not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace combrite {

class Json {
public:
    // Nesting deeper than this is refused: such text comes only from a broken or hostile source.
    static constexpr int MAX_DEPTH = 256;

    // The value, or nothing when the text is not valid JSON.
    static std::optional<nlohmann::json> parse(std::string_view text);
    // Compact text without indentation; invalid UTF-8 in strings is replaced, never thrown on.
    static std::string stringify(const nlohmann::json& value);

    // Members of an object; each is absent when `object` is not an object, lacks `key`, or holds
    // another type.
    static std::optional<double> get_number(const nlohmann::json& object, std::string_view key);
    // A number converted to a whole number, truncated toward zero and clamped to the int64 range.
    static std::optional<std::int64_t> get_integer(const nlohmann::json& object, std::string_view key);
    static std::optional<std::string> get_string(const nlohmann::json& object, std::string_view key);
    static std::optional<bool> get_bool(const nlohmann::json& object, std::string_view key);
    // The member itself when it is an object (or an array); nullptr otherwise. Valid while `object` lives.
    static const nlohmann::json* get_object(const nlohmann::json& object, std::string_view key);
    static const nlohmann::json* get_array(const nlohmann::json& object, std::string_view key);

    static std::int64_t to_integer(double number);
};

}  // namespace combrite
