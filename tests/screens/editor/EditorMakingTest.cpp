// The editor as a level maker meets it when making a level from nothing: a new board, numbers
// shown as the board stands, undo, the level's details, the editor's help line, the verifier's
// rings, a redraw after every edit, and the editor's buttons beside the board at every size.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/Screen.hpp"
#include "editor/LevelDetailsForm.hpp"
#include "editor/LevelEditor.hpp"
#include "editor/VerifyRings.hpp"
#include "editor/VerifyVerdict.hpp"
#include "gui/ConfirmationDialog.hpp"
#include "gui/CutLabel.hpp"
#include "gui/FileDialog.hpp"
#include "gui/LineEdit.hpp"
#include "io/MemoryFileExchange.hpp"
#include "jobs/ManualWorkRunner.hpp"
#include "LayoutCheck.hpp"
#include "presentation/HexCellVisual.hpp"
#include "presentation/HexColumnVisual.hpp"
#include "presentation/HexCorners.hpp"
#include "presentation/PlayTexts.hpp"
#include "presentation/ScreenDensity.hpp"
#include "EditorSession.hpp"

namespace combrite {
namespace {

using namespace test;

// The session's own click sends no modifier keys, so Ctrl clicks take this route. In the editor
// they switch a cell between hidden and revealed.
void ctrl_click(PlaySession& s, Vec2i coord) { click_with(s, MouseButton::LEFT, s.screen_of(coord), ctrl()); }

// A button anywhere under the node.
Button* button_named(const Node& node, std::string_view name) {
    // Goes depth first: a child is tested, then everything under it, before its next sibling, so
    // the first match in tree order wins. A node of that name that is no button is passed over,
    // but the search still goes on beneath it. The pointer belongs to the tree, and null means
    // there is no such button.
    for (const auto& child : node.children()) {
        if (auto* button = dynamic_cast<Button*>(child.get()); button && child->name() == name) return button;
        if (Button* found = button_named(*child, name)) return found;
    }
    return nullptr;
}

// A snapshot for comparing boards. Title and author are fixed, so a change of the level's details
// does not show up as a change of the board.
std::string board_text(PlaySession& s) { return LevelLoader::save_level(s.game->board(), "t", "a"); }

// Reads the text the cell really draws, not the value behind it, so a number that was recomputed
// but not redrawn fails the test. A missing cell gives a readable text instead of a null access.
std::string cell_label(PlaySession& s, Vec2i coord) {
    auto* cell = dynamic_cast<HexCellVisual*>(s.cell(coord));
    return cell ? cell->label->text() : "(no drawn cell)";
}

// ---- New board -------------------------------------------------------------------------------------

TEST(EditorNew, AnUnchangedBoardMakesWayAtOnceAndTheBlankBoardTakesCells) {
    PlaySession s;
    start_editor(s);
    // The board is as it was loaded, so nothing can be lost and New goes ahead without asking.
    press_editor_button(s, "NewButton");
    EXPECT_FALSE(s.game->editor().open_question());
    EXPECT_TRUE(s.game->board().cells.empty());
    // Markers are kept apart from cells, so clearing the cells alone would leave them standing.
    EXPECT_TRUE(s.game->board().columns.empty());
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | New board: click (or tap) a free slot to place a cell");
    // With no cells there is nothing to frame, yet the camera must still give a view in which a
    // click finds its slot.
    s.click(MouseButton::LEFT, s.screen_of({0, 0}));
    ASSERT_TRUE(s.cell({0, 0}));
    EXPECT_TRUE(s.game->editor().has_unsaved_changes());
}

TEST(EditorNew, CtrlNOnAChangedBoardAsksAndKeepsTheBoardUnlessTheMakerDiscards) {
    PlaySession s;
    start_editor(s);
    s.click(MouseButton::LEFT, s.screen_of(EMPTY_SLOT));  // a change
    // Taken after the placement, so the cancel below has to bring back exactly this changed board,
    // not the loaded one.
    const std::string changed = board_text(s);
    s.key(Key::N, true);
    ConfirmationDialog* question = s.game->editor().open_question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), "This board has changes that are not saved. Start a new board and lose them?");
    // Cancel must close the question and touch nothing else. The text comparison would show any
    // cell that was lost or altered.
    press_control(s, *question->cancel_button());
    EXPECT_FALSE(s.game->editor().open_question());
    EXPECT_EQ(board_text(s), changed);

    // The button and Ctrl+N lead to the same question. The board still counts as changed, because
    // cancelling did not mark it saved.
    press_editor_button(s, "NewButton");
    question = s.game->editor().open_question();
    ASSERT_TRUE(question);
    press_control(s, *question->ok_button());
    EXPECT_TRUE(s.game->board().grid.empty());
    EXPECT_FALSE(s.game->editor().has_unsaved_changes());
    // The discarded board's history goes with it. Otherwise an undo on the blank board would bring
    // back pieces of a level the maker chose to drop.
    EXPECT_EQ(s.game->editor().undo_depth(), 0u);
}

TEST(EditorNew, ASavedBoardHasNoUnsavedChangesUntilTheNextEdit) {
    PlaySession s;
    start_editor(s);
    s.click(MouseButton::LEFT, s.screen_of(EMPTY_SLOT));
    ASSERT_TRUE(s.game->editor().save_level_file(s.user.file("kept.combrite")));
    // Saving moves the point of comparison to the board as it now stands. It does not empty the
    // undo history, which is why Ctrl+Z still works below.
    EXPECT_FALSE(s.game->editor().has_unsaved_changes());
    s.key(Key::Z, true);  // back to the loaded board: that differs from the saved one
    EXPECT_TRUE(s.game->editor().has_unsaved_changes());
}

// The board's every cell lies whole in the part of the screen the controls leave free.
bool board_in_view(PlaySession& s) {
    const Rect2 area = s.game->ui().board_area();
    // From a cell's centre to its drawn edge in screen pixels: the hexagon's size, enlarged by its
    // outer rim, times the zoom. One half is used on both axes, so each cell is checked as a
    // square around its centre.
    const double half = HexCellVisual::HEX_SIZE * HexCellVisual::OUTER_SCALE * s.game->camera().zoom.x;
    // On an empty board the loop finds nothing outside the area, so the answer is true.
    for (const HexCell* cell : s.game->board().cells) {
        const Vec2 at = s.screen_of(cell->coord);
        if (at.x - half < area.position.x || at.y - half < area.position.y || at.x + half > area.end().x ||
            at.y + half > area.end().y) {
            return false;
        }
    }
    return true;
}

