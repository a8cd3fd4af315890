// Log lines on the console: whole, flushed at once, errors also on the error stream, debug
// lines only when asked for.
#include <gtest/gtest.h>

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "base/Log.hpp"

namespace combrite {
namespace {

// Records every piece of text it is handed and every flush.
class RecordingBuffer : public std::streambuf {
public:
    std::vector<std::string> writes;
    int flushes = 0;

protected:
    // The buffer sets up no storage of its own, so text arrives in the pieces it was sent in. A
    // message and its newline sent separately would give two entries and fail the comparison with
    // one whole line.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        writes.emplace_back(text, static_cast<std::size_t>(count));
        return count;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) writes.emplace_back(1, traits_type::to_char_type(c));
        return c;
    }
    int sync() override {
        ++flushes;
        // Zero reports success; -1 would put the stream into a failed state.
        return 0;
    }
};

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        // rdbuf returns the buffer it replaces, which TearDown needs to put back.
        old_out_ = std::cout.rdbuf(&out);
        old_err_ = std::cerr.rdbuf(&err);
    }
    void TearDown() override {
        // The streams outlive the fixture, so they must stop pointing at its buffers before those
        // are destroyed.
        std::cout.rdbuf(old_out_);
        std::cerr.rdbuf(old_err_);
        // The switch is shared by the whole program, so a test that turned it on must not leave it
        // on for the next.
        Log::set_debug_to_console(false);
    }
    RecordingBuffer out, err;

private:
    std::streambuf* old_out_ = nullptr;
    std::streambuf* old_err_ = nullptr;
};

TEST_F(LogTest, EachLineGoesOutWholeAndIsFlushedAtOnce) {
    Log::info("Level completed!");
    EXPECT_EQ(out.writes, (std::vector<std::string>{"Level completed!\n"}));
    EXPECT_EQ(out.flushes, 1);
    Log::error("ERROR: Could not open save file for writing");
    EXPECT_EQ(out.writes.back(), "ERROR: Could not open save file for writing\n");
    EXPECT_EQ(err.writes, (std::vector<std::string>{"ERROR: Could not open save file for writing\n"}));
    // std::cerr flushes after each output by itself, so more than one flush is allowed here.
    EXPECT_GE(err.flushes, 1);
}

TEST_F(LogTest, DebugLinesReachTheConsoleOnlyWhenAskedFor) {
    ASSERT_FALSE(Log::debug_to_console()) << "the tests run without " << Log::LEVEL_VARIABLE;
    Log::debug("Cell clicked: LEFT at (0, 0)");
    EXPECT_TRUE(out.writes.empty());
    Log::set_debug_to_console(true);
    Log::debug("Cell clicked: LEFT at (0, 0)");
    EXPECT_EQ(out.writes, (std::vector<std::string>{"Cell clicked: LEFT at (0, 0)\n"}));
    EXPECT_TRUE(err.writes.empty());
}

}  // namespace
}  // namespace combrite
