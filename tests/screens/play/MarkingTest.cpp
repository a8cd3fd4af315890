// Marking, confirmation, reveal, mistakes and the win, played with clicks, keys and time.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlaySession.hpp"
#include "presentation/PlayTexts.hpp"
#include "presentation/HexCellVisual.hpp"

namespace combrite {
namespace {

using test::PlaySession;

// Plays small levels with clicks, taps, keys and stepped time, and reads marks, sounds, log lines
// and panel texts. A click changes a cell's mark and takes an undo snapshot; Enter then judges all
// marks at once. One wrong mark shakes the marked cells and counts a mistake, while right ones are
// revealed one after another, blue first. The level ends after the last reveal if no hidden cell
// is left, so the reveal tests depend on how much time has passed and in which steps.
constexpr Vec2i BLUE_A{2, 0}, BLACK_A{4, 0}, BLUE_B{1, 1}, BLACK_B{3, 1}, BLACK_C{0, 2};

TEST(Marking, BothButtonsCycleTheMarkWithTheirNotes) {
    PlaySession s;
    s.start_level("five.combrite");
    struct Step {
        MouseButton button;
        MarkType after;
    };
    const Step left[] = {{MouseButton::LEFT, MarkType::MARKED_FULL},
                         {MouseButton::LEFT, MarkType::MARKED_EMPTY},
                         {MouseButton::LEFT, MarkType::NONE}};
    const Step right[] = {{MouseButton::RIGHT, MarkType::MARKED_EMPTY},
                          {MouseButton::RIGHT, MarkType::MARKED_FULL},
                          {MouseButton::RIGHT, MarkType::NONE}};
    // In the braced list both arrays decay to pointers and lose their length, so the inner loop
    // counts to 3 by itself.
    for (const auto& cycle : {left, right}) {
        for (int i = 0; i < 3; ++i) {
            // Cleared before each click, so the size check below proves one sound per click.
            s.audio.clear_play_record();
            s.click_cell(BLUE_A, cycle[i].button);
            EXPECT_EQ(s.cell(BLUE_A)->mark_type, cycle[i].after);
            ASSERT_EQ(s.audio.play_record().size(), 1u);
            EXPECT_EQ(s.audio.play_record()[0].bus, "CellClicks");
            const auto& notes = cycle[i].after == MarkType::MARKED_FULL    ? GameManager::sounds_marked_full
                                : cycle[i].after == MarkType::MARKED_EMPTY ? GameManager::sounds_marked_empty
                                                                           : GameManager::sounds_marked_none;
            const std::string played = s.audio.play_record()[0].sound;
            // Any note of the mark's set will do. Only the end of the name is compared, so a
            // folder in front of it does not matter.
            EXPECT_TRUE(std::ranges::any_of(notes, [&](std::string_view n) { return played.ends_with(n); }))
                << played;
        }
    }
    // Two cycles of three clicks: the click that returns the mark to NONE takes a snapshot too.
    EXPECT_EQ(s.game->undo_stack.size(), 6u);
}

// The drawn cells are smaller than their slots: a press in the gap between two drawn cells marks
// the cell whose slot it lies in, by mouse and by finger, as a press on the drawn cell does.
TEST(Marking, APressInTheGapBetweenTwoCellsMarksTheCellOfItsSlot) {
    enum class Press { LEFT, RIGHT, TAP };
    struct Case {
        Press press;
        Vec2i cell;
        Vec2i other;
        MarkType mark;
    };
    const Case cases[] = {{Press::LEFT, BLUE_A, BLUE_B, MarkType::MARKED_FULL},
                          {Press::RIGHT, BLUE_B, BLUE_A, MarkType::MARKED_EMPTY},
                          {Press::TAP, BLUE_A, BLUE_B, MarkType::MARKED_FULL},
                          {Press::TAP, BLUE_B, BLUE_A, MarkType::MARKED_FULL}};
    for (const Case& c : cases) {
        PlaySession s;
        s.start_level("five.combrite");
        // Beyond the drawn cell's flat side, short of the middle between the two slots.
        const Vec2 centre = HexGrid::hex_to_pixel(c.cell);
        const Vec2 toward = (HexGrid::hex_to_pixel(c.other) - centre) / HexGrid::HEX_SIZE;
        // The two lines together put the point 23 / HEX_SIZE of the way to the other cell's
        // centre. That share has to stay below one half, or the point falls into the other cell's
        // slot.
        const Vec2 world = centre + toward * 23.0;
        const auto* drawn = dynamic_cast<const HexCellVisual*>(s.cell(c.cell));
        ASSERT_TRUE(drawn);
        // Guards the test's own premise: if the drawn cell grew to cover the point, the press
        // would no longer test the gap. The polygon takes the point relative to the cell's centre.
        ASSERT_FALSE(drawn->polygon->contains_local(world - centre)) << "the point lies outside the drawn cell";
        const Vec2 at = s.runner.viewport().world_to_screen(world);
        if (c.press == Press::TAP) {
            s.touch(0, at);
            // The finger lifts where it came down, which makes the touch a tap and not a drag.
            s.touch(0, at, false);
        } else {
            s.click(c.press == Press::LEFT ? MouseButton::LEFT : MouseButton::RIGHT, at);
        }
        EXPECT_EQ(s.cell(c.cell)->mark_type, c.mark) << c.cell.x << ", " << c.cell.y;
        EXPECT_EQ(s.cell(c.other)->mark_type, MarkType::NONE);
        // One snapshot shows that the press acted once, on a single cell.
        EXPECT_EQ(s.game->undo_stack.size(), 1u);
    }
}

TEST(Marking, WheelAndMiddleClickOnACellChangeNothing) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A, MouseButton::MIDDLE);
    s.click_cell(BLUE_A, MouseButton::WHEEL_UP);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE);
    EXPECT_TRUE(s.game->undo_stack.empty());
}