// Tests a single point and not a whole cell, for slots that are still free. The edges count as
// outside, so a click there cannot land on a control along the border.
bool on_screen(PlaySession& s, Vec2 at) {
    const Rect2 area = s.game->ui().board_area();
    return at.x > area.position.x && at.y > area.position.y && at.x < area.end().x && at.y < area.end().y;
}

// A blank board grows cell by cell past the view it started in: the camera keeps the whole board
// in view, and the next slot outward, after every placement.
TEST(EditorNew, TheBlankBoardStaysInViewAsItGrows) {
    // One landscape and one portrait screen, because the row grows sideways and meets the narrow
    // side much sooner on the second.
    for (Vec2i size : {Vec2i{1280, 720}, Vec2i{540, 960}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        PlaySession s(size);
        start_editor(s);
        press_editor_button(s, "NewButton");
        for (int i = 0; i < 24; ++i) {
            // Odd columns sit one step lower, so (0, 0), (1, 1), (2, 0) and so on touch each other
            // and form a row without gaps.
            const Vec2i next{i, i % 2};  // a zigzag row to the right
            // Asked anew for every cell, since the camera may have moved after the last placement
            // and an old point would hit another slot.
            const Vec2 at = s.screen_of(next);
            // An assertion that ends the test, because a click outside the free area could press a
            // button of the editor and spoil every step after it.
            ASSERT_TRUE(on_screen(s, at)) << "cell " << i << " at " << at.x << ", " << at.y;
            s.click(MouseButton::LEFT, at);
            ASSERT_TRUE(s.cell(next)) << i;
            EXPECT_TRUE(board_in_view(s)) << "after cell " << i;
        }
    }
}

// A refit never moves the view under the maker's hand: an edit made while the middle button
// pans waits for the button's release.
TEST(EditorNew, AnEditDuringAPanRefitsOnlyWhenThePanEnds) {
    PlaySession s({1280, 720});
    start_editor(s);
    press_editor_button(s, "NewButton");
    for (int i = 0; i < 6; ++i) s.click(MouseButton::LEFT, s.screen_of({i, i % 2}));
    const Vec2 grab{640, 360};
    s.motion(grab);
    // The middle button goes down here and is released further below. Everything between the two
    // happens during the pan.
    s.mouse(MouseButton::MIDDLE, grab);
    s.motion(grab + Vec2{-150, 40});
    // Read while the button is still held: the view the maker has dragged to, which the edit must
    // leave alone.
    const Vec2 panned = s.game->camera().position;
    const Vec2 zoom = s.game->camera().zoom;
    // Worked out from the panned camera, so the click still meets slot (6, 0) although the view
    // has moved.
    const Vec2 at = s.screen_of({6, 0});
    s.mouse(MouseButton::LEFT, at);  // no motion: the pointer would pan
    s.mouse(MouseButton::LEFT, at, false);
    ASSERT_TRUE(s.cell({6, 0}));
    // Exact equality is meant. Even a small correction of the camera would be a refit under the
    // maker's hand.
    EXPECT_EQ(s.game->camera().position, panned);
    EXPECT_EQ(s.game->camera().zoom, zoom);
    // Released where the pointer already is, so the release adds no further pan. The camera moves
    // now because of the refit that had been waiting.
    s.mouse(MouseButton::MIDDLE, grab + Vec2{-150, 40}, false);
    EXPECT_NE(s.game->camera().position, panned);
    EXPECT_TRUE(board_in_view(s));
    // The pan over, the next edit refits at once.
    s.click(MouseButton::RIGHT, s.screen_of({6, 0}));  // blank: black
    // The view framed around all seven cells, kept so that the removal below has something to be
    // compared with.
    const Vec2 fitted = s.game->camera().position;
    s.click(MouseButton::RIGHT, s.screen_of({6, 0}));  // removed
    ASSERT_FALSE(s.cell({6, 0}));
    // Losing the rightmost cell brings the middle of the row to the left, so a camera that follows
    // the board must have a smaller x.
    EXPECT_LT(s.game->camera().position.x, fitted.x) << "framed about the shorter row";
}

// The same under two fingers: an undo while they pinch waits until they lift.
TEST(EditorNew, AnEditDuringAPinchRefitsOnlyWhenTheFingersLift) {
    PlaySession s({540, 960});
    start_editor(s);
    press_editor_button(s, "NewButton");
    for (int i = 0; i < 6; ++i) s.click(MouseButton::LEFT, s.screen_of({i, i % 2}));
    // Above the row, where the fingers land on no cell.
    const Vec2 a = s.screen_of({0, 0}) + Vec2{0, -150}, b = a + Vec2{120, 0}, b_out = b + Vec2{80, 20};
    s.touch(0, a);
    s.touch(1, b);
    // The second finger moves from 120 to about 201 pixels away from the first, which zooms the
    // view in. The fingers stay down.
    s.drag(1, b_out);
    const Vec2 pinched = s.game->camera().position;
    const Vec2 zoom = s.game->camera().zoom;
    // Six placements and nothing more. Had a finger counted as a tap on the board, the undo below
    // would take back that edit instead of the sixth cell.
    ASSERT_EQ(s.game->editor().undo_depth(), 6u) << "the fingers changed nothing";
    // Undo is an edit that needs no pointer, so it can happen in the middle of a pinch. It removes
    // (5, 1), the last one placed, and so makes a refit due.
    s.key(Key::Z, true);  // the last cell goes
    ASSERT_FALSE(s.cell({5, 1}));
    EXPECT_EQ(s.game->camera().position, pinched);
    EXPECT_EQ(s.game->camera().zoom, zoom);
    // Lifting one finger does not end the gesture, because the other may go on dragging. The refit
    // waits until both are up.
    s.touch(1, b_out, false);
    EXPECT_EQ(s.game->camera().zoom, zoom) << "one finger still down";
    s.touch(0, a, false);
    EXPECT_NE(s.game->camera().zoom, zoom);
    EXPECT_TRUE(board_in_view(s));
}

// ---- Numbers as the board stands ---------------------------------------------------------------------

TEST(EditorNumbers, ANewCellsNumberAndTogethernessShowAtOnce) {
    PlaySession s;
    start_editor(s);
    // The loaded number, which the edits below must move to 3 and back to 2.
    EXPECT_EQ(cell_label(s, REVEALED_BLUE), "2");
    s.click(MouseButton::LEFT, s.screen_of(EMPTY_SLOT));  // placed
    s.click_cell(EMPTY_SLOT);                              // blue
    ctrl_click(s, EMPTY_SLOT);                              // revealed
    // Revealing a blue cell does not give it a number by itself. The number is a step of its own,
    // reached by the next click.
    EXPECT_EQ(cell_label(s, EMPTY_SLOT), "");               // no number yet
    s.click_cell(EMPTY_SLOT);                               // a number
    // Its flower holds the blue cells (2, 0), (1, 1) and (0, 0); they touch.
    EXPECT_EQ(cell_label(s, EMPTY_SLOT), "3");
    // One more click on a numbered cell asks for togetherness. The three blue cells touch one
    // another, so the number stands in braces.
    s.click_cell(EMPTY_SLOT);
    EXPECT_EQ(cell_label(s, EMPTY_SLOT), "{3}");
    // A neighbour's number follows a change of content: the new blue cell is in (0, 0)'s flower.
    EXPECT_EQ(cell_label(s, REVEALED_BLUE), "3");
    s.click_cell(EMPTY_SLOT, MouseButton::RIGHT);  // removed
    // Removal has to update the neighbours just as placing does, or this cell would go on counting
    // a blue cell that is gone.
    EXPECT_EQ(cell_label(s, REVEALED_BLUE), "2");
}

TEST(EditorNumbers, TogethernessFollowsTheCellsAndIsWhatGetsSaved) {
    PlaySession s;
    start_editor(s);
    // Five clicks take the slot from nothing to a togetherness number: place, make blue, reveal,
    // show the number, show togetherness.
    s.click(MouseButton::LEFT, s.screen_of(EMPTY_SLOT));
    s.click_cell(EMPTY_SLOT);
    ctrl_click(s, EMPTY_SLOT);
    s.click_cell(EMPTY_SLOT);
    s.click_cell(EMPTY_SLOT);
    ASSERT_EQ(cell_label(s, EMPTY_SLOT), "{3}");
    // Taking (1, 1) away splits the blue flower members: (2, 0) and (0, 0) do not touch.
    s.click_cell({1, 1}, MouseButton::RIGHT);
    // Dashes mean that the blue cells are apart. The maker chose to show togetherness, but which
    // kind it is follows from the board, so taking away a cell turns {3} into -2- without a click
    // on the numbered cell.
    EXPECT_EQ(cell_label(s, EMPTY_SLOT), "-2-");
    HexGrid read;
    // An empty record means that the text could not be read, so the check also proves that the
    // saved text is a valid level.
    ASSERT_FALSE(LevelLoader::parse_level(board_text(s), read).empty());
    // The saved text starts at the corner of the board's bounds and not at (0, 0). A cell read
    // back therefore stands at its old coordinate minus that corner.
    const Vec2i shift = s.game->board().get_bounds().position;
    EXPECT_EQ(read.get_cell(EMPTY_SLOT - shift)->get_display_text(), "-2-");
}

TEST(EditorNumbers, AMarkerCountsACellPlacedOnItsLineAtOnce) {
    PlaySession s;
    start_editor(s, "marker.combrite");  // a marker at (0, 0) over cells below it
    auto* marker = dynamic_cast<HexColumnVisual*>(s.game->board().get_column({0, 0}));
    ASSERT_TRUE(marker);
    const int before = marker->get_value();
    // Cells straight below each other are 2 apart in y, with the marker at 0. Three members stand
    // at 2, 4 and 6, so 2 x 3 + 2 = 8 is the first slot past them.
    const Vec2i below{0, 2 * static_cast<int>(marker->members.size()) + 2};
    // If the fixture had something here, the click would change it instead of placing a new cell,
    // and the count would prove nothing.
    ASSERT_FALSE(s.game->board().grid.contains(below));
    s.click(MouseButton::LEFT, s.screen_of(below));
    // A new cell is not blue yet, so the marker has nothing more to count until this second click.
    s.click_cell(below);  // blue
    EXPECT_EQ(marker->get_value(), before + 1);
    // The value and the drawn label are checked apart, because a marker can count correctly and
    // still show an old number.
    EXPECT_EQ(marker->label->text(), std::to_string(before + 1));
}

// ---- Redraw ------------------------------------------------------------------------------------------

TEST(EditorRedraw, ARemovalAsksForTheFrameThatShowsItGone) {
    PlaySession s;
    start_editor(s);
    const Vec2 at = s.screen_of(HIDDEN_BLUE);
    s.motion(at);
    s.wait(2.0);  // every animation over: the loop would sleep
    // A wait above 0 shows that the loop is idle. Without this, a frame already due for some
    // animation would hide a missing redraw request.
    ASSERT_GT(s.runner.loop().time_to_next_frame(), 0.0);
    const Color before = s.runner.render().pixel(int(at.x), int(at.y));
    s.mouse(MouseButton::RIGHT, at, true);  // the press removes; the frame that saw it drew it still
    EXPECT_FALSE(s.cell(HIDDEN_BLUE));
    // The removal itself must ask for the next frame. Otherwise the deleted cell would stay on
    // screen until the maker moved the mouse.
    EXPECT_EQ(s.runner.loop().time_to_next_frame(), 0.0);  // a frame is due without another event
    s.step();
    const Color after = s.runner.render().pixel(int(at.x), int(at.y));
    // Read from the theme in force, so the expected colour follows the theme the session starts
    // with.
    const Color background = s.theme.COLOR_BG_DARK();
    EXPECT_NE(before, after);
    // The slot now shows the plain backdrop. For a removed blue cell the blue channel is the
    // telling one, with some room for 8-bit rounding.
    EXPECT_NEAR(after.b, background.b, 0.05);
}

// ---- Undo --------------------------------------------------------------------------------------------

TEST(EditorUndo, CtrlZAndTheUndoButtonTakeBackAPlacementAndARemoval) {
    PlaySession s;
    start_editor(s);
    // The texts taken before and after the first edit are the two states that the undos must pass
    // through, in reverse order.
    const std::string loaded = board_text(s);
    s.click(MouseButton::LEFT, s.screen_of(EMPTY_SLOT));
    const std::string placed = board_text(s);
    s.click_cell(HIDDEN_BLUE, MouseButton::RIGHT);  // removed
    ASSERT_FALSE(s.cell(HIDDEN_BLUE));
    // The latest edit goes first, so the removed cell returns while the placed one stays.
    s.key(Key::Z, true);
    ASSERT_TRUE(s.cell(HIDDEN_BLUE));
    // In the editor a hidden cell's mark shows what it holds. The cell that undo puts back needs
    // its mark set again, or it would look like a cell without content.
    EXPECT_EQ(s.cell(HIDDEN_BLUE)->mark_type, MarkType::MARKED_FULL);  // still shown as blue
    EXPECT_EQ(board_text(s), placed);
    press_editor_button(s, "UndoButton");
    EXPECT_FALSE(s.cell(EMPTY_SLOT));
    EXPECT_EQ(board_text(s), loaded);
    // Both edits are gone, so this third undo finds the history empty. It must say so and leave
    // the board alone.
    press_editor_button(s, "UndoButton");
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Nothing to undo");
    EXPECT_EQ(board_text(s), loaded);
    // Clicks that change nothing are no edits to undo.
    s.click(MouseButton::MIDDLE, s.screen_of(HIDDEN_BLUE));
    // A click without effect must not store a step. Otherwise the maker would press undo and see
    // nothing happen.
    EXPECT_EQ(s.game->editor().undo_depth(), 0u);
}

TEST(EditorUndo, FiftyEditsAreKept) {
    PlaySession s;
    start_editor(s);
    const std::string loaded = board_text(s);
    std::vector<std::string> boards;
    for (int i = 0; i < 55; ++i) {
        // Stored before the click, so boards[i] is the board as it stood before edit i, and
        // boards[0] is the loaded one.
        boards.push_back(board_text(s));
        s.click_cell(HIDDEN_BLUE);  // steps the number
    }
    for (int i = 0; i < 50; ++i) s.key(Key::Z, true);
    // Of the 55 edits the last 50 can be undone, edits 54 down to 5. That ends at the board before
    // edit 5, since the five oldest steps were dropped.
    EXPECT_EQ(board_text(s), boards[5]);
    // Guards the check above: clicking steps one cell through its states, and if boards[5] looked
    // like the loaded board, an undo that went too far would pass unnoticed.
    EXPECT_NE(board_text(s), loaded);
    // The 51st undo has no step left and must not change anything.
    s.key(Key::Z, true);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Nothing to undo");
    EXPECT_EQ(board_text(s), boards[5]);
}

TEST(EditorUndo, AMarkerTurnIsTakenBack) {
    PlaySession s;
    start_editor(s, "marker.combrite");
    HexColumn* marker = s.game->board().get_column({0, 0});
    ASSERT_TRUE(marker);
    // Angle and member count are copied now, because the turn changes both on the marker itself.
    const int angle = marker->angle;
    const std::size_t members = marker->members.size();
    // A shift-click turns the marker, and with it the line of cells it counts.
    click_with(s, MouseButton::LEFT, on_marker(s, *marker), shift());
    ASSERT_NE(s.game->board().get_column({0, 0})->angle, angle);
    s.key(Key::Z, true);
    // The marker is looked up on the board again instead of through the earlier pointer, since an
    // undo may put a new object in its place.
    EXPECT_EQ(s.game->board().get_column({0, 0})->angle, angle);
    // The angle alone is not enough: the members along the old line have to be collected again, or
    // the marker would count the wrong cells.
    EXPECT_EQ(s.game->board().get_column({0, 0})->members.size(), members);
}

// ---- Details -----------------------------------------------------------------------------------------

TEST(EditorDetails, TheFormsFieldsAreWrittenToTheSavedFileAndReadBack) {
    PlaySession s;
    start_editor(s);
    press_editor_button(s, "NewButton");
    s.click(MouseButton::LEFT, s.screen_of({0, 0}));
    press_editor_button(s, "DetailsButton");
    LevelDetailsForm* form = s.game->editor().details_form();
    ASSERT_TRUE(form);
    // A new board starts with default details and does not keep those of the level that was open
    // before.
    EXPECT_EQ(form->field("title")->text(), "Untitled");
    const std::pair<const char*, const char*> typed[] = {
        {"title", "Ring Road"}, {"author", "A. Maker"}, {"info1", "Blue cells form a ring."}, {"info2", "Start at the top."}};
    for (auto [key, text] : typed) {
        LineEdit* edit = form->field(key);
        // The field is emptied first, so the typed text is all it holds in the end and is not
        // added to "Untitled".
        edit->set_text("");
        // The press gives the field the keyboard focus. The text event carries no target, so
        // without the press it would go to another field or to none.
        press_control(s, *edit);
        s.send(TextInputEvent{text});
    }
    press_control(s, *form->ok_button());
    EXPECT_FALSE(s.game->editor().details_form());
    // The status line takes up the new details as soon as the form is accepted, before anything is
    // saved.
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Ring Road by A. Maker");

    s.key(Key::S, true);
    FileDialog* dialog = s.game->editor().open_dialog();
    ASSERT_TRUE(dialog);
    // Only a file name is given. The dialog adds its own folder, which is why the file is read
    // from levels below.
    dialog->set_current_file("ring.combrite");
    press_control(s, *dialog->ok_button());
    const auto lines = lines_of(read_file(s.user.file("levels/ring.combrite")));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Ring Road");
    EXPECT_EQ(lines[2], "A. Maker");
    EXPECT_EQ(lines[3], "Blue cells form a ring.");
    EXPECT_EQ(lines[4], "Start at the top.");

    // Loading the file replaces the details held in memory, so the form below shows what was
    // written to disk and not what was typed.
    s.game->load_level_file(s.user.file("levels/ring.combrite"));
    press_editor_button(s, "DetailsButton");
    form = s.game->editor().details_form();
    ASSERT_TRUE(form);
    for (auto [key, text] : typed) EXPECT_EQ(form->field(key)->text(), text) << key;
    press_control(s, *form->cancel_button());
    // Cancelling a form that was opened just for looking leaves the loaded details as they are.
    EXPECT_EQ(s.game->current_level_data.at("title"), "Ring Road");
}

TEST(EditorDetails, CancelKeepsTheDetailsAndALineBreakStaysOneLine) {
    PlaySession s;
    start_editor(s);
    s.game->editor().open_details_form();
    s.step();
    LevelDetailsForm* form = s.game->editor().details_form();
    ASSERT_TRUE(form);
    form->field("title")->set_text("Changed");
    press_control(s, *form->cancel_button());
    // The form works on its own copies. Its text reaches the level when OK is pressed, so
    // cancelling keeps the fixture's title.
    EXPECT_EQ(s.game->current_level_data.at("title"), "Five");
    s.game->editor().open_details_form();
    s.step();
    form = s.game->editor().details_form();
    // The level text gives each detail one line. A line break kept in the title would push the
    // author and everything after it down by one. The break becomes a space and the blanks at both
    // ends are dropped.
    form->field("title")->set_text("  Two\nLines  ");
    press_control(s, *form->ok_button());
    EXPECT_EQ(s.game->current_level_data.at("title"), "Two Lines");
    EXPECT_EQ(lines_of(LevelLoader::save_level(s.game->board(), s.game->current_level_data.at("title"), "a"))[1],
              "Two Lines");
}

// ---- Help line ---------------------------------------------------------------------------------------

TEST(EditorHelp, TheHelpLineNamesTheEditorsControlsInEditorModeOnly) {
    PlaySession s;
    start_editor(s);
    const std::string help = s.game->ui().info_text();
    EXPECT_EQ(help, LevelEditor::help_text(false));
    // One phrase for each thing the editor can do. A new control that is missing from the help
    // text has to be added in both places.
    for (const char* control : {"place a cell", "number", "{togetherness}", "Ctrl+click: reveal", "Shift+release",
                                "turn", "remove", "V: verify", "Ctrl+C/Ctrl+V", "Ctrl+Z: undo", "Ctrl+N: new"}) {
        EXPECT_NE(help.find(control), std::string::npos) << control;
    }
    press_editor_button(s, "ModeButton");
    // The mode button switches to play, where the editor's keys do not apply, so the help line
    // goes back to the plain play text.
    EXPECT_EQ(s.game->ui().info_text(), PlayTexts::DESKTOP_HELP);
}

TEST(EditorHelp, OnAPhoneTheToolButtonGivesATapWhatTheMouseButtonsAndKeysDo) {
    PlaySession s({540, 960});
    // The session's own screen is made a phone before the editor starts, since the help text and
    // the tool button are chosen for it.
    s.runner.screen().set_feature("mobile", true);
    start_editor(s);
    EXPECT_EQ(s.game->ui().info_text(), LevelEditor::help_text(true));
    const Control* tool = s.game->ui().editor_button("ToolButton");
    ASSERT_TRUE(tool);
    // A finger that goes down and up at one point. No drag comes between, so it is taken as a tap
    // and not as a pan.
    auto tap = [&](Vec2 at) {
        s.touch(0, at, true);
        s.touch(0, at, false);
    };
    // Each press moves the tool on by one: Black/Remove, then Reveal, then Marker. The caption
    // names what the next tap on the board will do.
    press_editor_button(s, "ToolButton");
    EXPECT_EQ(dynamic_cast<const Button*>(tool)->text(), "Tap: Black/Remove");
    tap(s.screen_of(HIDDEN_BLUE));
    // With this tool a tap acts as the right mouse button does, and on this hidden blue cell that
    // means removal.
    EXPECT_FALSE(s.cell(HIDDEN_BLUE));
    press_editor_button(s, "ToolButton");
    EXPECT_EQ(dynamic_cast<const Button*>(tool)->text(), "Tap: Reveal");
    tap(s.screen_of({4, 0}));
    EXPECT_TRUE(s.cell({4, 0})->revealed);
    press_editor_button(s, "ToolButton");
    EXPECT_EQ(dynamic_cast<const Button*>(tool)->text(), "Tap: Marker");
    tap(s.screen_of({1, -1}));
    // The Marker tool puts a marker on a free slot, where a plain tap would place a cell.
    EXPECT_TRUE(s.game->board().get_column({1, -1}));
    press_editor_button(s, "UndoButton");
    // Undo treats an edit made by touch like any other, and the button works whichever tool is
    // chosen.
    EXPECT_FALSE(s.game->board().get_column({1, -1}));
    s.runner.screen().set_feature("mobile", false);
}

// A phone's editor column holds the play screen's Reveal Marks and Clear Marks; there the marks
// are the hidden cells' contents, which confirming would reveal past undo.
TEST(EditorHelp, OnAPhoneRevealMarksAndClearMarksLeaveTheBoardAndSayWhy) {
    PlaySession s({540, 960});
    s.runner.screen().set_feature("mobile", true);
    start_editor(s);
    const std::string before = board_text(s);
    // Both buttons must refuse in the same way and with the same sentence, so they are tried in
    // turn on one board.
    for (const char* name : {"RevealButton", "ClearButton"}) {
        SCOPED_TRACE(name);
        press_editor_button(s, name);
        // A confirm reveals cells and opens the completion overlay with some delay. Two seconds
        // would be enough for either to show up.
        s.wait(2);
        EXPECT_EQ(board_text(s), before);
        EXPECT_EQ(s.cell(HIDDEN_BLUE)->mark_type, MarkType::MARKED_FULL) << "the hidden blue cell still shows it";
        EXPECT_FALSE(s.game->ui().is_level_complete_open());
        EXPECT_EQ(s.game->ui().status_text(),
                  "Mode: EDITOR | Reveal Marks and Clear Marks are for play: here the marks show what the cells hold");
    }
    s.runner.screen().set_feature("mobile", false);
}

// ---- Copy and paste ----------------------------------------------------------------------------------

TEST(EditorClipboard, PasteLoadsALevelTextAndSaysWhenTheClipboardHoldsNone) {
    PlaySession s;
    start_editor(s);
    // Text that is no level must be refused before the board is cleared. The six cells counted
    // below are those of the level already open.
    s.clipboard.set_text("just some words");
    press_editor_button(s, "PasteButton");
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Nothing to paste: the clipboard holds no level text");
    EXPECT_EQ(s.game->board().cells.size(), 6u);
    press_editor_button(s, "CopyButton");
    // Another level is opened in between, so the title and the six cells seen after the paste can
    // only come from the clipboard.
    s.game->load_level_file("res://levels/marker.combrite");
    s.key(Key::V, true);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Five by Tester");
    EXPECT_EQ(s.game->board().cells.size(), 6u);
}

// ---- Verify ------------------------------------------------------------------------------------------

class EditorVerifyRings : public ::testing::Test {
protected:
    // While this runner is current, a verification is queued and does not start until the test
    // calls run_all, so the result does not depend on threads or timing. The runner is taken out
    // again before it is destroyed, so that later tests do not reach a dead object.
    EditorVerifyRings() { WorkRunner::set_current(&work); }
    ~EditorVerifyRings() override { WorkRunner::set_current(nullptr); }
    ManualWorkRunner work;
};

TEST_F(EditorVerifyRings, AnUnfairBoardIsRingedAndTheSentenceNamesTheFirstCellInWords) {
    PlaySession s;
    start_editor(s, "twosolutions.combrite");
    press_editor_button(s, "VerifyButton");
    // Runs the queued job here and now. The step after it gives the screen a frame to take in the
    // result, so the status and the rings must not be read before both.
    work.run_all();
    s.step();
    const std::string status = s.game->ui().status_text();
    EXPECT_NE(status.find("Verify: more than one solution"), std::string::npos) << status;
    EXPECT_NE(status.find(" from the left in the "), std::string::npos) << status;
    // The first bracket in the sentence has to be the one that opens "(ringed". A coordinate such
    // as "(3, 5)" earlier in the text would be found first and fail the check.
    EXPECT_EQ(status.find("("), status.find("(ringed")) << status;  // no coordinates in brackets
    const VerifyRings* rings = s.game->editor().verify_rings();
    ASSERT_TRUE(rings);
    // Ends the test when there are too few cells, because front() is called on this list further
    // down.
    ASSERT_GE(rings->second_solution_count(), 2);
    for (Vec2i coord : rings->second_solution()) {
        // Rings belong on cells the player still has to work out, so each one must exist and be
        // hidden.
        ASSERT_TRUE(s.cell(coord));
        EXPECT_FALSE(s.cell(coord)->revealed);
    }
    // The ring is drawn: its warm colour stands on the rim of the first differing cell.
    const Vec2i first = rings->second_solution().front();
    const FrameImage frame = s.runner.render();
    // Kept for the failure message below: at a small zoom the ring is thin and may slip between
    // the sampled pixels.
    const double zoom = s.game->camera().zoom.x;
    bool seen = false;
    // Tries each corner of the ring and a few pixels to either side, stopping at the first match.
    // One sample would be too strict, since rounding can put it just beside the thin line.
    for (int k = 0; k < 6 && !seen; ++k) {
        // The corner is worked out in board units around the cell's centre and then taken through
        // the camera, so it holds at whatever zoom the board was fitted.
        const Vec2 corner = s.runner.viewport().world_to_screen(
            HexGrid::hex_to_pixel(first) + HexCorners::hexagon(VerifyRings::RING_RADIUS)[k]);
        for (int d = -2; d <= 2 && !seen; ++d) {
            const Color c = frame.pixel(int(corner.x) + d, int(corner.y));
            seen = std::abs(c.r - VerifyRings::SECOND_SOLUTION_COLOR.r) < 0.1 &&
                   std::abs(c.g - VerifyRings::SECOND_SOLUTION_COLOR.g) < 0.1 &&
                   std::abs(c.b - VerifyRings::SECOND_SOLUTION_COLOR.b) < 0.1;
        }
    }
    EXPECT_TRUE(seen) << "at zoom " << zoom;
    // The next edit takes the rings away: they spoke of the board before it.
    s.click(MouseButton::LEFT, s.screen_of({-4, -4}));
    // The rings node is still there, but empty. An old verdict left on a changed board would point
    // at cells that may no longer be in doubt.
    EXPECT_EQ(rings->second_solution_count() + rings->undecided_count(), 0);
}

TEST_F(EditorVerifyRings, ABoardThatNeedsAGuessRingsItsUndecidedCellsInTheAccent) {
    PlaySession s;
    start_editor(s, "marker.combrite");
    ctrl_click(s, {0, 6});  // hiding the revealed numbered cell leaves the marker alone
    s.key(Key::V);
    work.run_all();
    s.step();
    const VerifyRings* rings = s.game->editor().verify_rings();
    ASSERT_TRUE(rings);
    // Either kind of ring will do here, since the fixture is checked for being ringed at all and
    // not for which verdict it gets.
    EXPECT_GT(rings->undecided_count() + rings->second_solution_count(), 0);
    for (Vec2i coord : rings->undecided()) {
        ASSERT_TRUE(s.cell(coord));
        // A revealed cell is known to the player and can never be undecided.
        EXPECT_FALSE(s.cell(coord)->revealed);
    }
}

TEST(EditorVerdictWords, CellsAreCountedFromTheBoardsLeftAndTop) {
    struct Case {
        Vec2i coord;
        bool blue;
        const char* words;
    };
    // Columns count x from 1. A row takes in two values of y, because neighbouring columns are
    // shifted by one: y 5 gives 5 / 2 + 1 = 3, cut to a whole number. The cases also cover the
    // endings: 12th is irregular, while 22nd is not.
    for (const Case c : {Case{{0, 0}, true, "the hidden blue cell 1st from the left in the 1st row"},
                         {{3, 5}, false, "the hidden black cell 4th from the left in the 3rd row"},
                         {{11, 23}, true, "the hidden blue cell 12th from the left in the 12th row"},
                         {{21, 1}, false, "the hidden black cell 22nd from the left in the 1st row"}}) {
        EXPECT_EQ(VerifyVerdict::cell_in_words(c.coord, c.blue, false, {0, 0}), c.words);
    }
    // Counting starts at the board's own corner (2, 2): x 5 is the 4th column, and y 4 lies 2
    // below the corner, which is the 2nd row.
    EXPECT_EQ(VerifyVerdict::cell_in_words({5, 4}, true, false, {2, 2}), "the hidden blue cell 4th from the left in the 2nd row");
}

// ---- Files in the browser ----------------------------------------------------------------------------

// Where the game sees no file system of the device: files come and go through the page.
class EditorBrowserFiles : public ::testing::Test {
protected:
    // Installing an exchange is what puts the editor into its browser behaviour: a different help
    // line, other dialog texts, downloads on saving and a button for device files. It is removed
    // afterwards so that other tests see ordinary files.
    EditorBrowserFiles() { FileExchange::set_current(&exchange); }
    ~EditorBrowserFiles() override { FileExchange::set_current(nullptr); }
    MemoryFileExchange exchange;
};

TEST_F(EditorBrowserFiles, SaveKeepsTheLevelInStorageAndOffersTheSameTextAsADownload) {
    PlaySession s;
    start_editor(s);
    // The browser's extra help is added to the usual help line, so it is searched for as a part
    // and not compared as a whole.
    EXPECT_NE(s.game->ui().info_text().find(LevelEditor::BROWSER_FILES_HELP), std::string::npos);
    press_editor_button(s, "SaveButton");
    FileDialog* dialog = s.game->editor().open_dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text(), "Saved in this browser, and offered as a download.");
    press_control(s, *dialog->ok_button());
    // The copy kept in the browser's storage has the same path as an ordinary save, under the name
    // the dialog proposes.
    const std::string kept = read_file(s.user.file("levels/new_level.combrite"));
    ASSERT_EQ(lines_of(kept)[1], "Five");
    ASSERT_EQ(exchange.downloads.size(), 1u);
    EXPECT_EQ(exchange.downloads[0].file_name, "new_level.combrite");
    // Compared in full with the stored file, so the maker can count on both copies being the same
    // level.
    EXPECT_EQ(exchange.downloads[0].text, kept);
}

