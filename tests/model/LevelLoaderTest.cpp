// Reading and writing level texts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "base/LogCapture.hpp"
#include "BoardText.hpp"
#include "core/Clipboard.hpp"
#include "core/MemoryClipboard.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

using test::level_text;

TEST(LevelLoader, FiveLinesMakeAnEmptyLevel) {
    HexGrid g;
    // The smallest level there is: header, title, author and two info lines. The last line needs
    // no newline, and without rows the board is empty but the read still succeeds.
    const auto record = LevelLoader::parse_level("Combrite level v1\nTitle\nMe\nfirst\nsecond", g);
    // A filled record is the sign of success. The test stops here on an empty one, because at()
    // throws for a missing key.
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.at("title"), "Title");
    EXPECT_EQ(record.at("info2"), "second");
    EXPECT_TRUE(g.cells.empty());
}

TEST(LevelLoader, SurroundingBlankLinesAndCrLfReadLikePlainText) {
    const std::string plain = level_text({"x+..O.", "..|c"});
    std::string crlf;
    // Rebuilds the same text with each line feed turned into a carriage return and line feed. All
    // other characters stay as they are.
    for (char c : plain) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {"\n\n  " + plain + "  \n\n", crlf}) {
        HexGrid g;
        const auto record = LevelLoader::parse_level(text, g);
        ASSERT_FALSE(record.empty());
        EXPECT_EQ(record.at("title"), "T");
        EXPECT_EQ(record.at("info2"), "i2");
        ASSERT_EQ(g.cells.size(), 2u);
        ASSERT_NE(g.get_column({1, 1}), nullptr);
        // The "c" ends its row, so a carriage return left on the line, or a row shifted by the
        // leading blank lines, would show up here.
        EXPECT_EQ(g.get_column({1, 1})->hint->_togetherness_state, TogethernessState::CONSECUTIVE);
    }
}