TEST(Marking, ThreeRightAndOneWrongRevealNothingAndCountOneMistake) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A);                      // right: blue
    s.click_cell(BLUE_B);                      // right: blue
    s.click_cell(BLACK_A, MouseButton::RIGHT); // right: black
    s.click_cell(BLACK_B);                     // wrong: marked blue
    s.audio.clear_play_record();
    s.key(Key::ENTER);
    EXPECT_EQ(s.game->mistake_count, 1);
    EXPECT_EQ(s.game->ui().mistakes_text(), "1");
    EXPECT_EQ(s.plays_of("fail.wav"), 1);
    EXPECT_TRUE(s.log.contains("Some marks are incorrect!"));
    EXPECT_EQ(s.game->ui().info_text(), "A mark is wrong: one mistake counted");
    // Samples the shake while it runs; the next check, 0.7 s after the confirmation, needs the
    // cells back at their exact places.
    s.wait(0.2);
    // Every marked cell shakes, right ones too.
    for (Vec2i c : {BLUE_A, BLUE_B, BLACK_A, BLACK_B}) {
        EXPECT_NE(s.cell(c)->position, HexGrid::hex_to_pixel(c)) << c.x << "," << c.y;
    }
    s.wait(0.5);
    for (Vec2i c : {BLUE_A, BLUE_B, BLACK_A, BLACK_B}) {
        EXPECT_EQ(s.cell(c)->position, HexGrid::hex_to_pixel(c));
        EXPECT_FALSE(s.cell(c)->revealed);
        // The marks stay after a mistake, for the player to correct.
        EXPECT_NE(s.cell(c)->mark_type, MarkType::NONE);
    }
    s.wait(GameManager::SENTENCE_HOLD);
    EXPECT_EQ(s.game->ui().info_text(), PlayTexts::DESKTOP_HELP) << "the help line comes back";
}

TEST(Marking, ConfirmingWithoutMarksDoesNothing) {
    PlaySession s;
    s.start_level("five.combrite");
    s.audio.clear_play_record();
    s.key(Key::ENTER);
    EXPECT_TRUE(s.log.contains("No cells marked!"));
    EXPECT_TRUE(s.audio.play_record().empty());
    EXPECT_EQ(s.game->mistake_count, 0);
}