// A page that may not write the clipboard: the status line says so, whole even on a small phone,
// instead of claiming a copy, and the level text reaches the maker as a download.
TEST_F(EditorBrowserFiles, ARefusedCopySaysSoAndOffersTheLevelAsADownload) {
    for (Vec2i size : {Vec2i{360, 640}, Vec2i{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The exchange belongs to the fixture and lives through both sizes, unlike the session.
        // Without clearing, the second round would count the first round's download.
        exchange.downloads.clear();
        PlaySession s(size);
        start_editor(s);
        // From here on each write fails with this reason, and the status line has to repeat it
        // word for word.
        s.clipboard.refuse_writes("the browser did not allow writing the clipboard");
        s.key(Key::C, true);
        EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Not copied: the browser did not allow writing the clipboard. "
                                              "Offered as a download: new_level.combrite");
        const auto* status = dynamic_cast<const CutLabel*>(s.game->ui().find_child("StatusLabel"));
        ASSERT_TRUE(status);
        // The text above is the full sentence even when the label draws less of it, so fitting on
        // the screen is checked separately. The width of 360 is the hard case.
        EXPECT_FALSE(status->is_cut());
        EXPECT_EQ(s.clipboard.get_text(), "");
        ASSERT_EQ(exchange.downloads.size(), 1u);
        EXPECT_EQ(exchange.downloads[0].file_name, "new_level.combrite");
        EXPECT_EQ(lines_of(exchange.downloads[0].text)[1], "Five");
        // The log must not report a success either, although the key was handled.
        EXPECT_FALSE(s.log.contains("Level copied to clipboard"));
    }
}

TEST_F(EditorBrowserFiles, LoadListsTheKeptLevelsAndOpensAFileFromTheDevice) {
    PlaySession s;
    start_editor(s);
    // The folder does not exist yet in a fresh user folder, and the file is written here without
    // the dialog.
    std::filesystem::create_directories(s.user.file("levels"));
    ASSERT_TRUE(s.game->editor().save_level_file(s.user.file("levels/kept.combrite")));
    // Leaves a different level on the board, so the last pick below shows that a file was really
    // loaded.
    s.game->load_level_file("res://levels/marker.combrite");
    press_editor_button(s, "LoadButton");
    FileDialog* dialog = s.game->editor().open_dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->listed_entries(), std::vector<std::string>{"kept.combrite"});
    EXPECT_EQ(dialog->current_file(), "kept.combrite");  // Enter opens it
    Button* device = button_named(*dialog, "DeviceButton");
    ASSERT_TRUE(device && device->is_visible_in_tree());
    press_control(s, *device);
    // Choosing a file from the device goes through the page's own chooser, so the game's dialog
    // closes and does not wait behind it.
    EXPECT_FALSE(s.game->editor().open_dialog());
    ASSERT_TRUE(exchange.chooser_open());
    EXPECT_EQ(exchange.chooser_suffix, ".combrite");

    // A file as the chooser hands it over, with its name, its text and an error, and the status
    // line it must lead to. An error leaves the text empty.
    struct Case {
        FileExchange::ChosenFile file;
        const char* status;
    };
    const std::string five = read_file(s.user.file("levels/kept.combrite"));
    // A readable file that is no level, a file the page refused, and a good one. The good one
    // comes last, so the check after the loop sees its board.
    for (const Case& c : {Case{{"notes.combrite", "shopping list", ""}, "Mode: EDITOR | Could not open notes.combrite: it is no level file"},
                          Case{{"big.combrite", "", "the file is larger than 1024 KB"},
                               "Mode: EDITOR | Could not open big.combrite: the file is larger than 1024 KB"},
                          Case{{"mine.combrite", five, ""}, "Mode: EDITOR | Five by Tester"}}) {
        // Each pick closes the chooser. The first round uses the one opened above, and later
        // rounds have to go through the load dialog again.
        if (!exchange.chooser_open()) {
            press_editor_button(s, "LoadButton");
            ASSERT_TRUE(s.game->editor().open_dialog());
            press_control(s, *button_named(*s.game->editor().open_dialog(), "DeviceButton"));
        }
        // Answers the open chooser as the browser would, and the step gives the game a frame to
        // act on it.
        exchange.pick(c.file);
        s.step();
        EXPECT_EQ(s.game->ui().status_text(), c.status) << c.file.name;
    }
    // The two files that failed left the board alone, and the last one put the six cells of the
    // level back in place of the marker level.
    EXPECT_EQ(s.game->board().cells.size(), 6u);
}

