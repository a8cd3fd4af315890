// Editor mode as a level designer meets it: the mode switch, clicks on cells and markers,
// placing, the file dialogs, saving, the clipboard copy and the verifier key.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "editor/LevelEditor.hpp"
#include "gui/ConfirmationDialog.hpp"
#include "gui/FileDialog.hpp"
#include "jobs/ManualWorkRunner.hpp"
#include "EditorSession.hpp"

namespace combrite {
namespace {

using namespace test;

// A folder of its own for files a test writes, removed afterwards.
struct TempFolder {
    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders within one process apart. A folder left by an earlier process that had the same id
    // is removed first, so a test starts with an empty folder.
    TempFolder() {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("combrite-editor-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The overloads that take an error_code report failure through it instead of throwing. A
        // destructor is noexcept by default, so an exception leaving it here would end the whole
        // test program.
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};


// What the level text keeps of one cell.
struct CellFacts {
    Vec2i coord;
    CellType content;
    bool revealed;
    int show_info;
    // The memberwise comparison is what lets EXPECT_EQ compare two whole vectors of facts.
    bool operator==(const CellFacts&) const = default;
};

// Reduces a board to a list that can be compared with another board's. The shift is subtracted
// from the coordinates, so with shift (-1, -1) a cell at (2, 0) is listed at (3, 1). Content other
// than FULL becomes EMPTY, so a blank UNKNOWN cell and a black one give equal facts.
std::vector<CellFacts> facts(const HexGrid& board, Vec2i shift = {}) {
    std::vector<CellFacts> out;
    for (const HexCell* c : board.cells) {
        out.push_back({c->coord - shift, c->cell_type == CellType::FULL ? CellType::FULL : CellType::EMPTY, c->revealed,
                       c->show_info});
    }
    // Ordered by row, then by column: a board edited by clicks and one read from text may hold the
    // same cells in a different order, and that must not count as a difference.
    std::ranges::sort(out, [](const CellFacts& a, const CellFacts& b) {
        return a.coord.y != b.coord.y ? a.coord.y < b.coord.y : a.coord.x < b.coord.x;
    });
    return out;
}

TEST(EditorMode, TogglingTwiceComesBackToPlayerModeWithItsControls) {
    PlaySession s;
    s.start_level("five.combrite");
    s.game->editor().toggle_mode();
    // The mode switch writes the mode alone. Starting a level in editor mode adds the title and
    // author after it, as the next test expects.
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR");
    EXPECT_FALSE(s.game->ui().stats_shown());
    EXPECT_TRUE(s.game->ui().editor_button("ModeButton")->is_visible_in_tree());
    s.game->editor().toggle_mode();
    EXPECT_EQ(s.game->ui().status_text(), "Mode: PLAYER");
    EXPECT_TRUE(s.game->ui().stats_shown());
    EXPECT_FALSE(s.game->ui().editor_button("ModeButton")->is_visible_in_tree());
    EXPECT_TRUE(s.log.contains("Switched to EDITOR mode"));
    EXPECT_TRUE(s.log.contains("Switched to PLAYER mode"));
}

// In editor mode the hidden content is shown through mark_type: FULL as MARKED_FULL, EMPTY as
// MARKED_EMPTY, while a revealed cell gets no mark. Leaving the mode has to clear these marks, or
// the player would see the solution.
TEST(EditorMode, HiddenCellsShowTheirContentUntilTheModeButtonLeavesEditorMode) {
    PlaySession s;
    start_editor(s);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Five by Tester");
    EXPECT_EQ(s.cell(HIDDEN_BLUE)->mark_type, MarkType::MARKED_FULL);
    EXPECT_EQ(s.cell(HIDDEN_BLACK)->mark_type, MarkType::MARKED_EMPTY);
    EXPECT_EQ(s.cell(REVEALED_BLUE)->mark_type, MarkType::NONE);
    press_editor_button(s, "ModeButton");
    EXPECT_EQ(s.game->mode, GameManager::Mode::PLAYER);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: PLAYER");
    EXPECT_EQ(s.cell(HIDDEN_BLUE)->mark_type, MarkType::NONE);
    EXPECT_EQ(s.cell(HIDDEN_BLACK)->mark_type, MarkType::NONE);
    EXPECT_FALSE(s.game->ui().action_buttons_visible());
    EXPECT_EQ(s.game->board().cells.size(), 6u);  // the button's release placed nothing
}

TEST(EditorClicks, ABlankCellTurnsBlueStepsItsNumberAndGoesWithTheRightButton) {
    PlaySession s;
    start_editor(s);
    s.click(MouseButton::LEFT, s.screen_of(EMPTY_SLOT));
    // The pointer is held across the clicks below, so the test also relies on the editor changing
    // this cell in place and not putting a new one in its slot.
    HexCell* cell = s.cell(EMPTY_SLOT);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->cell_type, CellType::UNKNOWN);
    EXPECT_EQ(cell->show_info, 0);
    EXPECT_FALSE(cell->revealed);
    struct Step {
        CellType content;
        int show_info;
    };
    // The first click only turns the blank cell blue and leaves the number at 0. Later clicks step
    // it 0, 1, 2 and back to 0, so the fourth click ends where the first did.
    for (const Step step : {Step{CellType::FULL, 0}, {CellType::FULL, 1}, {CellType::FULL, 2}, {CellType::FULL, 0}}) {
        s.click_cell(EMPTY_SLOT);
        EXPECT_EQ(cell->cell_type, step.content);
        EXPECT_EQ(cell->show_info, step.show_info);
    }
    EXPECT_EQ(cell->mark_type, MarkType::MARKED_FULL);  // shown as blue while hidden
    s.click_cell(EMPTY_SLOT, MouseButton::RIGHT);
    // Looked up by coordinate again, because the pointer kept above must not be used once the cell
    // is removed.
    EXPECT_EQ(s.cell(EMPTY_SLOT), nullptr);
    // Placing, stepping and removing in the editor leave nothing on the undo stack.
    EXPECT_TRUE(s.game->undo_stack.empty());
}

// What the right button does depends on the content: a blank cell becomes black and stays, while
// the blue cell in the test above is removed.
TEST(EditorClicks, TheRightButtonMakesABlankCellBlack) {
    PlaySession s;
    start_editor(s);
    s.click(MouseButton::LEFT, s.screen_of(EMPTY_SLOT));
    s.click_cell(EMPTY_SLOT, MouseButton::RIGHT);
    ASSERT_TRUE(s.cell(EMPTY_SLOT));
    EXPECT_EQ(s.cell(EMPTY_SLOT)->cell_type, CellType::EMPTY);
    EXPECT_EQ(s.cell(EMPTY_SLOT)->mark_type, MarkType::MARKED_EMPTY);
}

TEST(EditorClicks, CtrlWithAnyButtonTogglesRevealedAndKeepsTheContent) {
    for (MouseButton button : {MouseButton::LEFT, MouseButton::RIGHT, MouseButton::MIDDLE, MouseButton::WHEEL_UP}) {
        // A session for each button, so that a button that toggled wrongly can't disturb the check
        // of the next one. WHEEL_UP sends a press without a release in click_with, so for it the
        // press alone has to toggle.
        PlaySession s;
        start_editor(s);
        // Covers both directions and both contents: two hidden cells, blue and black, which become
        // revealed, and a revealed one that becomes hidden.
        for (Vec2i coord : {HIDDEN_BLUE, HIDDEN_BLACK, REVEALED_BLUE}) {
            HexCell* cell = s.cell(coord);
            const bool was = cell->revealed;
            const CellType content = cell->cell_type;
            const int show_info = cell->show_info;
            click_with(s, button, s.screen_of(coord), ctrl());
            EXPECT_NE(cell->revealed, was) << static_cast<int>(button) << " at " << coord.x;
            EXPECT_EQ(cell->cell_type, content);
            EXPECT_EQ(cell->show_info, show_info);
            // The same click again must bring the first state back; content and number are checked
            // after the first click, where a plain click's action would show.
            click_with(s, button, s.screen_of(coord), ctrl());
            EXPECT_EQ(cell->revealed, was);
        }
    }
}

TEST(EditorPlacing, AReleaseOverAnEmptySlotPlacesABlankCellAndOverAnItemOrAButtonNothing) {
    PlaySession s;
    start_editor(s, "marker.combrite");  // a marker at (0, 0), cells below it
    const std::size_t before = s.game->board().cells.size();
    // These calls send a release without a press, since it is the release that places a cell. Over
    // the marker, the cell and the button the count must stay as it was; only the release over the
    // empty slot at (1, 3) adds one.
    s.mouse(MouseButton::LEFT, s.screen_of({0, 0}), false);  // the marker
    s.mouse(MouseButton::LEFT, s.screen_of({0, 2}), false);  // a cell
    s.mouse(MouseButton::LEFT, centre_of(*s.game->ui().editor_button("SaveButton")), false);
    EXPECT_EQ(s.game->board().cells.size(), before);
    EXPECT_TRUE(s.game->board().get_column({0, 0}));
    s.mouse(MouseButton::LEFT, s.screen_of({1, 3}), false);
    ASSERT_TRUE(s.cell({1, 3}));
    EXPECT_EQ(s.game->board().cells.size(), before + 1);
    // A click low on a cell ends over the empty slot below its centre: the click is the cell's.
    const Vec2 low = s.runner.viewport().world_to_screen(HexGrid::hex_to_pixel({0, 2}) + Vec2{0, 15});
    s.click(MouseButton::LEFT, low);
    EXPECT_EQ(s.cell({0, 2})->show_info, 1);
    EXPECT_FALSE(s.cell({0, 3}));
    EXPECT_EQ(s.game->board().cells.size(), before + 1);
}

// The drawn cell is smaller than its slot and a marker's wedge fills only part of its own: a
// finger lands in the rest as often as on the shape, and placing there is refused, so the item
// takes the press instead.
TEST(EditorPlacing, APressInAnItemsSlotBesideItsDrawnShapeActsOnTheItem) {
    // Offsets from the item's centre in world units: 26 to the right leaves the drawn cell, and 15
    // up lies opposite the wedge, which hangs below the centre of a marker with angle 0.
    const Vec2 BESIDE_CELL{26, 0}, ABOVE_WEDGE{0, -15};
    const Vec2i BLANK{1, 3}, BLUE{0, 2}, MARKER{0, 0};
    enum class Press { MOUSE_LEFT, MOUSE_RIGHT, TAP };
    struct Case {
        const char* what;
        Vec2i item;
        Vec2 offset;
        Press press;
        // Tells whether the press had its effect. The second argument is the marker's number
        // before the press, so the stepping case can expect (before + 1) % 3 without knowing the
        // number the level starts with.
        std::function<bool(PlaySession&, int marker_number)> done;
    };
    const Case cases[] = {
        {"a left click beside a blank cell makes it blue", BLANK, BESIDE_CELL, Press::MOUSE_LEFT,
         [&](PlaySession& s, int) { return s.cell(BLANK) && s.cell(BLANK)->cell_type == CellType::FULL; }},
        {"a tap beside a blank cell makes it blue", BLANK, BESIDE_CELL, Press::TAP,
         [&](PlaySession& s, int) { return s.cell(BLANK) && s.cell(BLANK)->cell_type == CellType::FULL; }},
        {"a right click beside a blue cell removes it", BLUE, BESIDE_CELL, Press::MOUSE_RIGHT,
         [&](PlaySession& s, int) { return !s.cell(BLUE) && s.game->board().cells.size() == 3; }},
        {"a tap above a marker's wedge steps its number", MARKER, ABOVE_WEDGE, Press::TAP,
         [&](PlaySession& s, int before) { return s.game->board().get_column(MARKER)->show_info == (before + 1) % 3; }},
        {"a right click above a marker's wedge removes it", MARKER, ABOVE_WEDGE, Press::MOUSE_RIGHT,
         [&](PlaySession& s, int) { return !s.game->board().get_column(MARKER) && s.game->board().cells.size() == 4; }},
    };
    // A new session for each case, because the presses change or remove items that the other cases
    // count on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaySession s({540, 960});
        start_editor(s, "marker.combrite");  // a vertical marker at (0, 0), three cells below it
        // Adds the blank cell that two of the cases press, bringing the board to 4 cells. That is
        // why removing the blue cell leaves 3, while removing the marker leaves all 4.
        s.click(MouseButton::LEFT, s.screen_of(BLANK));
        ASSERT_EQ(s.game->board().cells.size(), 4u);
        const int marker_number = s.game->board().get_column(MARKER)->show_info;
        const Vec2 world = HexGrid::hex_to_pixel(c.item) + c.offset;
        // Guards the case itself: if pixel_to_hex gave the item's own coordinate, the press would
        // be an ordinary hit on the shape and the case would pass without testing the gap.
        ASSERT_NE(HexGrid::pixel_to_hex(world), c.item) << "the point lies beside the item's drawn shape";
        const Vec2 at = s.runner.viewport().world_to_screen(world);
        if (c.press == Press::TAP) {
            s.touch(0, at);
            s.touch(0, at, false);
        } else {
            s.click(c.press == Press::MOUSE_LEFT ? MouseButton::LEFT : MouseButton::RIGHT, at);
        }
        EXPECT_TRUE(c.done(s, marker_number));
    }
}

// The gap round a drawn cell belongs to the cell's slot: a press there is a press on the cell,
// acting at once however the pointer is released, exactly as a press on the drawn cell.
TEST(EditorPlacing, APressBesideACellActsAsAPressOnTheDrawnCell) {
    // Presses at an offset from the centre of the cell at (0, 2), releases elsewhere and returns
    // the board as level text. The title and author are fixed, so two results can differ only
    // through the board.
    const auto after_press = [](Vec2 offset) {
        PlaySession s({540, 960});
        start_editor(s, "marker.combrite");
        const std::string before = LevelLoader::save_level(s.game->board(), "t", "a");
        s.mouse(MouseButton::LEFT, s.runner.viewport().world_to_screen(HexGrid::hex_to_pixel({0, 2}) + offset));
        // The release is over another cell of the level, (0, 4). It must neither act on that cell
        // nor take back what the press did.
        s.mouse(MouseButton::LEFT, s.screen_of({0, 4}), false);
        const std::string after = LevelLoader::save_level(s.game->board(), "t", "a");
        // Without this check, two presses that both did nothing would give equal texts and the
        // comparison below would pass.
        EXPECT_NE(after, before);
        return after;
    };
    EXPECT_EQ(after_press({26, 0}), after_press({0, 0}));
}

// Cells of the other parity of x + y overlap the board's cells and are never their neighbours.
TEST(EditorPlacing, NewCellsKeepToTheLatticeOfTheBoardsCells) {
    PlaySession s({540, 960});
    start_editor(s);
    // The new board is empty, so the cell tapped in at (0, 0) alone decides the lattice: from then
    // on x + y has to be even.
    press_editor_button(s, "NewButton");
    const Vec2 first = s.runner.viewport().world_to_screen(HexGrid::hex_to_pixel({0, 0}));
    s.touch(0, first);
    s.touch(0, first, false);
    ASSERT_TRUE(s.cell({0, 0}));
    // Straight below the new cell, beyond its hexagon; then just right of the cell below that,
    // in the slot pixel_to_hex would give, of the other parity. Each clear of the borders between
    // slots (y 75 and the point (30, 50) lie on them).
    const struct {
        Vec2 world;
        Vec2i expected;
    } taps[] = {{{0, 40}, {0, 2}}, {{0, 73}, {0, 2}}, {{30, 45}, {1, 1}}};
    // The second tap expects the same cell as the first: it lands in a slot already filled and so
    // adds nothing. With the cell at (0, 0), the three taps therefore end at 3 cells, not 4.
    for (const auto& tap : taps) {
        const Vec2 at = s.runner.viewport().world_to_screen(tap.world);
        s.touch(0, at);
        s.touch(0, at, false);
        EXPECT_TRUE(s.cell(tap.expected)) << tap.expected.x << ", " << tap.expected.y;
    }
    // For a negative odd sum the remainder is -1 in C++, which also differs from 0, so the check
    // holds on both sides of the origin.
    for (const HexCell* cell : s.game->board().cells) EXPECT_EQ((cell->coord.x + cell->coord.y) % 2, 0);
    EXPECT_EQ(s.game->board().cells.size(), 3u);
}

// The first finger's lift is a left release over the board: after two fingers it ends a gesture
// of the camera, not a tap.
TEST(EditorPlacing, APinchOrATwoFingerTapPlacesNothing) {
    PlaySession s({540, 960});
    start_editor(s);
    press_editor_button(s, "NewButton");
    const double zoom = s.game->camera().zoom.x;
    const Vec2 a{200, 600}, b{340, 600}, a_out{150, 600}, b_out{390, 600};
    s.touch(0, a);
    s.touch(1, b);
    // The fingers move from 140 to 240 pixels apart, which has to raise the zoom.
    s.drag(0, a_out);
    s.drag(1, b_out);
    s.touch(0, a_out, false);
    s.touch(1, b_out, false);
    EXPECT_GT(s.game->camera().zoom.x, zoom) << "the pinch zoomed";
    s.touch(0, a);
    s.touch(1, b);
    // The second finger lifts first here, so the first finger's lift comes when it is the only one
    // left down. It still belongs to the two-finger gesture and must not place a cell.
    s.touch(1, b, false);
    s.touch(0, a, false);
    EXPECT_TRUE(s.game->board().grid.empty());
    // A check in the other direction: once both fingers are up the gesture is over, and the next
    // tap must not be swallowed as part of it.
    s.touch(0, a);
    s.touch(0, a, false);
    EXPECT_EQ(s.game->board().cells.size(), 1u) << "a tap with one finger still places";
}

// Sends input that the other tests show working in editor mode: a release over an empty slot, a
// Ctrl click, V and Ctrl+C. In player mode the board, the status and the clipboard must stay as
// they were.
TEST(EditorPlacing, NothingOfThisHappensInPlayerMode) {
    PlaySession s;
    s.start_level("five.combrite");
    s.mouse(MouseButton::LEFT, s.screen_of(EMPTY_SLOT), false);
    click_with(s, MouseButton::LEFT, s.screen_of(HIDDEN_BLUE), ctrl());
    s.key(Key::V);
    s.key(Key::C, true);
    EXPECT_FALSE(s.cell(EMPTY_SLOT));
    EXPECT_FALSE(s.cell(HIDDEN_BLUE)->revealed);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: PLAYER | Five by Tester");
    EXPECT_EQ(s.clipboard.get_text(), "");
}

TEST(EditorMarkers, AShiftReleasePlacesAMarkerAlongTheLongestLineThatShiftClicksTurn) {
    PlaySession s;
    start_editor(s, "five.combrite");
    // Above the board at (1, -1): straight down meets (1, 1), down-left (0, 0), down-right
    // (2, 0) and (3, 1).
    const Vec2i at{1, -1};
    // Only the release is sent, as for placing a cell. Of the three lines from this slot,
    // down-right meets two cells and the others one each, so the marker gets angle -60.
    press_with(s, MouseButton::LEFT, s.screen_of(at), shift(), false);
    HexColumn* marker = s.game->board().get_column(at);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->angle, -60);
    EXPECT_EQ(marker->show_info, 1);
    EXPECT_EQ(marker->members.size(), 2u);
    // The value counts the blue cells on the line even while they are hidden.
    EXPECT_EQ(marker->get_value(), 1);  // (2, 0) is blue, (3, 1) black
    struct Turn {
        int angle;
        std::size_t members;
    };
    // Shift clicks turn the marker from -60 to 0, then 60, then back to -60. The members are
    // gathered anew at each angle: (1, 1) straight down, (0, 0) down-left, and the first two cells
    // again.
    for (const Turn turn : {Turn{0, 1}, {60, 1}, {-60, 2}}) {
        // The point is worked out anew for each click, because the wedge turns with the marker and
        // the former point may no longer lie on it.
        click_with(s, MouseButton::LEFT, on_marker(s, *marker), shift());
        EXPECT_EQ(marker->angle, turn.angle);
        EXPECT_EQ(marker->members.size(), turn.members);
        EXPECT_EQ(marker->show_info, 1);  // turning leaves the number as it is
    }
    // A slot from which no line meets a cell places nothing.
    press_with(s, MouseButton::LEFT, s.screen_of({9, -11}), shift(), false);
    EXPECT_EQ(s.game->board().columns.size(), 1u);
}

TEST(EditorMarkers, APlacedMarkerIsSavedAndReadBackWithItsAngleAndMembers) {
    PlaySession s;
    TempFolder folder;
    start_editor(s, "five.combrite");
    press_with(s, MouseButton::LEFT, s.screen_of({1, -1}), shift(), false);  // angle -60
    HexColumn* placed = s.game->board().get_column({1, -1});
    ASSERT_TRUE(placed);
    click_with(s, MouseButton::LEFT, on_marker(s, *placed), shift());  // turned to 0
    click_with(s, MouseButton::LEFT, on_marker(s, *placed), {});       // show_info 1 -> 2
    ASSERT_TRUE(s.game->editor().save_level_file(folder.file("marker.combrite")));
    HexGrid read;
    // load_level reports failure by an empty record, so this stops the test before it looks for a
    // marker on a board that was not read.
    ASSERT_FALSE(LevelLoader::load_level(folder.file("marker.combrite"), read).empty());
    // The marker is the top row: everything moved down by one half-row.
    const HexColumn* marker = read.get_column({1, 0});
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->angle, 0);
    EXPECT_EQ(marker->show_info, 2);
    ASSERT_EQ(marker->members.size(), 1u);
    // The member was at (1, 1) on the edited board. Saving measures from the top row, which the
    // marker at y -1 sets, so it reads back at (1, 2), just as the marker moved from (1, -1) to
    // (1, 0).
    EXPECT_EQ(marker->members[0]->coord, (Vec2i{1, 2}));
    EXPECT_EQ(marker->get_value(), 1);
}

