// Tolerant JSON reads: numbers as reals, whole numbers converted, wrong types read as absent.
#include <gtest/gtest.h>

#include <string_view>

#include "io/Json.hpp"

namespace combrite {
namespace {

// The bad texts are empty, cut short, lacking a value, a partial literal, and a complete object
// with a brace left over, so a valid beginning is not enough: the whole text must be one value.
TEST(JsonTest, ParseReportsFailureInsteadOfThrowing) {
    for (const char* bad : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1}}"}) {
        EXPECT_FALSE(Json::parse(bad).has_value()) << bad;
    }
    EXPECT_TRUE(Json::parse("[1, {\"a\": null}]").has_value());
}

TEST(JsonTest, ANulByteAnywhereMakesTheTextInvalid) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the literal's full length, nul bytes included; as a plain C string the
    // first text would end at its nul and parse as {"a":1}.
    for (std::string_view bad : {"{\"a\":1}\0garbage"sv, "{\"a\":1}\0"sv, "\0{}"sv, "{\"a\":\"x\0y\"}"sv}) {
        EXPECT_FALSE(Json::parse(bad).has_value()) << bad.size();
    }
}

TEST(JsonTest, RefusesNestingBeyondTheLimitButAcceptsBracketsInsideStrings) {
    // The brackets balance, so depth is the only reason to refuse this text. The string below
    // holds 1000 brackets that are mere characters and must not count as depth.
    EXPECT_FALSE(Json::parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
    EXPECT_TRUE(Json::parse("{\"a\":\"" + std::string(1000, '[') + "\"}").has_value());
}

TEST(JsonTest, NumbersReadAsRealsAndWholeNumbersAreConverted) {
    const auto doc = *Json::parse(R"({"ups": 12.0, "n": 3, "f": 7.9, "neg": -2.5, "big": 1e300, "s": "4"})");
    EXPECT_EQ(Json::get_number(doc, "n"), 3.0);
    EXPECT_EQ(Json::get_number(doc, "f"), 7.9);
    EXPECT_EQ(Json::get_integer(doc, "ups"), 12);
    // Fractions are cut toward zero: 7.9 gives 7 and -2.5 gives -2, not -3. 1e300 does not fit in
    // 64 bits and stops at the largest value.
    EXPECT_EQ(Json::get_integer(doc, "f"), 7);
    EXPECT_EQ(Json::get_integer(doc, "neg"), -2);
    EXPECT_EQ(Json::get_integer(doc, "big"), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(Json::get_integer(doc, "s").has_value());
}

TEST(JsonTest, AMemberOfAnotherTypeOrOnANonObjectReadsAsAbsent) {
    const auto doc = *Json::parse(R"({"level_progress": [1], "theme": "dark", "ok": true, "t": "x"})");
    EXPECT_EQ(Json::get_object(doc, "level_progress"), nullptr);
    EXPECT_NE(Json::get_array(doc, "level_progress"), nullptr);
    EXPECT_FALSE(Json::get_number(doc, "theme").has_value());
    EXPECT_FALSE(Json::get_bool(doc, "theme").has_value());
    EXPECT_FALSE(Json::get_string(doc, "ok").has_value());
    EXPECT_EQ(Json::get_bool(doc, "ok"), true);
    EXPECT_EQ(Json::get_string(doc, "t"), "x");
    EXPECT_FALSE(Json::get_string(doc, "missing").has_value());
    const auto array = *Json::parse("[1,2]");
    // A key is not an index: "0" finds nothing in an array.
    EXPECT_FALSE(Json::get_number(array, "0").has_value());
}

TEST(JsonTest, StringifyIsCompactAndSurvivesInvalidUtf8) {
    nlohmann::json doc = {{"a", 1}, {"b", {true, "x"}}};
    EXPECT_EQ(Json::stringify(doc), R"({"a":1,"b":[true,"x"]})");
    // These bytes never occur in UTF-8, and nlohmann's dump throws on them by default.
    doc["bad"] = std::string("\xff\xfe");
    EXPECT_NO_THROW(Json::stringify(doc));
}

}  // namespace
}  // namespace combrite