TEST(LevelLoader, RejectsShortTextsAndOtherHeadersLeavingTheBoard) {
    struct Case { std::string text; std::string error; };
    // Blank lines at the end are cut before counting, so the first text has 3 lines and not 6. The
    // header is compared with its case, and the message quotes it without the surrounding spaces.
    const Case cases[] = {
        {"Combrite level v1\nT\nA\n\n\n\n", "Invalid level format - need at least 5 lines, got 3"},
        {"Combrite level v1\nT", "Invalid level format - need at least 5 lines, got 2"},
        {"combrite level v1\nT\nA\nB\nC\n", "Unsupported level format: 'combrite level v1' (expected 'Combrite level v1')"},
        {"  Hexa v2  \nT\nA\nB\nC\nx+", "Unsupported level format: 'Hexa v2' (expected 'Combrite level v1')"},
    };
    for (const Case& c : cases) {
        HexGrid g;
        LevelLoader::parse_level(level_text({"x+"}), g);
        // The capture starts after the board has been filled, so the log below holds only what the
        // refused read reported.
        LogCapture log;
        EXPECT_TRUE(LevelLoader::parse_level(c.text, g).empty());
        EXPECT_EQ(log.errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(g.cells.size(), 1u) << "the board keeps what it had";
    }
}

TEST(LevelLoader, HeaderMayCarryTrailingSpaces) {
    HexGrid g;
    EXPECT_FALSE(LevelLoader::parse_level("Combrite level v1   \nT\nA\nB\nC\nx+", g).empty());
    // The quick test and the reader must agree on the header, or a text could be refused by one
    // and loaded by the other.
    EXPECT_TRUE(LevelLoader::is_valid_level_content("Combrite level v1   \nT\nA\nB\nC"));
}

TEST(LevelLoader, ReadsKindAndValueCharacters) {
    HexGrid g;
    // Capital letters mark a revealed cell. "+" stores show_info 1, while "c" and "n" store 2 with
    // a state. An unknown value character falls back to the default of the kind, which is 0 for a
    // cell and 1 for a marker. The doubled backslash is one character in the level, so the pairs
    // stay aligned.
    LevelLoader::parse_level(level_text({"....X+..o.", "..xc..|n", "x?..|?", "../...\\+..xC"}), g);
    struct Expect { Vec2i at; CellType type; bool revealed; int show_info; };
    const Expect cells[] = {
        {{2, 0}, CellType::FULL, true, 1},   {{4, 0}, CellType::EMPTY, false, 0},
        {{1, 1}, CellType::FULL, false, 2},  {{0, 2}, CellType::FULL, false, 0},
        {{5, 3}, CellType::FULL, false, 0},  // "C" is no value character: the default
    };
    // ".." leaves the slot empty; it does not create a cell of an unknown type.
    EXPECT_EQ(g.get_cell({0, 0}), nullptr);
    for (const Expect& e : cells) {
        const HexCell* c = g.get_cell(e.at);
        ASSERT_NE(c, nullptr) << e.at.x << "," << e.at.y;
        EXPECT_EQ(c->cell_type, e.type);
        EXPECT_EQ(c->revealed, e.revealed);
        EXPECT_EQ(c->show_info, e.show_info);
        // Reading leaves the stored display type at UNKNOWN even for the revealed cell at (2, 0).
        // What a cell shows is asked through get_display_type, which also looks at the revealed
        // flag.
        EXPECT_EQ(c->display_type, DisplayType::UNKNOWN);
    }
    EXPECT_EQ(g.get_cell({1, 1})->hint->_togetherness_state, TogethernessState::CONSECUTIVE);
    struct Marker { Vec2i at; int angle; int show_info; TogethernessState state; };
    const Marker markers[] = {
        {{3, 1}, 0, 2, TogethernessState::NON_CONSECUTIVE},
        {{2, 2}, 0, 1, TogethernessState::UNKNOWN},
        {{1, 3}, 60, 0, TogethernessState::UNKNOWN},
        {{3, 3}, -60, 1, TogethernessState::UNKNOWN},
    };
    for (const Marker& e : markers) {
        const HexColumn* m = g.get_column(e.at);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->angle, e.angle);
        EXPECT_EQ(m->show_info, e.show_info);
        EXPECT_EQ(m->hint != nullptr, e.show_info > 0);
        // The marker at (1, 3) has "." as its value character and so no hint to look into.
        if (m->hint) {
            EXPECT_EQ(m->hint->_togetherness_state, e.state);
        }
    }
    // No cell lies below this marker, since (3, 3) holds another marker. The dashes of the stored
    // state frame a count of 0 as well.
    EXPECT_EQ(g.get_column({3, 1})->get_display_text(), "-0-");
}

TEST(LevelLoader, TogethernessShowsOnceTheCellIsRevealed) {
    HexGrid g;
    LevelLoader::parse_level(level_text({"xc", "..x.", "x."}), g);
    HexCell* c = g.get_cell({0, 0});
    // The text is worked out from the hint alone, so it is ready while the cell is still hidden.
    // The two blue cells are at (1, 1) and (0, 2).
    EXPECT_EQ(c->get_display_text(), "{2}");
    EXPECT_FALSE(c->revealed);
}

TEST(LevelLoader, OddRowsDropTheirLastCharacter) {
    HexGrid g;
    // Splits into "..", "x+" and a lone "x". Half a pair names no slot, so it must not become a
    // cell at (2, 0).
    LevelLoader::parse_level(level_text({"..x+x"}), g);
    EXPECT_EQ(g.cells.size(), 1u);
    EXPECT_NE(g.get_cell({1, 0}), nullptr);
}

TEST(LevelLoader, MarkersCountCellsOfLaterRows) {
    HexGrid g;
    LevelLoader::parse_level(level_text({"|+", "", "x.", "", "o."}), g);
    // The marker is read before the rows below it, so its list has to be brought up to date after
    // the cells arrive. Both cells are members, and the value counts the blue one.
    EXPECT_EQ(g.get_column({0, 0})->members.size(), 2u);
    EXPECT_EQ(g.get_column({0, 0})->get_value(), 1);
}