TEST(EditorMarkers, ClicksStepTheNumberAndTheRightButtonRemoves) {
    PlaySession s;
    start_editor(s, "marker.combrite");
    HexColumn* marker = s.game->board().get_column({0, 0});
    ASSERT_TRUE(marker);
    // The marker begins at 1, so the three clicks give 2, wrap to 0 and return to 1, the same
    // cycle of three as a blue cell's number.
    for (int expected : {2, 0, 1}) {
        s.click(MouseButton::LEFT, on_marker(s, *marker));
        EXPECT_EQ(marker->show_info, expected);
    }
    s.click(MouseButton::RIGHT, on_marker(s, *marker));
    EXPECT_FALSE(s.game->board().get_column({0, 0}));
}

TEST(EditorSaving, AfterAFailedLoadTheTitleIsUntitledAndTheAuthorUnknown) {
    PlaySession s;
    TempFolder folder;
    // The level can't be loaded, yet the editor still starts, with a board that can be edited and
    // saved.
    start_editor(s, "missing.combrite");
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Untitled by Unknown");
    // An empty board is refused by save_level_file, so one cell has to be placed before saving.
    s.click(MouseButton::LEFT, s.screen_of({0, 0}));
    const std::string path = folder.file("new.combrite");
    ASSERT_TRUE(s.game->editor().save_level_file(path));
    const auto lines = lines_of(read_file(path));
    // An assertion that stops the test, since lines[5] would otherwise read past the end of a
    // shorter file.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Combrite level v1");
    EXPECT_EQ(lines[1], "Untitled");
    EXPECT_EQ(lines[2], "Unknown");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5].substr(0, 2), "o.");
    EXPECT_TRUE(s.log.contains("Level saved to: " + path));
}