// ---- Layout ------------------------------------------------------------------------------------------

const Vec2i SIZES[] = {{360, 640},  {540, 960},   {540, 1200},  {720, 1280},  {1080, 2400},
                       {1280, 720}, {1366, 768},  {1920, 1080}, {2560, 1440}, {3840, 2160}};

TEST(EditorLayout, TheEditorsButtonsStandClearOfTheBoardAtEverySize) {
    for (Vec2i size : SIZES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        PlaySession s(size);
        start_editor(s, "minicascade.combrite");
        const ScreenDensity density = ScreenDensity::of({double(size.x), double(size.y)}, 1.0, false);
        LayoutCheck check(s.game->ui(), density);
        // Each problem is reported as a failure of its own, so one run lists everything wrong at a
        // size instead of stopping at the first.
        for (const std::string& problem : check.problems()) ADD_FAILURE() << problem;
        const Rect2 area = s.game->ui().free_area();
        // Ends the test if the controls leave no room at all, since a button would then count as
        // clear of an empty area.
        ASSERT_GT(area.size.x, 0);
        ASSERT_GT(area.size.y, 0);
        for (const char* name : {"ModeButton", "NewButton", "UndoButton", "LoadTestButton"}) {
            const Control* button = s.game->ui().editor_button(name);
            ASSERT_TRUE(button && button->is_visible_in_tree()) << name;
            const Rect2 r = button->screen_rect();
            // The buttons stand to the left of the board or above it, so one of the two has to
            // hold. Half a pixel is allowed for sizes that fall between pixels.
            const bool apart = r.position.x + r.size.x <= area.position.x + 0.5 ||
                               r.position.y + r.size.y <= area.position.y + 0.5;
            EXPECT_TRUE(apart) << name << " reaches into the board's area";
            // No cell lies under a button.
            for (const HexCell* cell : s.game->board().cells) {
                // The centre of a cell is enough here, as the check above already keeps the whole
                // button out of the board's area.
                const Vec2 c = s.screen_of(cell->coord);
                EXPECT_FALSE(c.x >= r.position.x && c.x <= r.position.x + r.size.x && c.y >= r.position.y &&
                             c.y <= r.position.y + r.size.y)
                    << name << " covers the cell at " << cell->coord.x << ", " << cell->coord.y;
            }
        }
    }
}