TEST(LevelLoader, MissingFileAndEmptyClipboardLeaveTheBoard) {
    HexGrid g;
    LevelLoader::parse_level(level_text({"x+"}), g);
    LogCapture log;
    EXPECT_TRUE(LevelLoader::load_level("/nonexistent/level.combrite", g).empty());
    EXPECT_TRUE(log.contains("Could not open file: /nonexistent/level.combrite (No such file or directory)"));
    MemoryClipboard clipboard;
    // Installs a local object as the process-wide clipboard. It has to be taken out again at the
    // end of the test, or later code would hold a pointer to a dead object.
    Clipboard::set_current(&clipboard);
    EXPECT_TRUE(LevelLoader::load_level_from_clipboard(g).empty());
    EXPECT_TRUE(log.contains("Clipboard is empty"));
    EXPECT_EQ(g.cells.size(), 1u);

    clipboard.set_text(level_text({"o+", "..x."}, "Ü"));
    EXPECT_FALSE(LevelLoader::load_level_from_clipboard(g).empty());
    // get_text().size() counts bytes, while the log reports characters, so the two differ by the
    // extra byte.
    const std::size_t chars = clipboard.get_text().size() - 1;  // "Ü" is two bytes, one character
    EXPECT_TRUE(log.contains("Loading level from clipboard, content length: " + std::to_string(chars)));
    EXPECT_EQ(g.cells.size(), 2u);
    Clipboard::set_current(nullptr);
}

TEST(LevelLoader, QuickTestAcceptsWhatTheReaderReadsIntoAConsistentLevel) {
    struct Case { std::string text; bool valid; };
    // The quick test also weighs contents: "|n" over touching blue cells is refused, and a black
    // cell between them makes it valid. Unknown characters such as "zz" pass. The 60000 newlines
    // stay under 65536 bytes, and 100000 do not. The byte order mark stands in its own literal
    // because the C of the header is a hex digit and would be read as part of the escape.
    const Case cases[] = {
        {"", false},
        {"Combrite level v1\nT\nA\nB", false},
        {"Combrite level v1\nT\nA\nB\n\n\n", false},
        {"Combrite level v1\nT\nA\nB\nC", true},
        {"\n Combrite level v1 \nT\nA\nB\nC\nzz", true},
        {"Combrite level v2\nT\nA\nB\nC", false},
        {"\n\nCombrite level v1\nT\nA\nB\n", false},
        {"Combrite level v1\nT\nA\nB\nC\n" + std::string(60000, '\n'), true},
        {"Combrite level v1\nT\nA\nB\nC\n" + std::string(100000, '\n') + "x.", false},  // past the size limit
        {"\xEF\xBB\xBF" "Combrite level v1\nT\nA\nB\nC", true},
        {level_text({"|n", "", "x.", "", "x."}), false},  // marked apart, but the two blue cells touch
        {level_text({"|n", "", "x.", "", "o.", "", "x."}), true},
    };
    for (const Case& c : cases) {
        // The message shows at most 80 characters, as some of the texts run to many thousands.
        EXPECT_EQ(LevelLoader::is_valid_level_content(c.text), c.valid) << c.text.substr(0, 80);
    }
}

