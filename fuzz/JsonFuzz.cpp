// JSON text from files and replies: parsing refuses or succeeds without throwing, written text
// reads back as the same value, any string can be written, and member reads never throw.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzCheck.hpp"
#include "io/Json.hpp"

namespace combrite {
namespace {

constexpr double EXACT_LIMIT = 9007199254740992.0;  // 2^53: every whole number below is a double
// The largest int64, 2^63 - 1, has no double of its own, so the range is tested against 2^63,
// which is exact.
constexpr double INT64_LIMIT = 9223372036854775808.0;  // 2^63

// Takes a double and the integer read from it. Between 2^53 and 2^63 in magnitude nothing is
// checked.
void check_integer_of(double number, std::int64_t integer) {
    // NaN has to be tested first: each comparison below is false for it, so it would pass
    // unchecked.
    if (std::isnan(number)) {
        fuzz_check(integer == 0, "NaN reads as 0");
    } else if (number >= INT64_LIMIT) {
        // Positive infinity takes this branch too.
        fuzz_check(integer == std::numeric_limits<std::int64_t>::max(), "large numbers clamp to the maximum");
    } else if (number <= -INT64_LIMIT) {
        // The bound itself belongs here, since -2^63 is exactly the smallest int64.
        fuzz_check(integer == std::numeric_limits<std::int64_t>::min(), "small numbers clamp to the minimum");
    } else if (std::abs(number) < EXACT_LIMIT) {
        // For example, 2.7 must read as 2 and -2.7 as -2.
        fuzz_check(static_cast<double>(integer) == std::trunc(number), "numbers truncate toward zero");
    }
}

void check_member_reads(const nlohmann::json& object) {
    for (const auto& [key, member] : object.items()) {
        const auto number = Json::get_number(object, key);
        const auto integer = Json::get_integer(object, key);
        fuzz_check(number.has_value() == member.is_number(), "get_number reads exactly the numbers");
        fuzz_check(integer.has_value() == member.is_number(), "get_integer reads exactly the numbers");
        // Only members stored as floats go this way. A large whole number may already be rounded
        // in the double from get_number, so the branches below compare integers with integers.
        if (number && member.is_number_float()) check_integer_of(*number, *integer);
        // Unsigned is asked first because is_number_integer() is true for unsigned values as well.
        // For example, 18446744073709551615 must read as 9223372036854775807.
        if (member.is_number_unsigned()) {
            const auto u = member.get<std::uint64_t>();
            const auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            fuzz_check(static_cast<std::uint64_t>(*integer) == std::min(u, max), "unsigned numbers clamp");
        } else if (member.is_number_integer()) {
            fuzz_check(*integer == member.get<std::int64_t>(), "whole numbers read unchanged");
        }
        fuzz_check(Json::get_string(object, key).has_value() == member.is_string(), "get_string reads strings");
        fuzz_check(Json::get_bool(object, key).has_value() == member.is_boolean(), "get_bool reads booleans");
        fuzz_check((Json::get_object(object, key) != nullptr) == member.is_object(), "get_object reads objects");
        fuzz_check((Json::get_array(object, key) != nullptr) == member.is_array(), "get_array reads arrays");
    }
}

void check_parsed(const nlohmann::json& value) {
    const std::string written = Json::stringify(value);
    const auto again = Json::parse(written);
    fuzz_check(again.has_value(), "written text parses");
    fuzz_check(*again == value, "written text reads back as the same value");
    // Comparing the texts is stricter than comparing the values: the library holds 1 and 1.0
    // equal, yet they are written differently.
    fuzz_check(Json::stringify(*again) == written, "writing is stable");
    if (value.is_object()) {
        check_member_reads(value);
    } else {
        // For an array, a string, a number or null, a member read must come back empty instead of
        // throwing.
        fuzz_check(!Json::get_number(value, "a") && !Json::get_object(value, "a"), "only objects have members");
    }
}

}  // namespace
}  // namespace combrite

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace combrite;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // A refusal is a valid outcome and ends this part; only accepted values are checked further.
    if (const auto value = Json::parse(text)) check_parsed(*value);

    // Strings of any bytes are written without throwing; bad UTF-8 is replaced, never lost to an error.
    const auto string_back = Json::parse(Json::stringify(nlohmann::json(std::string(text))));
    // Just the type is checked, not the content, because replaced bytes make the text differ from
    // the input.
    fuzz_check(string_back && string_back->is_string(), "any string is written as a JSON string");

    // Taking the raw bytes as a double reaches NaN and the infinities, which JSON text cannot
    // spell. They are copied because data need not be aligned for a double.
    if (size >= sizeof(double)) {
        double number = 0;
        std::memcpy(&number, data, sizeof number);
        check_integer_of(number, Json::to_integer(number));
    }
    return 0;
}
