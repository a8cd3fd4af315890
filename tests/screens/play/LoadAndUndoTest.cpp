// Where levels come from, what every load resets, undo, restart and the solve-step key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "menu/AndroidMainMenu.hpp"
#include "menu/Main.hpp"
#include "menu/MenuColumn.hpp"
#include "PlaySession.hpp"
#include "play/HintFeedback.hpp"
#include "play/HintHighlight.hpp"
#include "presentation/PlayTexts.hpp"

namespace combrite {
namespace {

using test::PlaySession;

// Loads levels by file name, vault path, handed-over text, clipboard and standalone file, and
// checks the board, the panel texts and the error dialog that result. The undo, restart and
// solve-step tests then play small levels with clicks and keys and read the state of the cells and
// the undo stack. Waits matter here, because a confirmation reveals cells over time and an undo
// may fall during or after it. Tests that put in their own clipboard have to give the session's
// back before they end.
constexpr Vec2i BLUE_A{2, 0}, BLACK_A{4, 0}, BLUE_B{1, 1};

// Counts reads, so a test can tell whether the system clipboard was consulted.
class CountingClipboard : public Clipboard {
public:
    std::string get_text() const override {
        ++reads;
        return text;
    }
    void set_text(const std::string& t) override { text = t; }
    std::string text;
    // Mutable because get_text is const and still has to count.
    mutable int reads = 0;
};

TEST(Loading, NoLaunchParameterLoadsTheDefaultLevel) {
    PlaySession s;
    s.start();
    EXPECT_EQ(s.game->ui().status_text(), "Mode: PLAYER | Mini by Tester");
    EXPECT_EQ(s.game->board().cells.size(), 3u);
    EXPECT_EQ(s.game->ui().remaining_text(), "1");
    EXPECT_EQ(s.game->ui().mistakes_text(), "0");
    EXPECT_EQ(s.game->ui().auto_count_text(), "Auto-Count: OFF");
    EXPECT_FALSE(s.game->ui().action_buttons_visible());
}

TEST(Loading, AVaultPathLoadsThatFileAndRecordsItSkippedOnce) {
    PlaySession s;
    const std::string ref = "res://vault/medium_11_1000/v001.combrite";
    s.start_level(ref);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: PLAYER | Vault One by Tester");
    // Opening the level is enough for the entry; no cell has been played yet.
    EXPECT_EQ(s.user.read_json("save_data.json")["vault_progress"][ref], "skipped");
    EXPECT_TRUE(s.log.contains("Vault level marked as skipped: " + ref));
    // A completed vault level is never demoted by opening it again.
    nlohmann::json doc = s.user.read_json("save_data.json");
    // The completion is written into the save by hand instead of being played. The restart and the
    // second opening then both load the level over it.
    doc["vault_progress"][ref] = "completed";
    s.user.write("save_data.json", doc.dump());
    s.restart();
    s.close();
    s.start_level(ref);
    EXPECT_EQ(s.user.read_json("save_data.json")["vault_progress"][ref], "completed");
}

TEST(Loading, AMissingFileLeavesAnEmptyBoardWithoutDialog) {
    PlaySession s;
    // Unlike a level file named by the player, a missing level of this kind gives a default title
    // and author and no dialog.
    s.start_level("nothing_here.combrite");
    EXPECT_EQ(s.game->ui().status_text(), "Mode: PLAYER | Untitled by Unknown");
    EXPECT_EQ(s.game->ui().remaining_text(), "0");
    EXPECT_FALSE(s.game->ui().is_clipboard_error_open());
    EXPECT_TRUE(s.game->board().cells.empty());
    EXPECT_EQ(s.game->camera().position, (Vec2{0, 0})) << "no fit without cells";
    EXPECT_EQ(s.game->camera().zoom, (Vec2{1, 1}));
}

TEST(Loading, AHandedOverTextNeverReadsTheSystemClipboard) {
    PlaySession s;
    CountingClipboard clipboard;
    // The current clipboard is a pointer to this local object, which is destroyed before the
    // session, so the session's own is put back on the last line.
    Clipboard::set_current(&clipboard);
    const std::string text = "Combrite level v1\nPasted\nMe\n\n\nx...o.\n";
    LevelLaunch launch = LevelLaunch::text(text);
    launch.selected_level_file = "five.combrite";  // a text wins over a file
    s.start(std::move(launch));
    EXPECT_EQ(clipboard.reads, 0);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: PLAYER | Pasted by Me");
    Clipboard::set_current(&s.clipboard);
}

TEST(Loading, TheSystemClipboardIsReadOnceAndKeptForRestarts) {
    PlaySession s;
    CountingClipboard clipboard;
    clipboard.text = "Combrite level v1\nFrom Clipboard\nMe\n\n\nx...o.\n";
    Clipboard::set_current(&clipboard);
    // An empty text asks for the system clipboard, where a filled one, as in the test above, is
    // used as it stands.
    s.start(LevelLaunch::text(""));
    EXPECT_EQ(clipboard.reads, 1);
    // The text changes between load and restart, so a second read would show in the title as well
    // as in the count.
    clipboard.text = "something else entirely";
    s.restart();
    // The row "x...o." is read two characters at a time as "x.", ".." and "o.", which makes two
    // cells with a gap between them.
    EXPECT_EQ(s.game->board().cells.size(), 2u);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: PLAYER | From Clipboard by Me");
    EXPECT_EQ(clipboard.reads, 1);
    Clipboard::set_current(&s.clipboard);
}

TEST(ClipboardError, InvalidTextShowsItsFirstFiveHundredCharacters) {
    PlaySession s;
    // The first line has 12 characters with its line end, so 588 more make 600 and the dialog has
    // to cut off 100. What it shows is that line and 488 of the z's.
    std::string text = "not a level\n" + std::string(588, 'z');
    ASSERT_EQ(text.size(), 600u);
    s.clipboard.set_text(text);
    s.start(LevelLaunch::text(""));
    ASSERT_TRUE(s.game->ui().is_clipboard_error_open());
    const std::string message = s.game->ui().clipboard_error_text();
    EXPECT_TRUE(message.ends_with(text.substr(0, 500) + "\n... (truncated)"));
    EXPECT_TRUE(s.game->board().cells.empty());
    s.key(Key::ENTER);  // the dialog's confirmation: back to the menu's main column
    auto* menu = dynamic_cast<Main*>(s.runner.root().find_child("Main"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->controller().main_column().is_visible());
    EXPECT_EQ(s.runner.root().children().size(), 1u) << "the play screen is gone";
}

TEST(FileError, ALevelFileNamedByThePlayerThatDoesNotReadSaysWhyInADialogForFiles) {
    const std::string folder = testing::TempDir();
    // Each text is refused for a different reason. The fourth has carriage returns alone and so no
    // line feed to split at, and the last is one byte over the size limit.
    const struct {
        std::string name, text, reason;
    } cases[] = {
        {"empty.combrite", "", "Invalid level format - the text is empty"},
        {"header.combrite", "Combrite level 2\nT\nA\n\n\nx.\n",
         "Unsupported level format: 'Combrite level 2' (expected 'Combrite level v1')"},
        {"short.combrite", "Combrite level v1\nT\n", "Invalid level format - need at least 5 lines, got 2"},
        {"cr.combrite", "Combrite level v1\rT\rA\r\r\rx.\r",
         "Invalid level format - lines end in a bare carriage return; use \\n or \\r\\n line ends"},
        {"big.combrite", std::string(LevelLoader::MAX_TEXT_BYTES + 1, 'x'), "is too large"},
    };
    for (const auto& c : cases) {
        const std::string path = folder + c.name;
        // Binary mode writes the line ends as given, which the carriage return case depends on.
        // The stream is a temporary, so the file is closed and complete before the level is
        // opened.
        std::ofstream(path, std::ios::binary) << c.text;
        PlaySession s;
        s.start(LevelLaunch::standalone_file(path));
        ASSERT_TRUE(s.game->ui().is_clipboard_error_open()) << c.name;
        EXPECT_EQ(s.game->ui().load_error_title(), "Could not open level");
        const std::string message = s.game->ui().clipboard_error_text();
        // The message names the file first, then leaves an empty line before the reason.
        EXPECT_TRUE(message.starts_with(path + "\n\n")) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        s.key(Key::ENTER);  // back to the menu's top
        auto* menu = dynamic_cast<Main*>(s.runner.root().find_child("Main"));
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_TRUE(menu->controller().main_column().is_visible());
        std::filesystem::remove(path);
    }
}

TEST(Loading, ALevelWhoseNumberLiesAboutItsCellsSaysSoAndRingsTheNumber) {
    PlaySession s;
    s.start_level("lying.combrite");  // the line's {2}: its two blue cells have a black one between
    EXPECT_EQ(s.game->ui().info_text(), "This level is broken: its {2} says its blue cells lie together, but they do not");
    // Only the number that lies is ringed, not the cells it counts.
    EXPECT_EQ(s.game->hint_feedback().highlight().ring_count(), 1);
    s.wait(GameManager::LYING_CLUE_HOLD);
    EXPECT_EQ(s.game->ui().info_text(), PlayTexts::DESKTOP_HELP);
    s.close();
    // The same session opens an honest level, so a sentence carried over from the broken one would
    // show here.
    s.start_level("five.combrite");
    EXPECT_EQ(s.game->ui().info_text(), PlayTexts::DESKTOP_HELP) << "an honest level opens with its help";
}

TEST(ClipboardError, AnEmptyClipboardSaysSoInADialogOfTheLightTheme) {
    PlaySession s;
    s.start(LevelLaunch::text(""));
    ASSERT_TRUE(s.game->ui().is_clipboard_error_open());
    EXPECT_TRUE(s.game->ui().clipboard_error_text().ends_with("The clipboard is empty."));
    // At least 600 x 400 and centred: 40 pixels in from its left edge, mid-height, is panel.
    const Color panel = s.runner.render().pixel(1920 / 2 - 300 + 40, 1080 / 2);
    EXPECT_NEAR(panel.r, AppTheme::LIGHT_BG_MEDIUM.r, 0.03);
    EXPECT_NEAR(panel.b, AppTheme::LIGHT_BG_MEDIUM.b, 0.03);
}

TEST(Undo, AfterAConfirmationHidesTheRevealedCellsAgain) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A);
    s.click_cell(BLUE_B);
    s.key(Key::ENTER);
    s.wait(1.0);
    ASSERT_TRUE(s.cell(BLUE_A)->revealed);
    EXPECT_EQ(s.game->ui().remaining_text(), "0");
    // The two marks took a snapshot each and the confirmation took none. One undo therefore
    // returns to the moment before the second click, taking back that mark and the reveal
    // together: BLUE_A is marked, BLUE_B is not.
    s.key(Key::Z);
    EXPECT_FALSE(s.cell(BLUE_A)->revealed);
    EXPECT_FALSE(s.cell(BLUE_B)->revealed);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL);
    EXPECT_EQ(s.cell(BLUE_B)->mark_type, MarkType::NONE);
    EXPECT_EQ(s.game->ui().remaining_text(), "2");
    EXPECT_EQ(s.game->mistake_count, 0);
}