TEST(LevelLoader, RefusalsSayWhatIsWrongAndLeaveTheBoardAlone) {
    // These five lines take 26 bytes, which is why 70000 dots after them are reported as 70026.
    // Anything appended starts at row 0.
    const std::string header = "Combrite level v1\nT\nA\nB\nC\n";
    struct Case {
        std::string text;
        std::string error;
    };
    // Fifty pairs of dots put the item in column 50, and fifty newlines put it in row 50, one past
    // the last counted slot. For parity, (0, 0) is even and (1, 0) odd, so they clash, while (1,
    // 0) and (1, 2) agree and (1, 3) does not. Headers are quoted with control bytes spelled out
    // and are cut after 60 characters. The text with a NUL needs an explicit length, since a C
    // string would end there.
    const Case cases[] = {
        {"", "Invalid level format - the text is empty"},
        {" \n\t\n", "Invalid level format - the text is empty"},
        {"Combrite level v1\rT\rA\rB\rC\rx.\r",
         "Invalid level format - lines end in a bare carriage return; use \\n or \\r\\n line ends"},
        {"Combrite level v1\nT\nA", "Invalid level format - need at least 5 lines, got 3"},
        {std::string("Combrite level v1\0\nT\nA\nB\nC", 27),
         "Unsupported level format: the first line holds NUL bytes (a UTF-16 file?): 'Combrite level v1\\x00' "
         "(expected 'Combrite level v1')"},
        {"Combrite\x1B[2J level v1\nT\nA\nB\nC",
         "Unsupported level format: 'Combrite\\x1B[2J level v1' (expected 'Combrite level v1')"},
        {std::string(200, 'A') + "\nT\nA\nB\nC",
         "Unsupported level format: '" + std::string(60, 'A') + "\u2026' (expected 'Combrite level v1')"},
        {header + std::string(100, '.') + "x.",
         "Level too large: the item at (50, 0) lies outside the 50 x 50 slots the line markers count"},
        {header + std::string(50, '\n') + "|+",
         "Level too large: the item at (0, 50) lies outside the 50 x 50 slots the line markers count"},
        {header + std::string(70000, '.'), "Level text too large: 70026 bytes (limit 65536)"},
        {header + "x.o.\nO+O+", "Level breaks the row parity: the item at (1, 0) stands half a row off the item at "
                                 "(0, 0); all the cells and markers of a level use slots where k + r has the same parity"},
        {header + "..|+\n..\n..x.\n..|.", "Level breaks the row parity: the item at (1, 3) stands half a row off the item "
                                          "at (1, 0); all the cells and markers of a level use slots where k + r has the "
                                          "same parity"},
    };
    for (const Case& c : cases) {
        HexGrid g;
        // A cell placed beforehand shows that a refusal comes before the board is cleared. The
        // count at the end of the loop must still be 1.
        g.add_cell(std::make_unique<HexCell>(), {3, 3});
        LogCapture log;
        EXPECT_TRUE(LevelLoader::parse_level(c.text, g).empty()) << c.error;
        // Comparing the whole list demands exactly one message for each text, so a refusal must
        // stop at the first problem it reports.
        EXPECT_EQ(log.errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(g.cells.size(), 1u) << c.error;
    }
}

TEST(LevelLoader, ABoardReachingTheLastCountedSlotReads) {
    const std::string header = "Combrite level v1\nT\nA\nB\nC\n";
    HexGrid g;
    // 49 newlines lead to row 49, and 98 dots fill columns 0 to 48, so the cell lands at (49, 49).
    // Its size of 49 on both axes is the largest that is still accepted.
    ASSERT_FALSE(LevelLoader::parse_level(header + std::string(49, '\n') + std::string(98, '.') + "x.", g).empty());
    ASSERT_NE(g.get_cell({49, 49}), nullptr);
}

TEST(LevelLoader, AContradictingLevelLoadsAsStoredButNamesTheHint) {
    HexGrid g;
    LogCapture log;
    // The hint at (1, 1) is marked "c", but its blue cells at (0, 2) and (2, 2) do not touch.
    // parse_level reports this and still succeeds, whereas the quick test answers false for such a
    // contradiction.
    ASSERT_FALSE(LevelLoader::parse_level(level_text({"", "..xc", "x...x."}), g).empty());
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Contradicting level: the hint of the cell at (1, 1) is marked "
                                                     "together, but its blue cells lie apart"});
    EXPECT_EQ(LevelLoader::togetherness_contradiction(g), log.errors().front());
    // The stored state is kept as written and not corrected from the contents.
    EXPECT_EQ(g.get_cell({1, 1})->hint->_togetherness_state, TogethernessState::CONSECUTIVE);
}

TEST(LevelLoader, FilesThatAreNotLevelsAreRefusedAtOnce) {
    const std::string folder = testing::TempDir() + "combrite-loader-files";
    // Clears what an interrupted earlier run may have left, because mkfifo fails when the path
    // already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string fifo = folder + "/pipe.combrite";
    // Opening a pipe for reading normally waits for a writer, and none comes here. The loader has
    // to recognise the file type first, or this test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder + "/large.combrite";
    // The five header lines come on top of the full limit, so the file is just over it. The
    // temporary stream closes at the end of the statement, so the data is on disk before the
    // loader looks.
    std::ofstream(large) << level_text({}) << std::string(LevelLoader::MAX_TEXT_BYTES, '.');
    const std::string limit = " (a level is a regular file of at most 65536 bytes)";
    struct Case {
        std::string path;
        std::string error;
    };
    // A pipe, a folder and an endless device are refused for their type; the last file is a
    // regular one and is refused for its size.
    for (const Case& c : {Case{fifo, "Could not read level file: " + fifo + " is not a regular file" + limit},
                          Case{folder, "Could not read level file: " + folder + " is not a regular file" + limit},
                          Case{"/dev/zero", "Could not read level file: /dev/zero is not a regular file" + limit},
                          Case{large, "Could not read level file: " + large + " is too large" + limit}}) {
        HexGrid g;
        LogCapture log;
        EXPECT_TRUE(LevelLoader::load_level(c.path, g).empty()) << c.path;
        EXPECT_EQ(log.errors(), std::vector<std::string>{c.error});
    }
    std::filesystem::remove_all(folder);
}