TEST(EditorSaving, TheSavedLevelReadsBackShiftedToTheBoundsCorner) {
    PlaySession s;
    TempFolder folder;
    start_editor(s);
    // A new cell left of and above the board moves the corner to (-1, -1).
    s.click(MouseButton::LEFT, s.screen_of({-1, -1}));
    // The right button turns the blank cell black, so the saved board has a cell with definite
    // content in its corner.
    s.click_cell({-1, -1}, MouseButton::RIGHT);
    click_with(s, MouseButton::LEFT, s.screen_of(HIDDEN_BLACK), ctrl());
    s.click_cell(HIDDEN_BLUE);  // show_info 0 -> 1
    const std::string path = folder.file("shifted.combrite");
    ASSERT_TRUE(s.game->editor().save_level_file(path));
    HexGrid read;
    const LevelRecord record = LevelLoader::load_level(path, read);
    EXPECT_EQ(record.at("title"), "Five");
    EXPECT_EQ(record.at("author"), "Tester");
    EXPECT_EQ(record.at("info1"), "Reveal the five");
    // The saved text counts from the corner (-1, -1), so the same shift is taken from the edited
    // board. The two cells checked below moved from (4, 0) to (5, 1) and from (2, 0) to (3, 1).
    EXPECT_EQ(facts(read), facts(s.game->board(), {-1, -1}));
    EXPECT_TRUE(read.get_cell({5, 1})->revealed);
    EXPECT_EQ(read.get_cell({3, 1})->show_info, 1);
}

