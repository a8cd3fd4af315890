// The level format document's worked example: the document shows the file as it is, and the file
// is the level the document says it is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <filesystem>
#include <map>

#include "analysis/LevelVerifier.hpp"
#include "analysis/StepSolverRun.hpp"
#include "base/LogCapture.hpp"
#include "base/TextPreview.hpp"
#include "core/Clipboard.hpp"
#include "core/MemoryClipboard.hpp"
#include "LevelFile.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "services/RedditLevelParser.hpp"

namespace combrite {
namespace {

// Compares the level format document with the code it describes: the example level, the two-level
// pack and the table of error lines are read from the docs folder and checked against what the
// loader, verifier and step solver do. Text is cut out of the Markdown by its code fences or
// searched for as a table cell, then compared byte for byte or parsed into a board. A change to a
// message, to the example file or to the document therefore has to be made in both places. The
// error test also swaps the current clipboard for one of its own while it runs.
const std::string DOCS = std::string(COMBRITE_SOURCE_DIR) + "/docs/";

// Binary mode keeps line ends as they are on disk, which the word-for-word comparison needs. A
// file that can't be opened gives the same empty string as an empty file, so callers check for
// that first.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelFormatDocument, ShowsTheExampleFileWordForWord) {
    const std::string example = read(DOCS + "first-look.combrite");
    ASSERT_FALSE(example.empty());
    // The closing fence follows the example directly, so the match needs the file to end in a
    // newline.
    EXPECT_NE(read(DOCS + "level-format.md").find("```\n" + example + "```\n"), std::string::npos);
}

TEST(LevelFormatDocument, TheExampleIsAFairExactLevelTheStepSolverFinishesInTwoSteps) {
    LevelFile level(DOCS + "first-look.combrite");
    ASSERT_TRUE(level.ok()) << level.error;
    EXPECT_EQ(level.record.at("title"), "First Look");
    EXPECT_EQ(level.board.cells.size(), 6u);
    EXPECT_EQ(level.board.columns.size(), 1u);
    const VerifyReport report = LevelVerifier::verify(level.board);
    EXPECT_TRUE(report.fair());
    EXPECT_EQ(report.grade, LevelGrade::EXACT);
    const StepSolverRun::Result run = StepSolverRun::run(level.board);
    EXPECT_TRUE(run.solved);
    EXPECT_EQ(run.steps, 2);
}

// The fenced block after the line that introduces it.
std::string block_after(const std::string& document, const std::string& introduction) {
    const auto intro = document.find(introduction);
    if (intro == std::string::npos) return "";
    const auto open = document.find("```\n", intro);
    // The search starts 4 characters on, past the opening fence and its newline, so the opening
    // fence can't be taken for the closing one.
    const auto close = document.find("\n```\n", open + 4);
    // The + 1 keeps the newline that ends the last line. With the fence at 10 and the text "ab",
    // close is 16 and the length is 16 - 10 - 4 + 1 = 3, giving "ab\n".
    return document.substr(open + 4, close - open - 4 + 1);
}

// Strips spaces and newlines only; tabs and carriage returns stay. Text made of nothing else gives
// an empty string, without calling substr on a position that was not found.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \n");
    const auto last = text.find_last_not_of(" \n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Read by the game's own post reader, the pack example gives the worked example and a second
// level, both fair as the document says.
TEST(LevelFormatDocument, ThePackExampleHoldsTheWorkedExampleAndASecondFairLevel) {
    const std::string body = block_after(read(DOCS + "level-format.md"), "A pack of two levels:");
    ASSERT_FALSE(body.empty());
    const std::vector<std::string> levels = RedditLevelParser::parse_reddit_post(body);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(trimmed(levels[0]), trimmed(read(DOCS + "first-look.combrite")));
    const char* titles[] = {"First Look", "Second Look"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A fresh capture for each level, so an error is charged to the level that caused it.
        LogCapture capture;
        HexGrid board;
        const LevelRecord record = LevelLoader::parse_level(levels[i], board);
        ASSERT_FALSE(record.empty()) << levels[i];
        // GoogleTest evaluates the streamed message only on failure, so front() isn't called on an
        // empty list.
        EXPECT_TRUE(capture.errors().empty()) << capture.errors().front();
        EXPECT_EQ(record.at("title"), titles[i]);
        EXPECT_TRUE(LevelVerifier::verify(board).fair()) << titles[i];
    }
}

// The error lines the document lists, each met by an input that causes it: the document's line,
// with its capitals filled in, is the reader's line word for word.
TEST(LevelFormatDocument, ListsTheReadersErrorLinesAsTheReaderWritesThem) {
    const std::string document = read(DOCS + "level-format.md");
    // Five lines, 24 bytes in all; the board starts right after them. With 70000 dots added the
    // text is 70024 bytes, over the limit of 65536.
    const std::string header = "Combrite level v1\nT\nA\n\n\n";
    const std::string big = header + std::string(70000, '.');
    // The length of 8 is given because the constructor would otherwise stop at the first NUL. The
    // literal is split after \xFE because C is a hex digit and would be read as part of the
    // escape.
    const std::string utf16_first = std::string("\xFF\xFE" "C\0o\0m\0", 8);
    const std::string missing = testing::TempDir() + "no_such_level.combrite";
    const std::string folder = testing::TempDir();
    struct Case {
        std::string line;  // as the document shows it
        // Maps each placeholder to its value. Only the first occurrence is replaced, and a
        // placeholder that isn't in the line makes replace throw.
        std::map<std::string, std::string> filled;
        std::string text;  // read as a pasted text, or
        std::string path;  // read as a file
    };
    // A slot is two characters wide, so 100 dots put the next item at column 50, the first one
    // outside 0 to 49. In the parity case x stands at (0, 0) with an even sum and o at (1, 0) with
    // an odd one. In the last case an o on row 4 separates the blue cells on rows 2 and 6.
    const Case cases[] = {
        {"Invalid level format - the text is empty", {}, " \n\t\n", ""},
        {"Invalid level format - need at least 5 lines, got N", {{"N", "2"}}, "Combrite level v1\nT\n", ""},
        {"Invalid level format - lines end in a bare carriage return; use \\n or \\r\\n line ends", {},
         "Combrite level v1\rT\rA\r\r\rx.\r", ""},
        {"Unsupported level format: 'FIRST LINE' (expected 'Combrite level v1')",
         {{"FIRST LINE", "combrite level v1"}}, "combrite level v1\nT\nA\n\n\nx.\n", ""},
        {"Unsupported level format: the first line holds NUL bytes (a UTF-16 file?): 'FIRST LINE' "
         "(expected 'Combrite level v1')",
         {{"FIRST LINE", TextPreview::of(utf16_first)}}, utf16_first + "\nT\nA\n\n\nx.\n", ""},
        {"Level text too large: N bytes (limit 65536)", {{"N", std::to_string(big.size())}}, big, ""},
        {"Level too large: the item at (X, Y) lies outside the 50 x 50 slots the line markers count",
         {{"(X, Y)", "(50, 0)"}}, header + std::string(100, '.') + "x.\n", ""},
        {"Level breaks the row parity: the item at (X, Y) stands half a row off the item at (A, B); all the cells "
         "and markers of a level use slots where k + r has the same parity",
         {{"(X, Y)", "(1, 0)"}, {"(A, B)", "(0, 0)"}}, header + "x.o.\nO+O+\n", ""},
        {"Could not open file: PATH (REASON)", {{"PATH", missing}, {"REASON", "No such file or directory"}}, "", missing},
        {"Could not read level file: PATH is not a regular file (a level is a regular file of at most 65536 bytes)",
         {{"PATH", folder}}, "", folder},
        {"Clipboard is empty", {}, "", ""},
        {"Contradicting level: the hint of the line marker at (X, Y) is marked together, but its blue cells lie "
         "apart",
         {{"(X, Y)", "(0, 0)"}}, header + "|c\n\nx.\n\no.\n\nx.\n", ""},
    };
    MemoryClipboard clipboard;
    Clipboard::set_current(&clipboard);
    for (const Case& c : cases) {
        EXPECT_NE(document.find("| `" + c.line + "` |"), std::string::npos) << "the document lacks: " << c.line;
        std::string expected = c.line;
        for (const auto& [capitals, value] : c.filled) expected.replace(expected.find(capitals), capitals.size(), value);
        LogCapture capture;
        HexGrid board;
        // A path wins over a text, and a case with neither reads the clipboard, which is still
        // empty because nothing is put in it.
        if (!c.path.empty()) LevelLoader::load_level(c.path, board);
        else if (!c.text.empty()) LevelLoader::parse_level(c.text, board);
        else LevelLoader::load_level_from_clipboard(board);
        ASSERT_FALSE(capture.errors().empty()) << c.line;
        // Only the last error is compared, so earlier lines logged by the same read don't matter.
        EXPECT_EQ(capture.errors().back(), expected);
    }
    // The clipboard is a local variable, so the current pointer must not outlive this test.
    Clipboard::set_current(nullptr);
}

}  // namespace
}  // namespace combrite
