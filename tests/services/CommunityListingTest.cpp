// Reading listing replies: the records and their defaults, the paging token, the difficulty
// table, and replies that are malformed, hostile, deeply nested or not UTF-8.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "services/CommunityListing.hpp"

namespace combrite {
namespace {

// Wraps ready-made JSON in a listing. Both arguments are pasted in as they are, so children need
// their own commas and a text token its own quotes: R"("t3_abc")" gives "after":"t3_abc", while
// the default gives a JSON null.
std::string listing(const std::string& children, const std::string& after = "null") {
    return R"({"kind":"Listing","data":{"after":)" + after + R"(,"children":[)" + children + "]}}";
}

// For bodies that must parse. A failure is recorded and an empty page returned, so the caller
// never dereferences an empty optional.
CommunityListing::Page read_ok(const std::string& body) {
    auto page = CommunityListing::read(body);
    EXPECT_TRUE(page.has_value()) << body;
    return page.value_or(CommunityListing::Page{});
}

// Case does not matter and a word counts inside a longer one, so "Hardcore" reads as Hard. The
// pairs have to be tried before the single words, or "Easy-Medium" would stop at Easy. The title
// is used when the flair is absent or names no difficulty, as with "Expert".
TEST(CommunityListing, DifficultyComesFromTheFlairFirstThenFromTheTitle) {
    struct Case {
        std::optional<std::string_view> flair;
        std::string_view title;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Easy-Medium", "", "Easy-Medium"},
        {"medium-HARD", "easy", "Medium-Hard"},
        {"Easy-Hard", "", "Easy-Hard"},
        {"HARD", "My easy one", "Hard"},
        {"Hardcore", "", "Hard"},
        {"very easy", "", "Easy"},
        {"Medium", "hard", "Medium"},
        {std::nullopt, "My easy one", "Easy"},
        {std::nullopt, "A MEDIUM board", "Medium"},
        {std::nullopt, "An orchard", "Hard"},
        {"Expert", "A nice board", ""},
        {"Expert", "An easy board", "Easy"},
        {std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommunityListing::difficulty_of(c.flair, c.title), c.expected)
            << (c.flair ? *c.flair : "(no flair)") << " / " << c.title;
    }
}

TEST(CommunityListing, ARecordTakesItsMembersOrTheirDefaults) {
    // Four posts: all members present, nearly all missing, members of the wrong type, and a count
    // too big for a signed 64-bit number.
    const auto page = read_ok(listing(
        R"({"kind":"t3","data":{"title":"Big","author":"me","ups":12.0,"num_comments":3,"url":"u","selftext":"s","link_flair_text":"Easy-Medium","extra":{"x":[1,2]}}},)"
        R"({"kind":"t3","data":{"ups":-2.7}},)"
        R"({"kind":"t3","data":{"title":5,"author":null,"ups":"12","num_comments":1e30,"link_flair_text":7}},)"
        R"({"kind":"t3","data":{"title":"x","ups":18446744073709551615}})"));
    ASSERT_EQ(page.posts.size(), 4u);
    const LevelData& full = page.posts[0];
    EXPECT_EQ(full.title, "Big");
    EXPECT_EQ(full.author, "me");
    EXPECT_EQ(full.upvotes, 12);
    EXPECT_EQ(full.comments, 3);
    EXPECT_EQ(full.url, "u");
    EXPECT_EQ(full.selftext, "s");
    EXPECT_EQ(full.difficulty, "Easy-Medium");
    const LevelData& bare = page.posts[1];
    // A missing member and one of the wrong type end in the same default, as the third post shows.
    EXPECT_EQ(bare.title, "Untitled");
    EXPECT_EQ(bare.author, "Unknown");
    // The fraction of -2.7 is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(bare.upvotes, -2);
    EXPECT_EQ(bare.comments, 0);
    EXPECT_EQ(bare.url, "");
    EXPECT_EQ(bare.selftext, "");
    EXPECT_EQ(bare.difficulty, "");
    const LevelData& odd = page.posts[2];
    EXPECT_EQ(odd.title, "Untitled");
    EXPECT_EQ(odd.author, "Unknown");
    EXPECT_EQ(odd.upvotes, 0) << "a text is not a number";
    EXPECT_EQ(odd.comments, INT64_MAX);
    EXPECT_EQ(odd.difficulty, "") << "a number is no flair, and the title is the default";
    // 18446744073709551615 is the largest unsigned 64-bit value. It is held at the signed maximum,
    // where a plain cast would turn it into -1.
    EXPECT_EQ(page.posts[3].upvotes, INT64_MAX);
}

TEST(CommunityListing, ThePagingTokenIsReadOnlyFromTheListingShape) {
    struct Case {
        std::string body;
        // No value means the body is not a listing, which takes a data object with a children
        // array. A listing whose token is null, absent or not a text still has a value here, one
        // that holds no token.
        std::optional<std::string> after;
        std::size_t posts;
    };
    const Case cases[] = {
        {listing(R"({"data":{}})", R"("t3_abc")"), "t3_abc", 1},
        {listing("", "null"), "", 0},
        {listing("", "42"), "", 0},
        {R"({"data":{"children":[]}})", "", 0},
        {R"({"data":{"after":"t3_x"}})", std::nullopt, 0},
        {R"({"data":{"after":"t3_x","children":{}}})", std::nullopt, 0},
        {R"({"data":[]})", std::nullopt, 0},
        {R"([{"data":{"children":[{"data":{}}]}}])", std::nullopt, 0},
        {R"("just text")", std::nullopt, 0},
        {R"({"data":{"children":[1,"x",[],{"kind":"t3"},{"data":"no post"},{"data":{}}]}})", "", 1},
    };
    for (const Case& c : cases) {
        const auto page = read_ok(c.body);
        EXPECT_EQ(page.after, c.after) << c.body;
        EXPECT_EQ(page.posts.size(), c.posts) << c.body;
    }
}

// A later member replaces the earlier one whole; the two are not merged. The first data object
// goes with its post "a", the title "d" wins over "b" and "c", and the last post drops out because
// its data ends as null. One post is left.
TEST(CommunityListing, AMemberGivenTwiceCountsAsTheLastOne) {
    const auto page = read_ok(
        R"({"data":{"after":"first","children":[{"data":{"title":"a"}}]},)"
        R"("data":{"children":[{"data":{"title":"b","title":"c"},"data":{"title":"d"}},{"data":{"title":"e"},"data":null}],"after":"second"}})");
    ASSERT_EQ(page.posts.size(), 1u);
    EXPECT_EQ(page.posts[0].title, "d");
    EXPECT_EQ(page.after, "second");
}

TEST(CommunityListing, TextThatIsNotJsonReadsAsNothing) {
    // In turn: nothing, a web page, an unclosed document, text after the end, a raw control
    // character, an escaped lone surrogate and a NUL. The last needs its length of 10 spelled out,
    // since a string built from the bare literal would end at the NUL.
    const std::vector<std::string> bodies = {"", "<html></html>", R"({"data":{"children":[)", R"({"data":{}} trailing)",
                                             "{\"data\":\"\x01\"}", "[\"\\ud800\"]",
                                             std::string("4\0 garbage", 10)};  // text after a NUL is not read
    for (const std::string& body : bodies) {
        EXPECT_FALSE(CommunityListing::read(body).has_value()) << body;
    }
}

// Arrays inside arrays are valid JSON but no listing, so a value here means just that the text was
// parsed. The eight million open brackets must be turned down at the limit, not followed until the
// stack runs out.
TEST(CommunityListing, NestingIsReadUpToTheJsonDepthLimit) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(CommunityListing::read(nested(256)).has_value());
    EXPECT_FALSE(CommunityListing::read(nested(257)).has_value());
    EXPECT_FALSE(CommunityListing::read(std::string(8 * 1024 * 1024, '[')).has_value());
}

TEST(CommunityListing, InvalidUtf8IsReplacedNotRefused) {
    // Each bad byte becomes one U+FFFD: the lone E9 gives one, and the three bytes of an encoded
    // surrogate give three. The author's well-formed accents pass unchanged.
    const auto page = read_ok(listing("{\"data\":{\"title\":\"caf\xE9 \xED\xA0\x80!\",\"author\":\"\xC3\xA9t\xC3\xA9\"}}"));
    ASSERT_EQ(page.posts.size(), 1u);
    EXPECT_EQ(page.posts[0].title, "caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!");
    EXPECT_EQ(page.posts[0].author, "\xC3\xA9t\xC3\xA9");
    // The first four bytes are a valid character and stay. F4 90 80 80 would lie above U+10FFFF,
    // the end of Unicode, so its four bytes give four replacements.
    EXPECT_EQ(CommunityListing::valid_utf8("ok \xF0\x9F\x93\xA6 \xF4\x90\x80\x80"), "ok \xF0\x9F\x93\xA6 \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(CommunityListing, AStopRequestEndsTheReading) {
    // Set before the reading begins, so a body that would otherwise parse gives nothing. The
    // result looks the same as for text that is not JSON; a caller who needs the difference has to
    // look at the flag.
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(CommunityListing::read(listing(R"({"data":{}})"), &stop).has_value());
}

}  // namespace
}  // namespace combrite