TEST(LevelLoader, WriterPadsToThirtyThreeRowsOfSixtySixCharacters) {
    HexGrid g;
    // The second cell needs 40 slots, or 80 characters, which is wider than the padding of 66. Its
    // row 9 is well within the 33 rows, so width and height are tested on different sides of the
    // minimum.
    for (Vec2i at : {Vec2i{0, 0}, Vec2i{39, 9}}) {
        auto c = std::make_unique<HexCell>();
        c->cell_type = CellType::FULL;
        g.add_cell(std::move(c), at);
    }
    const std::string text = LevelLoader::save_level(g, "T", "A", "I");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Collects the lines that end in a newline. Text after the last newline would leave start
    // short of the end, which the next check relies on.
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size()) << "every line ends with a newline";
    ASSERT_EQ(lines.size(), 5u + 33u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"Combrite level v1", "T", "A", "I", ""}));
    // Rows down to the last one with an item share the width of the widest, 80 characters. The
    // rows added below them have the minimum of 66.
    for (int r = 0; r < 10; ++r) EXPECT_EQ(lines[5 + r].size(), 80u);
    EXPECT_EQ(lines[5].substr(0, 2), "x.");
    EXPECT_EQ(lines[14].substr(78, 2), "x.");
    for (int r = 10; r < 33; ++r) EXPECT_EQ(lines[5 + r], std::string(66, '.'));
    // A board without items yields an empty string and not a level made of padding.
    EXPECT_EQ(LevelLoader::save_level(HexGrid{}, "T", "A"), "");
}

TEST(LevelLoader, LineBreaksInTheMetadataDoNotShiftTheRows) {
    HexGrid g;
    LevelLoader::parse_level(level_text({"X+", "..o."}), g);
    // Each line break character becomes one space, so the pair in the author leaves two. The one
    // at the end of the info line is trimmed away on reading. Without this, the rows would start
    // too late and the title would spill into the author.
    const std::string text = LevelLoader::save_level(g, "Two\nlines", "A\r\nB", "i\n");
    HexGrid back;
    const auto record = LevelLoader::parse_level(text, back);
    EXPECT_EQ(record, (LevelRecord{{"title", "Two lines"}, {"author", "A  B"}, {"info1", "i"}, {"info2", ""}}));
    ASSERT_EQ(back.cells.size(), 2u);
    ASSERT_NE(back.get_cell({0, 0}), nullptr);
    EXPECT_TRUE(back.get_cell({0, 0})->revealed);
    EXPECT_NE(back.get_cell({1, 1}), nullptr);
}

TEST(LevelLoader, ACarriageReturnInsideAMetadataLineReadsAsTheSpaceItIsWrittenAs) {
    HexGrid g;
    // A carriage return before a line feed belongs to the line end and disappears, and the second
    // one after "z" is trimmed. Those inside the title and the first info line turn into spaces.
    const auto record = LevelLoader::parse_level("Combrite level v1\nA\rtitle\nMe\r\nx\ry\nz\r\r\n", g);
    EXPECT_EQ(record, (LevelRecord{{"title", "A title"}, {"author", "Me"}, {"info1", "x y"}, {"info2", "z"}}));
    // The writer returns an empty text for a board without items, so one cell is needed for the
    // round trip.
    g.add_cell(std::make_unique<HexCell>(), {0, 0});
    HexGrid back;
    const std::string written =
        LevelLoader::save_level(g, record.at("title"), record.at("author"), record.at("info1"), record.at("info2"));
    // Reading and writing clean the metadata the same way, so a record that was read once comes
    // back unchanged.
    EXPECT_EQ(LevelLoader::parse_level(written, back), record);
}

