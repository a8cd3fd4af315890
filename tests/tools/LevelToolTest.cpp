// combrite-level check and format, run as a level designer runs them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "LevelToolRun.hpp"

namespace {

using combrite::test::Captured;
using combrite::test::LevelToolRun;
using combrite::test::run_level_tool;

// The tool is run on fixture files and on small levels written to the temporary folder, and its
// status and output are checked. check and format get the closest look; the tests on damaged input
// also run other commands, since a level must be accepted or refused alike by each of them. Where
// a level cannot be read, the expected status is 3.
const std::string FIXTURES = std::string(COMBRITE_FIXTURES_DIR) + "/tools/";

TEST(LevelTool, CheckJsonDescribesEachFile) {
    const LevelToolRun r = run_level_tool("check --json " + FIXTURES + "small.combrite " + FIXTURES + "wrong_header.combrite");
    EXPECT_EQ(r.status, 3);  // a file that cannot be read
    std::vector<nlohmann::json> rows;
    std::size_t start = 0;
    for (std::size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1)
        rows.push_back(nlohmann::json::parse(r.out.substr(start, nl - start)));
    // Guards the indexing of rows below.
    ASSERT_EQ(rows.size(), 2u);
    const auto& ok = rows[0];
    EXPECT_EQ(ok["ok"], true);
    EXPECT_TRUE(ok["error"].is_null());
    EXPECT_EQ(ok["title"], "Small");
    EXPECT_EQ(ok["info2"], "Second line");
    // The four blue and three black cells below add up to these seven.
    EXPECT_EQ(ok["cells"], 7);
    EXPECT_EQ(ok["blue"], 4);
    EXPECT_EQ(ok["black"], 3);
    EXPECT_EQ(ok["revealed"], 2);
    EXPECT_EQ(ok["markers"], 3);
    EXPECT_EQ(ok["hints"], (nlohmann::json{{"plain", 2}, {"together", 1}, {"apart", 1}}));
    EXPECT_EQ(rows[1]["ok"], false);
    EXPECT_EQ(rows[1]["error"], "Unsupported level format: 'Not a level' (expected 'Combrite level v1')");
}

TEST(LevelTool, BadBytesInALevelNeverBreakTheJsonNorReachTheTerminalRaw) {
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    const std::string path = testing::TempDir() + "bad\xFF" "bytes.combrite";
    // The lines after the header are title, author and two info lines: a broken byte pair, a
    // terminal escape sequence, a stray FF and 500 letters.
    std::ofstream(path) << "Combrite level v1\nT\xC3(itle\n\x1B]0;owned\x07\nInfo \xFF\n" << std::string(500, 'i')
                        << "\nx.\n";
    const LevelToolRun json = run_level_tool("check --json '" + path + "'");
    EXPECT_EQ(json.status, 0);
    const auto row = nlohmann::json::parse(json.out);
    EXPECT_EQ(row["title"], "T\xEF\xBF\xBD(itle");
    EXPECT_EQ(row["info1"], "Info \xEF\xBF\xBD");
    EXPECT_EQ(row["file"], testing::TempDir() + "bad\xEF\xBF\xBD" "bytes.combrite");

    const LevelToolRun verify = run_level_tool("verify --json '" + path + "'");
    EXPECT_EQ(verify.status, 0) << "a lone black cell is fair: the count of blue cells gives it";
    EXPECT_EQ(nlohmann::json::parse(verify.out)["file"], row["file"]);

    const LevelToolRun text = run_level_tool("check '" + path + "'");
    // The escape byte must not appear itself; the next check wants it spelled out as the four
    // characters \x1B.
    EXPECT_EQ(text.out.find('\x1B'), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\\x1B]0;owned\\x07"), std::string::npos) << text.out;
    // Of the 500 letters 120 are shown, followed by an ellipsis.
    EXPECT_NE(text.out.find(std::string(120, 'i') + "\u2026"), std::string::npos) << "a long line is cut";
}

TEST(LevelTool, ALevelOffTheRowParityIsUnreadableForEveryCommand) {
    const std::string path = testing::TempDir() + "parity.combrite";
    // A slot is two characters wide, so "x.o." puts items at (0, 0) and (1, 0), side by side in
    // one row. The message names the second.
    std::ofstream(path) << "Combrite level v1\nParity\nh6\nd\n\nx.o.\nO+O+\n";
    for (const std::string command : {"check", "verify", "solve", "lessons", "format"}) {
        const LevelToolRun r = run_level_tool(command + " " + path, Captured::STDERR);
        EXPECT_EQ(r.status, 3) << command;
        EXPECT_TRUE(r.out.find(": Level breaks the row parity: the item at (1, 0)") != std::string::npos) << r.out;
    }
    EXPECT_EQ(run_level_tool("render " + path + " -o " + testing::TempDir() + "parity.png").status, 3);
}

TEST(LevelTool, CheckExitsZeroWhenEveryFileReads) {
    const LevelToolRun r = run_level_tool("check " + FIXTURES + "small.combrite");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("1 file, 1 read, 0 failed"), std::string::npos) << r.out;
}

TEST(LevelTool, FormatPrintsTheWrittenForm) {
    const LevelToolRun r = run_level_tool("format " + FIXTURES + "small.combrite");
    ASSERT_EQ(r.status, 0);
    // Adding 1 keeps the newline before the first row. If that row is not found, npos + 1 wraps to
    // 0 and the comparison fails on an empty string.
    EXPECT_EQ(r.out.substr(0, r.out.find("\nX+..o.") + 1), "Combrite level v1\nSmall\nTester\nFirst line\nSecond line\n");
    // The row is padded with dots to 66 characters, which is 33 slots.
    EXPECT_NE(r.out.find("\nX+..o." + std::string(60, '.') + "\n..|n..xc"), std::string::npos) << r.out;
    EXPECT_EQ(run_level_tool("format /nonexistent.combrite").status, 3);
}

TEST(LevelTool, FormatRefusesABoardTooWideToRead) {
    const std::string path = testing::TempDir() + "wide.combrite";
    // 3000 x 3000 slots from a text of a few kilobytes.
    std::ofstream(path) << "Combrite level v1\nW\nA\n\n\nx." << std::string(2999, '\n') << std::string(5998, '.')
                        << "x.\n";
    const LevelToolRun r = run_level_tool("format " + path);
    EXPECT_EQ(r.status, 3);  // the reader refuses it: an input that cannot be read
    EXPECT_TRUE(r.out.empty()) << r.out.size() << " bytes written";
}

}  // namespace