TEST(Undo, WhileTheRevealPopsCancelsItAndTheCellsStayHidden) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A);
    s.click_cell(BLUE_B);
    s.key(Key::ENTER);
    // The pops start 0.05 s apart and reveal their cells 0.4 s after their start, so at 0.1 s both
    // are running and neither cell is revealed.
    s.wait(0.1);  // both pops under way
    ASSERT_GT(s.cell(BLUE_A)->scale.x, 1.0);
    s.key(Key::Z);
    // Long enough for both reveals, due by 0.45 s, to have happened if the undo had not cancelled
    // them.
    s.wait(1.0);
    for (Vec2i c : {BLUE_A, BLUE_B}) {
        EXPECT_FALSE(s.cell(c)->revealed);
        EXPECT_DOUBLE_EQ(s.cell(c)->scale.x, 1.0);
    }
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL);
    EXPECT_EQ(s.cell(BLUE_B)->mark_type, MarkType::NONE);
    EXPECT_EQ(s.game->ui().remaining_text(), "2");
    EXPECT_FALSE(s.log.contains("All marks correct!"));
}

TEST(Undo, SixtyChangesAgainstTheFiftyDeepStack) {
    PlaySession s;
    s.start_level("five.combrite");
    // Left clicks on one cell cycle NONE, FULL, EMPTY; after change k the mark is k mod 3.
    auto mark_after = [](int k) { return static_cast<MarkType>(k % 3); };
    for (int k = 1; k <= 60; ++k) s.click_cell(BLUE_A);
    // Sixty snapshots were taken and the oldest ten dropped, so the stack holds the states after
    // changes 10 to 59.
    EXPECT_EQ(s.game->undo_stack.size(), 50u);
    for (int undone = 1; undone <= 50; ++undone) {
        s.key(Key::Z);
        ASSERT_EQ(s.cell(BLUE_A)->mark_type, mark_after(60 - undone)) << undone;
    }
    // A fifty-first undo finds the stack empty and changes nothing: the mark stays as change 10
    // left it, and 10 mod 3 is 1, MARKED_FULL.
    s.key(Key::Z);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, mark_after(10)) << "the first ten changes cannot be undone";
}