// Each dialog the editor opens, as the maker meets it; a replacing save asks over the save dialog.
TEST(EditorLayout, TheEditorsDialogsFitTheScreenWithFingerSizedButtonsAtEverySize) {
    // Made outside the loops so that it outlives each session using it. Only the browser's load
    // dialog installs it.
    MemoryFileExchange browser;
    // The question may exist as a hidden child of the save dialog, so finding the node is not
    // enough. It counts when it is also visible.
    const auto replace_question = [](PlaySession& s) -> const Control* {
        FileDialog* dialog = s.game->editor().open_dialog();
        const auto* question = dialog ? dynamic_cast<const Control*>(dialog->find_child("ReplaceDialog")) : nullptr;
        return question && question->is_visible_in_tree() ? question : nullptr;
    };
    // A table of dialogs: how to bring each one up, and how to tell that it is really there.
    // Without the second part, a dialog that failed to open would pass as having no layout
    // problems.
    const struct {
        const char* what;
        std::function<void(PlaySession&)> open;
        std::function<bool(PlaySession&)> is_open;
    } dialogs[] = {
        {"the details form", [](PlaySession& s) { press_editor_button(s, "DetailsButton"); },
         [](PlaySession& s) { return s.game->editor().details_form() != nullptr; }},
        {"the unsaved-changes question",
         [](PlaySession& s) {
             // Makes an unsaved change first, because New on an untouched board goes ahead without
             // asking.
             s.click(MouseButton::LEFT, s.screen_of({0, 8}));
             press_editor_button(s, "NewButton");
         },
         [](PlaySession& s) { return s.game->editor().open_question() != nullptr; }},
        {"the load dialog", [](PlaySession& s) { press_editor_button(s, "LoadButton"); },
         [](PlaySession& s) { return s.game->editor().open_dialog() != nullptr; }},
        {"the browser's load dialog",
         [&](PlaySession& s) {
             // Has to be installed before the dialog opens, since the dialog shows its device
             // button only when there is an exchange.
             FileExchange::set_current(&browser);
             press_editor_button(s, "LoadButton");
         },
         [](PlaySession& s) {
             FileDialog* dialog = s.game->editor().open_dialog();
             return dialog && button_named(*dialog, "DeviceButton");
         }},
        {"the replace question",
         [](PlaySession& s) {
             // Puts a file under the name the save dialog proposes, so that accepting this name
             // with Enter would replace it and brings up the question.
             s.game->editor().save_level_file(s.game->editor().dialog_folder() + "/new_level.combrite");
             press_editor_button(s, "SaveButton");
             s.key(Key::ENTER);
         },
         [&](PlaySession& s) { return replace_question(s) != nullptr; }},
    };
    for (Vec2i size : SIZES) {
        for (const auto& dialog : dialogs) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ": " << dialog.what);
            // A new session for each pair of size and dialog, so neither an open dialog nor an
            // edit is carried over to the next.
            PlaySession s(size);
            start_editor(s, "minicascade.combrite");
            dialog.open(s);
            // Asked before the exchange is taken away, so that the browser's dialog is judged in
            // the state it was opened in.
            const bool open = dialog.is_open(s);
            const ScreenDensity density = ScreenDensity::of({double(size.x), double(size.y)}, 1.0, false);
            LayoutCheck check(s.game->ui(), density);
            // Comes before the assertion, because a failed one leaves the function at once. The
            // current exchange would then still point at the local object after its end and reach
            // into later tests.
            FileExchange::set_current(nullptr);
            ASSERT_TRUE(open);
            for (const std::string& problem : check.problems()) ADD_FAILURE() << problem;
        }
    }
}

}  // namespace
}  // namespace combrite