TEST(Reveal, FiveCellsPopBlueFirstFiftyMillisecondsApart) {
    PlaySession s;
    s.start_level("five.combrite");
    // The black cells are marked first, so a reveal in the order of the clicks would fail the
    // check for blue ones first.
    s.click_cell(BLACK_A, MouseButton::RIGHT);
    s.click_cell(BLACK_B, MouseButton::RIGHT);
    s.click_cell(BLACK_C, MouseButton::RIGHT);
    s.click_cell(BLUE_A);
    s.click_cell(BLUE_B);
    // Blue ones first, each in board order.
    const Vec2i order[] = {BLUE_A, BLUE_B, BLACK_A, BLACK_B, BLACK_C};
    // A bounce enlarges the cell just as a pop does, and the sampling below takes any scale above
    // 1 for the start of a pop.
    s.wait(0.5);  // the mark bounces are over
    s.key(Key::ENTER);
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 1);
    // The confirmation was handled in the frame just stepped; sample each frame from there.
    double t = 0.0;
    // The value -1 means not seen yet, so only the first frame in which something happens is
    // stored.
    double started[5] = {-1, -1, -1, -1, -1};
    double revealed_at[5] = {-1, -1, -1, -1, -1};
    double follow_up = -1;
    for (int frame = 0; frame < 60; ++frame) {
        for (int k = 0; k < 5; ++k) {
            HexCell* c = s.cell(order[k]);
            if (started[k] < 0 && c->scale.x > 1.0) started[k] = t;
            if (revealed_at[k] < 0 && c->revealed) revealed_at[k] = t;
        }
        if (follow_up < 0 && s.log.contains("All marks correct! Revealed 5 cells.")) follow_up = t;
        // The step comes after the sampling, so t = 0 describes the board right after the
        // confirmation.
        s.step();
        t += PlaySession::FRAME;
    }
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Cell k starts 0.05 s times k after the confirmation and is revealed 0.4 s later: for k =
        // 3 that is 0.15 and 0.55. Sampling by frame can be one frame off, and the tiny extra
        // covers the rounding of summed times.
        EXPECT_NEAR(started[k], 0.05 * k, PlaySession::FRAME + 1e-9);
        EXPECT_NEAR(revealed_at[k], 0.4 + 0.05 * k, PlaySession::FRAME + 1e-9);
        EXPECT_EQ(s.cell(order[k])->mark_type, MarkType::NONE);
        EXPECT_DOUBLE_EQ(s.cell(order[k])->scale.x, 1.0);
    }
    // The last cell, k = 4, is revealed at 0.6 s, and the closing log line follows 0.05 s after
    // it.
    EXPECT_NEAR(follow_up, 0.65, PlaySession::FRAME + 1e-9);
}

TEST(Reveal, AHundredAndSixtyCellsAreRevealedWithinTwoSeconds) {
    PlaySession s;
    s.start_level("many.combrite");
    const std::vector<HexCell*> cells = s.game->board().cells;
    ASSERT_EQ(cells.size(), 160u);
    for (HexCell* c : cells) s.click_cell(c->coord);
    s.wait(0.5);
    s.key(Key::ENTER);
    // At 0.05 s apart the last of 160 cells would be revealed only after 0.4 + 159 x 0.05 = 8.35
    // s, so the spacing has to shrink when there are many.
    s.wait(2.0);
    EXPECT_TRUE(std::ranges::all_of(cells, [](const HexCell* c) { return c->revealed; }));
    EXPECT_TRUE(s.log.contains("All marks correct! Revealed 160 cells."));
}