TEST(EditorSaving, AFolderThatCannotBeWrittenIsOnlyLoggedAndTheOldFileStays) {
    PlaySession s;
    TempFolder folder;
    start_editor(s);
    // An ordinary file in the place of a parent folder: a path that goes through it can't be
    // opened or created, whatever the permissions are.
    std::ofstream(folder.file("plain-file")) << "not a folder";
    const std::filesystem::path locked = folder.path / "locked";
    std::filesystem::create_directories(locked);
    std::ofstream(locked / "old.combrite") << "old level";
    // A folder without write permission lets no entry be created, renamed or removed in it, but
    // old.combrite itself can still be written by its owner. The failure expected below thus
    // depends on the save making a new entry and not writing over the old file in place.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permission bits don't stop a superuser, for whom access reports the folder as writable. The
    // locked path is then left out, because the save could succeed.
    const bool locked_holds = ::access(locked.c_str(), W_OK) != 0;  // not for a superuser
    std::vector<std::string> paths = {folder.file("no-such-folder/level.combrite"), folder.file("plain-file/level.combrite")};
    if (locked_holds) paths.push_back((locked / "old.combrite").string());
    for (const std::string& path : paths) {
        EXPECT_FALSE(s.game->editor().save_level_file(path)) << path;
        EXPECT_TRUE(s.log.contains("Could not save file: " + path)) << path;
        EXPECT_FALSE(s.log.contains("Level saved to: " + path)) << path;
    }
    EXPECT_EQ(read_file((locked / "old.combrite").string()), "old level");
    // The two entries are plain-file and locked. A third would be a folder or a partial file that
    // a failed save had left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);  // no leftovers
}