TEST(Restart, WithAutoCountOnShowsRemainingCountsAtOnceAndEmptiesUndo) {
    PlaySession s;
    s.start_level("five.combrite");
    s.key(Key::A);
    s.click_cell(BLUE_A);
    s.key(Key::ENTER);
    s.wait(1.0);
    // Gives the mistake count a value other than zero, so that the restart has something to clear.
    s.click_cell(BLUE_B, MouseButton::RIGHT);  // a wrong mark
    s.key(Key::ENTER);
    s.wait(1.0);
    EXPECT_EQ(s.game->mistake_count, 1);
    s.restart();
    EXPECT_TRUE(s.game->auto_count_mode);
    HexCell* numbered = s.cell({0, 0});
    ASSERT_TRUE(numbered->hint);
    EXPECT_TRUE(numbered->hint->use_auto_count);
    // One of the two was revealed before the restart, so a count carried over from the old board
    // would be too low.
    EXPECT_EQ(numbered->hint->get_display_value(), 2);  // both blue flower members hidden again
    EXPECT_EQ(s.game->mistake_count, 0);
    EXPECT_EQ(s.game->ui().mistakes_text(), "0");
    EXPECT_TRUE(s.game->undo_stack.empty());
    EXPECT_FALSE(s.cell(BLUE_A)->revealed);
    s.key(Key::Z);
    EXPECT_FALSE(s.cell(BLUE_A)->revealed) << "an undo right after a restart does nothing";
}