TEST(Reveal, TheWinNeedsTheBlackCellsToo) {
    PlaySession s;
    int completions = 0;
    s.start_level("five.combrite");
    s.game->level_completed.connect([&] { ++completions; });
    s.click_cell(BLUE_A);
    s.click_cell(BLUE_B);
    s.key(Key::ENTER);
    s.wait(1.0);
    EXPECT_EQ(s.game->ui().remaining_text(), "0");
    EXPECT_FALSE(s.game->ui().is_level_complete_open());
    EXPECT_EQ(completions, 0);
    // On screen: the revealed cells show blue, the hidden black ones still the hidden colour.
    const FrameImage frame = s.runner.render();
    auto face = [&](Vec2i c) {
        const Vec2 p = s.screen_of(c);
        return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y + 10));
    };
    for (Vec2i c : {BLUE_A, BLUE_B}) EXPECT_NEAR(face(c).b, HexCellVisual::COLOR_BLUE.b, 0.01);
    EXPECT_NEAR(face(BLACK_A).r, HexCellVisual::COLOR_YELLOW.r, 0.01);
    EXPECT_NEAR(face(BLACK_A).b, HexCellVisual::COLOR_YELLOW.b, 0.01);

    for (Vec2i c : {BLACK_A, BLACK_B, BLACK_C}) s.click_cell(c, MouseButton::RIGHT);
    // Moves only the session's clock, without stepping any frames; the time shown on the
    // completion panel has to include it.
    s.clock.advance(60.0);  // a minute of thought
    s.key(Key::ENTER);
    s.wait(2.5);
    EXPECT_TRUE(s.game->ui().is_level_complete_open());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s.plays_of("sitarcomplete.wav"), 1);
    EXPECT_EQ(s.game->ui().complete_mistakes_text(), "Mistakes: 0");
    // Compares up to the minutes only, since the seconds also include the waits of this test.
    EXPECT_EQ(s.game->ui().time_text().substr(0, 9), "Time: 01:");
    EXPECT_TRUE(s.log.contains("Level completed!"));
    EXPECT_TRUE(s.user.read_json("save_data.json")["level_progress"]["five.combrite"].get<bool>());
}

// A busy phone draws few frames, each a long step: the win still comes once the last cell is in.
TEST(Reveal, OnSlowFramesTheLastRevealStillEndsTheLevel) {
    // A frame of 0.1 s covers two of the 0.05 s spacings, and one of 0.25 s covers the starts of
    // all five pops at once.
    for (double frame : {0.1, 0.25}) {
        PlaySession s;
        s.start_level("five.combrite");
        for (Vec2i c : {BLUE_A, BLUE_B}) s.click_cell(c);
        for (Vec2i c : {BLACK_A, BLACK_B, BLACK_C}) s.click_cell(c, MouseButton::RIGHT);
        s.key(Key::ENTER);
        // Both lengths run 4 s in total: 40 frames of 0.1 s or 16 of 0.25 s.
        for (int i = 0; i < static_cast<int>(4.0 / frame); ++i) {
            // The clock and the loop are moved by hand and by the same amount, because the frame
            // length is the thing under test.
            s.clock.advance(frame);
            s.runner.loop().step(frame);
        }
        EXPECT_TRUE(s.game->ui().is_level_complete_open()) << frame << " s frames";
        EXPECT_TRUE(s.log.contains("Level completed!")) << frame << " s frames";
    }
}

TEST(Reveal, ASecondConfirmationDuringTheRevealStartsNoSecondPopNorSecondCompletion) {
    PlaySession s;
    int completions = 0;
    s.start_level("five.combrite");
    s.game->level_completed.connect([&] { ++completions; });
    for (Vec2i c : {BLUE_A, BLUE_B}) s.click_cell(c);
    for (Vec2i c : {BLACK_A, BLACK_B, BLACK_C}) s.click_cell(c, MouseButton::RIGHT);
    s.key(Key::ENTER);
    // Comes while the pops run. The cells being revealed no longer count as marked, so this
    // confirmation finds nothing to do and logs that.
    s.key(Key::ENTER);
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 1);
    EXPECT_TRUE(s.log.contains("No cells marked!"));
    s.wait(4.0);
    EXPECT_EQ(completions, 1);
}

TEST(Reveal, RestartDuringARevealLeavesTheNewBoardAlone) {
    PlaySession s;
    s.start_level("five.combrite");
    for (Vec2i c : {BLUE_A, BLUE_B}) s.click_cell(c);
    s.key(Key::ENTER);
    // Three frames in, the reveal has begun but not ended, so the restart replaces the cells it
    // was working on.
    s.step(3);
    s.restart();
    // Gives any step left over from the old reveal time to reach the new cells or to log its end.
    s.wait(1.0);
    for (HexCell* c : s.game->board().cells) {
        // This numbered cell is revealed from the start, so it is left out of the check for hidden
        // cells.
        if (c->coord == Vec2i{0, 0}) continue;
        EXPECT_FALSE(c->revealed);
        EXPECT_DOUBLE_EQ(c->scale.x, 1.0);
    }
    EXPECT_FALSE(s.log.contains("All marks correct! Revealed 2 cells."));
}

}  // namespace
}  // namespace combrite