TEST(EditorSaving, AnEmptyBoardDoesNotReplaceAFile) {
    PlaySession s;
    TempFolder folder;
    start_editor(s, "thanks.combrite");  // one cell at (0, 0)
    s.click_cell({0, 0}, MouseButton::RIGHT);
    s.step();
    std::ofstream(folder.file("kept.combrite")) << "kept";
    EXPECT_FALSE(s.game->editor().save_level_file(folder.file("kept.combrite")));
    EXPECT_EQ(read_file(folder.file("kept.combrite")), "kept");
}

TEST(EditorDialogs, CtrlOOpensALoadDialogInTheMakersLevelsFolderThatLoadsTheChosenFile) {
    PlaySession s;
    start_editor(s);
    std::filesystem::create_directories(s.user.file("levels"));
    // The destination is an existing folder, so the file is copied into it under its own name. It
    // has to be there before the dialog opens and lists its entries.
    std::filesystem::copy(std::filesystem::path(COMBRITE_FIXTURES_DIR) / "screens/res/levels/marker.combrite",
                          s.user.file("levels"));
    s.key(Key::O, true);
    FileDialog* dialog = s.game->editor().open_dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->file_mode(), FileDialog::FileMode::OPEN_FILE);
    // Asks whether both paths lead to the same folder, so links or a different spelling of the
    // path don't matter.
    EXPECT_TRUE(std::filesystem::equivalent(dialog->current_dir(), s.user.file("levels")));
    EXPECT_EQ(dialog->listed_entries(), std::vector<std::string>{"marker.combrite"});
    // Choosing a file: a tap on its entry, a tap on the dialog's button.
    dialog->set_current_file("marker.combrite");
    press_control(s, *dialog->ok_button());
    EXPECT_FALSE(s.game->editor().open_dialog());
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Marker by Tester");
    EXPECT_TRUE(s.game->board().get_column({0, 0}));
    EXPECT_EQ(s.game->board().cells.size(), 3u);  // the release over the dialog placed nothing
}

