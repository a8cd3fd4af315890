// Level links read back the way a browser reads them: base64url decoded, then inflated as raw
// deflate (zlib with negative window bits), giving the very text that went in.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <random>
#include <string>

#include "services/LevelLink.hpp"

namespace combrite {
namespace {

// Opened in binary so that the bytes arrive without newline translation. A file that cannot be
// opened reads as the empty text; the size assertion in ALevelFitsALinkThatCanBeSent stops on
// that.
std::string shipped(const std::string& path) {
    std::ifstream in(std::string(COMBRITE_SOURCE_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string from_base64url(std::string_view code) {
    static const std::string DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : code) {
        const auto at = DIGITS.find(c);
        EXPECT_NE(at, std::string::npos) << "not a base64url digit: " << c;
        // Each digit adds six bits, and a byte leaves as soon as eight are there. For "eA", e is
        // 30 and A is 0: after two digits the group is 1920 with 12 bits, so 1920 >> 4 gives 120,
        // the letter x, and the four bits left over are dropped. Older bits may stay in the group,
        // since the 0xFF mask cuts them off.
        group = (group << 6) | static_cast<std::uint32_t>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return out;
}

std::string inflate_raw(const std::string& packed) {
    z_stream z{};
    // Negative window bits mean raw deflate with a 32 KiB window: zlib expects neither its header
    // nor a checksum at the end.
    EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    int status = Z_OK;
    // Z_OK means there may be more to come. Input that stops short makes inflate return
    // Z_BUF_ERROR once it can make no progress, so the loop ends there too and the status check
    // below reports it.
    while (status == Z_OK) {
        char chunk[4096];
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    EXPECT_EQ(status, Z_STREAM_END) << (z.msg ? z.msg : "");
    EXPECT_EQ(z.avail_in, 0u) << "bytes left after the last block";
    inflateEnd(&z);
    return out;
}

std::string text_of(const std::string& link) {
    const auto at = link.find(LevelLink::FRAGMENT_PREFIX);
    EXPECT_NE(at, std::string::npos);
    return inflate_raw(from_base64url(link.substr(at + LevelLink::FRAGMENT_PREFIX.size())));
}

std::string noise(std::size_t size) {
    // The fixed seed gives the same bytes on each call. The case that joins noise(40000) to itself
    // relies on this: its repeat lies 40000 bytes back, further than the 32768 a deflate window
    // reaches.
    std::mt19937 rng(5);
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

TEST(LevelLink, HoldsTheLevelTextWholeAfterThePagesAddress) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a campaign level", shipped("levels/tutorial1.combrite")},
        {"the largest shipped level", shipped("levels/mega1.combrite")},
        {"empty", ""},
        {"one character", "x"},
        {"a long run past the longest back-reference", std::string(70000, '.')},
        {"bytes of every value, nothing repeated", noise(5000)},
        {"text past the window, repeated", noise(40000) + noise(40000)},
        {"accents and emoji", "Combrite level v1\nCafé ☕ – niño\n…\n\n\n"},
    };
    for (const auto& c : cases) {
        // The address already carries a fragment, #old, which the level's fragment has to replace
        // rather than follow.
        const std::string link = LevelLink::make("https://example.test/play/index.html#old", c.text);
        EXPECT_TRUE(link.starts_with("https://example.test/play/index.html#level=")) << c.what;
        // The search starts 7 characters on, just past "#level=", so that prefix's own # and = do
        // not count. What follows must hold no padding, no digit of the plain base64 alphabet and
        // no second #.
        EXPECT_EQ(link.find_first_of("+/=#", link.find("#level=") + 7), std::string::npos) << c.what;
        EXPECT_EQ(text_of(link), c.text) << c.what;
    }
}

TEST(LevelLink, ALevelFitsALinkThatCanBeSent) {
    const std::string text = shipped("levels/mega1.combrite");
    ASSERT_GT(text.size(), 1000u);
    const std::string link = LevelLink::make("https://example.test/", text);
    EXPECT_LT(link.size(), text.size() / 2) << "the repeats in a level's rows are taken back";
}

TEST(LevelLink, IsMadeOnlyWhereTheGameHasAPage) {
    // With no page address set, the one-argument make gives the empty text.
    EXPECT_EQ(LevelLink::make("Combrite level v1\n"), "");
    LevelLink::set_page_address("http://127.0.0.1:8080/");
    const std::string link = LevelLink::make("Combrite level v1\n");
    // The page address outlives a single call, so it is cleared before the checks; otherwise later
    // tests in the same process would find it set.
    LevelLink::set_page_address("");
    EXPECT_TRUE(link.starts_with("http://127.0.0.1:8080/#level=")) << link;
    EXPECT_EQ(text_of(link), "Combrite level v1\n");
}

}  // namespace
}  // namespace combrite