TEST(LevelLoader, WriterRefusesABoardSpreadTooWideToWrite) {
    HexGrid g;
    for (Vec2i at : {Vec2i{0, 0}, Vec2i{100000, 100000}}) g.add_cell(std::make_unique<HexCell>(), at);
    LogCapture log;
    // The size has to be checked before any row is built: 100001 x 100001 slots at two characters
    // each would need about 20 GB. The span counts both ends, hence 100001.
    EXPECT_EQ(LevelLoader::save_level(g, "T", "A"), "");
    EXPECT_EQ(log.errors(), std::vector<std::string>{"ERROR: Level too large to write: 100001 x 100001 slots"});
}

// Writing pads the rows, so a text just under the reader's bound can come out over it.
TEST(LevelLoader, WriterRefusesWhatTheReaderWouldRefuseInTheReadersWords) {
    // This text is 64031 bytes: 18 for the header line, 64001 for the title line, 5 for the author
    // and info lines and 7 for the row.
    const std::string near_bound = "Combrite level v1\n" + std::string(64000, 'T') + "\nMe\n\n\nX+..o.\n";
    ASSERT_LE(near_bound.size(), LevelLoader::MAX_TEXT_BYTES);
    HexGrid g;
    ASSERT_FALSE(LevelLoader::parse_level(near_bound, g).empty());
    LogCapture log;
    EXPECT_EQ(LevelLoader::save_level(g, std::string(64000, 'T'), "Me"), "");
    ASSERT_EQ(log.errors().size(), 1u);
    // The five leading lines take 64024 bytes, and the writer pads to 33 rows of 66 characters
    // plus a newline, 2211 in all. Together that is 66235, over the limit although the text that
    // was read was under it.
    EXPECT_EQ(log.errors()[0], "Level text too large: 66235 bytes (limit 65536)");
    // The size is judged before the contents, so a run of x with no header gets the same message.
    EXPECT_EQ(LevelLoader::refusal(std::string(66235, 'x')), log.errors()[0]) << "the reader's own words";
}

TEST(LevelLoader, RoundTripKeepsItemsShiftedToTheCorner) {
    HexGrid g;
    LevelLoader::parse_level(level_text({"", "..X+..o...xc", "|n../+..\\...Oc", "......x+"}, "Round"), g);
    // With no stored state the writer must judge the cells itself. The only blue cell in this
    // flower is at (3, 3), and a single one counts as together, so the meaning survives even
    // though the copy then holds a stored state.
    g.get_cell({5, 1})->hint->set_togetherness_state(TogethernessState::UNKNOWN);  // written from contents
    const std::string text = LevelLoader::save_level(g, " Round ", "Me", "Learn", "and more");
    HexGrid back;
    const auto record = LevelLoader::parse_level(text, back);
    EXPECT_EQ(record, (LevelRecord{{"title", "Round"}, {"author", "Me"}, {"info1", "Learn"}, {"info2", "and more"}}));
    ASSERT_EQ(back.cells.size(), g.cells.size());
    ASSERT_EQ(back.columns.size(), g.columns.size());
    // The writer moves the smallest column and row to 0. The items here start at column 0 and row
    // 1, so they come back one row higher. All of them move together, which keeps their shared
    // parity.
    const Vec2i shift{0, -1};
    for (const HexCell* c : g.cells) {
        const HexCell* b = back.get_cell(c->coord + shift);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->cell_type, c->cell_type);
        EXPECT_EQ(b->revealed, c->revealed);
        EXPECT_EQ(b->show_info, c->show_info);
        // Compares the answer and not the stored state, because the state of the cell at (5, 1)
        // was removed before writing and is filled in by the writer.
        EXPECT_EQ(b->is_together(), c->is_together());
    }
    // Markers are looked up with the same shift. Their angle has to survive as well, since it
    // decides which cells the number counts.
    for (const HexColumn* m : g.columns) {
        const HexColumn* b = back.get_column(m->coord + shift);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->angle, m->angle);
        EXPECT_EQ(b->show_info, m->show_info);
        EXPECT_EQ(b->is_together(), m->is_together());
    }
}

}  // namespace
}  // namespace combrite