TEST(EditorDialogs, TheSaveButtonProposesANameAndEachPressMakesANewDialog) {
    PlaySession s;
    start_editor(s);
    press_editor_button(s, "SaveButton");
    FileDialog* first = s.game->editor().open_dialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->file_mode(), FileDialog::FileMode::SAVE_FILE);
    EXPECT_EQ(first->current_file(), "new_level.combrite");
    s.key(Key::ESCAPE);
    EXPECT_FALSE(s.game->editor().open_dialog());
    s.key(Key::S, true);
    FileDialog* second = s.game->editor().open_dialog();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    press_control(s, *second->ok_button());
    // Index 1 is the title line, after the format line. The title stays the loaded level's, while
    // the file takes the proposed name.
    EXPECT_EQ(lines_of(read_file(s.user.file("levels/new_level.combrite")))[1], "Five");
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Saved as new_level.combrite");
}

// A quick save (Ctrl+S, Enter) lands in the maker's folder, which the first use makes, even
// where the shipped levels could be written; a name already there is replaced only when asked.
TEST(EditorDialogs, AQuickSaveNeverReachesTheShippedLevelsAndReplacingAsksFirst) {
    PlaySession s;
    TempFolder shipped;
    // The levels are copied to a folder the test can write, so a save that went there would
    // succeed and show up as a changed file, without harming the fixtures.
    std::filesystem::copy(std::filesystem::path(COMBRITE_FIXTURES_DIR) / "screens/res", shipped.path,
                          std::filesystem::copy_options::recursive);
    // Set before the editor starts, so that the level is loaded from the copy.
    ResourcePaths::set_resource_root(shipped.path);
    const std::string shipped_five = read_file((shipped.path / "levels/five.combrite").string());
    start_editor(s);
    ASSERT_FALSE(std::filesystem::exists(s.user.file("levels")));
    s.key(Key::S, true);
    FileDialog* dialog = s.game->editor().open_dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(std::filesystem::equivalent(dialog->current_dir(), s.user.file("levels")));
    dialog->set_current_file("five.combrite");
    // No file has this name in the maker's folder yet, so Enter saves at once without a question.
    s.key(Key::ENTER);
    EXPECT_EQ(lines_of(read_file(s.user.file("levels/five.combrite")))[1], "Five");
    EXPECT_EQ(read_file((shipped.path / "levels/five.combrite").string()), shipped_five);

    // The same name again: the question comes first, and Cancel keeps the file as it was.
    s.click_cell(HIDDEN_BLUE);  // a number on the hidden blue cell: the text differs now
    const std::string first_save = read_file(s.user.file("levels/five.combrite"));
    // Cancel is tried first, while the file still holds the first save; the second round confirms
    // and replaces it.
    for (bool replace : {false, true}) {
        s.key(Key::S, true);
        dialog = s.game->editor().open_dialog();
        ASSERT_TRUE(dialog);
        dialog->set_current_file("five.combrite");
        press_control(s, *dialog->ok_button());
        auto* question = dynamic_cast<ConfirmationDialog*>(dialog->find_child("ReplaceDialog"));
        ASSERT_TRUE(question && question->is_visible_in_tree());
        EXPECT_EQ(question->text(), "A file named \"five.combrite\" already exists. Replace it?");
        press_control(s, replace ? *question->ok_button() : *question->cancel_button());
        // Cancel must leave the file equal to the first save, and confirming must make it differ.
        // The second half works only because the board was changed after that save.
        EXPECT_EQ(read_file(s.user.file("levels/five.combrite")) == first_save, !replace);
    }
}

