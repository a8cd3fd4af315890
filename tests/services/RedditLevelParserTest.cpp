// Finding level texts in post bodies: sections, the introduction, indentation, header matching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/RedditLevelParser.hpp"

namespace combrite {
namespace {

using Levels = std::vector<std::string>;

// expected lists the levels in the order they stand in the body; an empty list means that no level
// is found.
struct Case {
    const char* what;
    std::string body;
    Levels expected;
};

TEST(RedditLevelParser, FindsTheLevelTextsOfAPost) {
    // The cases fix two rules that are easy to break. Text before the first *** is an
    // introduction, whose level counts only if no later section has one; it then runs to the end
    // of the body, rules included. And one level of indentation, four spaces or one tab, comes off
    // each line: eight spaces become four, while two spaces stay.
    const std::vector<Case> cases = {
        {"one level in a code block, no rule",
         "Here is my level:\n\n    Combrite level v1\n    T\n    A\n    I1\n    I2\n    x.O.\n",
         {"Combrite level v1\nT\nA\nI1\nI2\nx.O.\n"}},
        {"introduction, then two sections: A then B, the introduction's level ignored",
         "Intro\nCombrite level v1\nIntro level\n***\nCombrite level v1\nA\n***\nCombrite level v1\nB",
         {"Combrite level v1\nA\n", "Combrite level v1\nB"}},
        {"the only level before the first rule: the whole body from the header on",
         "Combrite level v1\nT\n***\nafter the rule",
         {"Combrite level v1\nT\n***\nafter the rule"}},
        {"two headers in one section: one level, the second header an ordinary line",
         "Combrite level v1\nfirst\nCombrite level v1\nsecond",
         {"Combrite level v1\nfirst\nCombrite level v1\nsecond"}},
        {"eight spaces keep four, two spaces keep both, a tab goes",
         "    Combrite level v1\n        eight\n  two\n\ttab\n\t\ttwo tabs",
         {"Combrite level v1\n    eight\n  two\ntab\n\ttwo tabs"}},
        {"blank lines before the header go, blank lines after it stay",
         "\n   \n\t\nCombrite level v1\n\n\nx.\n",
         {"Combrite level v1\n\n\nx.\n"}},
        {"a header with trailing spaces and a carriage return counts, and stays as written",
         "Combrite level v1  \r\nT\r\n",
         {"Combrite level v1  \r\nT\r\n"}},
        {"a header in lower case does not count", "combrite level v1\nT\n", {}},
        {"the rule is found inside a line too", "intro ***Combrite level v1\nA\n", {"Combrite level v1\nA\n"}},
        {"empty sections between rules give nothing", "intro\n******\n***\nCombrite level v1\n", {"Combrite level v1\n"}},
        {"an empty body", "", {}},
        {"text without a header", "Just words.\n***\nMore words.", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedditLevelParser::parse_reddit_post(c.body), c.expected) << c.what;
    }
}

TEST(RedditLevelParser, ASectionWithoutHeaderGivesTheEmptyText) {
    EXPECT_EQ(RedditLevelParser::_extract_level_from_section("no level\nhere"), "");
    // The line before the header is dropped, the header loses its four spaces, and no newline is
    // added where the section had none.
    EXPECT_EQ(RedditLevelParser::_extract_level_from_section("x\n    Combrite level v1"), "Combrite level v1");
}

TEST(RedditLevelParser, ABodyOfManySectionsGivesOneLevelEachAndNoMoreTextThanItHolds) {
    std::string body = "intro";
    // Each round adds 26 characters: the rule, a line break, four spaces and an 18-character
    // header line. The body comes to 5,200,005 characters.
    for (int i = 0; i < 200000; ++i) body += "***\n    Combrite level v1\n";
    const Levels levels = RedditLevelParser::parse_reddit_post(body);
    ASSERT_EQ(levels.size(), 200000u);
    EXPECT_EQ(levels.front(), "Combrite level v1\n");
    std::size_t total = 0;
    for (const std::string& level : levels) total += level.size();
    // The levels add up to 3,600,000 characters, well within the body. Were each level to run on
    // to the end of the body instead of its own section, the total would grow with the square of
    // the number of sections.
    EXPECT_LE(total, body.size());
}

}  // namespace
}  // namespace combrite