TEST(SolveStep, MarksADeductionThenConfirmsItAndUndoRemovesIt) {
    PlaySession s;
    s.start_level("marker.combrite");  // the revealed black cell sees exactly one blue neighbour
    // Clears earlier sounds, so the last entry read below belongs to the solve step.
    s.audio.clear_play_record();
    s.key(Key::H);
    EXPECT_TRUE(s.log.contains("Solve step: marked 1 cells") || s.log.contains("Solve step: marked 2 cells"));
    // The whole step shares one snapshot, however many cells it marked, so the single Z below
    // clears all its marks.
    EXPECT_EQ(s.game->undo_stack.size(), 1u);
    EXPECT_TRUE(s.game->ui().action_buttons_visible());
    ASSERT_FALSE(s.audio.play_record().empty());
    EXPECT_EQ(s.audio.play_record().back().bus, "CellClicks");
    s.key(Key::Z);
    EXPECT_TRUE(std::none_of(s.game->board().cells.begin(), s.game->board().cells.end(),
                             [](const HexCell* c) { return c->mark_type != MarkType::NONE; }));
    s.key(Key::H);
    s.key(Key::H);  // with marks present: confirms, no snapshot
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 1);
    // The first H took a snapshot and Z used it up, the second H took another, and the confirming
    // third took none, which leaves one.
    EXPECT_EQ(s.game->undo_stack.size(), 1u);
}

TEST(SolveStep, NothingFoundPlaysTheErrorSoundAndKeepsTheSnapshot) {
    PlaySession s;
    s.start_level("twosolutions.combrite");  // one blue cell of two, and nothing tells which
    s.key(Key::H);
    EXPECT_TRUE(s.log.contains("No logical step found - puzzle may require guessing or be unsolvable"));
    EXPECT_EQ(s.plays_of("error.wav"), 1);
    EXPECT_EQ(s.audio.play_record().back().bus, "Master");
    // The snapshot stays on the stack although no cell was marked, so the next undo would restore
    // a board that looks the same.
    EXPECT_EQ(s.game->undo_stack.size(), 1u);
}

}  // namespace
}  // namespace combrite