TEST(EditorClipboard, CtrlCCopiesALevelTextThatReadsBackAsTheSameBoard) {
    PlaySession s;
    start_editor(s);
    s.click(MouseButton::LEFT, s.screen_of(EMPTY_SLOT));
    s.click_cell(EMPTY_SLOT, MouseButton::RIGHT);
    click_with(s, MouseButton::LEFT, s.screen_of(HIDDEN_BLUE), ctrl());
    s.key(Key::C, true);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Level copied to the clipboard");
    HexGrid read;
    const LevelRecord record = LevelLoader::parse_level(s.clipboard.get_text(), read);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.at("title"), "Five");
    // The copied text counts from the corner of the board's bounds, as a saved file does, so that
    // corner is taken off before comparing.
    EXPECT_EQ(facts(read), facts(s.game->board(), s.game->board().get_bounds().position));
}

// The verifier runs off the frame: the answer waits for the work runner.
class EditorVerify : public ::testing::Test {
protected:
    EditorVerify() { WorkRunner::set_current(&work); }
    // The destructor's body runs before the member work is destroyed, so the current runner never
    // points to an object that is gone.
    ~EditorVerify() override { WorkRunner::set_current(nullptr); }
    ManualWorkRunner work;
};

TEST_F(EditorVerify, VShowsWhetherTheBoardIsFairWithoutWaitingForTheAnswer) {
    struct Case {
        const char* level;
        const char* answer;
    };
    for (const Case c : {Case{"marker.combrite", "Verify: fair, grade exact: its hardest step needs one hint's count"},
                         {"five.combrite", "Verify: more than one solution, 2 cells can differ, first the hidden blue cell 2nd from "
                          "the left in the 1st row (ringed in orange; 3 cells stay undecided)"}}) {
        PlaySession s;
        start_editor(s, c.level);
        const std::string before = LevelLoader::save_level(s.game->board(), "t", "a");
        s.key(Key::V);
        EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Verifying...") << c.level;
        EXPECT_TRUE(s.game->editor().is_verifying());
        // The key press only queues the job. It stays with the manual runner until run_all, which
        // makes the state in between testable without real threads or timing.
        ASSERT_EQ(work.waiting(), 1u);
        s.step(3);
        EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Verifying...");  // no answer before the work ran
        work.run_all();
        // Running the job doesn't put the answer on screen by itself here: a frame follows so that
        // the editor can pick up the result.
        s.step();
        EXPECT_EQ(s.game->ui().status_text(), std::string("Mode: EDITOR | ") + c.answer) << c.level;
        EXPECT_FALSE(s.game->editor().is_verifying());
        EXPECT_EQ(LevelLoader::save_level(s.game->board(), "t", "a"), before);  // the board is as it was
    }
}

TEST_F(EditorVerify, AChangeMadeInTheEditorIsWhatGetsJudged) {
    PlaySession s;
    start_editor(s, "marker.combrite");
    // Hiding the revealed numbered cell at the bottom leaves the marker's count alone to decide.
    click_with(s, MouseButton::LEFT, s.screen_of({0, 6}), ctrl());
    s.key(Key::V);
    work.run_all();
    s.step();
    // The unchanged level is judged fair in the test above, so this answer can only come from the
    // board as edited.
    EXPECT_NE(s.game->ui().status_text().find("Verify: more than one solution"), std::string::npos)
        << s.game->ui().status_text();
}

TEST_F(EditorVerify, ANewerPressWinsOverAnAnswerStillOnItsWay) {
    PlaySession s;
    start_editor(s, "marker.combrite");
    s.key(Key::V);
    // Between the two presses the board changes from fair to having more than one solution, so the
    // status text tells which of the two answers is being shown.
    click_with(s, MouseButton::LEFT, s.screen_of({0, 6}), ctrl());
    s.key(Key::V);
    work.run_all();
    s.step();
    EXPECT_NE(s.game->ui().status_text().find("more than one solution"), std::string::npos);
    // More frames pass, so that an answer from the first press arriving late would have the chance
    // to overwrite the newer one.
    s.step(2);
    EXPECT_NE(s.game->ui().status_text().find("more than one solution"), std::string::npos);
}

}  // namespace
}  // namespace combrite
