// The hint key as a player meets it: a step on a level the step solver alone cannot go on with,
// a level with two answers, a step worked out over frames, and the glow around the numbers used.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "analysis/HintSearch.hpp"
#include "editor/LevelEditor.hpp"
#include "play/HintFeedback.hpp"
#include "play/HintHighlight.hpp"
#include "PlaySession.hpp"
#include "presentation/PlayTexts.hpp"

namespace combrite::test {
namespace {

// H, then the frames the step takes to be worked out.
void press_hint(PlaySession& s) {
    s.key(Key::H);
    for (int frame = 0; frame < 600 && s.game->is_working_out_hint(); ++frame) s.step();
}

int marked_cells(GameManager& g) {
    int n = 0;
    for (const HexCell* c : g.board().cells) n += c->mark_type != MarkType::NONE;
    return n;
}

TEST(HintStep, MarksAProvenCellWhereTheStepSolverIsStuck) {
    PlaySession s;
    // The marker's line holds the only blue cell: the cell off the line is black, by the count.
    s.start_level("needscount.combrite");
    press_hint(s);
    EXPECT_TRUE(s.log.contains("Solve step: marked 1 cells"));
    HexCell* off_line = s.cell({1, 5});
    ASSERT_NE(off_line, nullptr);
    EXPECT_EQ(off_line->mark_type, MarkType::MARKED_EMPTY);
    EXPECT_EQ(marked_cells(*s.game), 1);
    EXPECT_EQ(s.game->ui().info_text(), "All the numbers in view and the count of blue cells left allow only this");
    s.key(Key::H);  // confirms the mark
    s.wait(1.0);
    EXPECT_TRUE(off_line->revealed);
    EXPECT_EQ(s.game->mistake_count, 0);
}

TEST(HintStep, ALevelWithTwoAnswersSaysThereIsNoStep) {
    PlaySession s;
    s.start_level("twosolutions.combrite");
    press_hint(s);
    EXPECT_TRUE(s.log.contains("No logical step found - puzzle may require guessing or be unsolvable"));
    EXPECT_EQ(s.plays_of("error.wav"), 1);
    EXPECT_EQ(marked_cells(*s.game), 0);
    EXPECT_EQ(s.game->ui().info_text(), PlayTexts::NO_STEP_TWO_SOLUTIONS);
}

TEST(HintStep, EveryMarkOfAStepIsExplainedAndEveryNumberUsedGlows) {
    struct Case {
        std::string level;
        std::string explained;
        int rings, marks;
    };
    const std::string zero = "0 around this cell: all its blue cells are found, so the rest are black";
    for (const Case& c : {
             // The 0 makes its two neighbours black; the line's 2 needs both its hidden cells.
             Case{"tworeasons.combrite", zero + "\n2 on this line: it needs every hidden cell it has, so they are blue", 2, 4},
             // Four zeros, each with a hidden neighbour: two worded, the rest counted.
             Case{"fourzeros.combrite", zero + "\n" + zero + "\nand 2 more", 4, 4},
         }) {
        PlaySession s;
        s.start_level(c.level);
        press_hint(s);
        EXPECT_EQ(marked_cells(*s.game), c.marks) << c.level;
        EXPECT_EQ(s.game->ui().info_text(), c.explained) << c.level;
        EXPECT_EQ(s.game->hint_feedback().highlight().ring_count(), c.rings) << c.level;
    }
}

TEST(HintStep, ABoardThatNeedsAGuessSaysSo) {
    PlaySession s;
    // The line's one blue cell is either of two, and nothing in view tells which; the lower
    // cell's hidden number would, so the level has one answer and the player must guess here.
    s.start_level("needsguess.combrite");
    press_hint(s);
    EXPECT_EQ(s.plays_of("error.wav"), 1);
    EXPECT_EQ(marked_cells(*s.game), 0);
    EXPECT_EQ(s.game->ui().info_text(), PlayTexts::NO_STEP_NEEDS_GUESS);
    s.wait(GameManager::SENTENCE_HOLD);
    EXPECT_EQ(s.game->ui().info_text(), PlayTexts::DESKTOP_HELP);
}

// The program's loop sleeps while nothing asks for a frame; this runs frames only when it would
// not be asleep, with no input at all. False when the loop would sleep until an event first.
bool idle_until(PlaySession& s, const std::function<bool()>& done) {
    for (int frame = 0; frame < 6000 && !done(); ++frame) {
        if (std::isinf(s.runner.loop().time_to_next_frame())) return false;
        s.step();
    }
    return done();
}

TEST(HintStep, AStepBeingWorkedOutArrivesWithoutAnyInput) {
    PlaySession s;
    s.start_level("stuck20.combrite");
    s.clock.advance_per_reading(HintSearch::SLICE_SECONDS);  // each question spends a slice
    HintSearch at_once(s.game->board());
    at_once.advance(INFINITY);
    s.key(Key::H);
    ASSERT_TRUE(s.game->is_working_out_hint());
    EXPECT_EQ(s.runner.loop().time_to_next_frame(), 0.0) << "the loop must not sleep while a step is pending";
    EXPECT_TRUE(idle_until(s, [&] { return !s.game->is_working_out_hint(); }));
    EXPECT_EQ(marked_cells(*s.game), static_cast<int>(at_once.marks().size()));
}

TEST(HintStep, ASlowStepShowsTheThinkingSignOnlyAfterAMoment) {
    PlaySession s;
    s.start_level("stuck20.combrite");
    s.clock.advance_per_reading(HintSearch::SLICE_SECONDS);  // each question spends a slice
    const double pressed = s.clock.now();  // the key's frame, where the search begins
    s.key(Key::H);
    ASSERT_TRUE(s.game->is_working_out_hint());
    bool seen = false;
    while (s.game->is_working_out_hint()) {
        const double waited = s.clock.now() - pressed;
        if (waited < GameManager::THINKING_SIGN_DELAY) EXPECT_FALSE(s.game->ui().thinking_shown()) << waited;
        else EXPECT_TRUE(s.game->ui().thinking_shown()) << waited;
        seen = seen || s.game->ui().thinking_shown();
        // Time passes between frames as on a busy machine: the step is slow whatever its slices.
        s.clock.advance(0.1);
        s.step();
    }
    EXPECT_TRUE(seen);
    EXPECT_FALSE(s.game->ui().thinking_shown()) << "the sign goes with the step's arrival";
}

TEST(HintStep, ALongStepRunsOverFramesAndTheKeyWaitsForIt) {
    PlaySession s;
    s.start_level("stuck20.combrite");  // a large level where the step solver alone is stuck
    s.clock.advance_per_reading(HintSearch::SLICE_SECONDS);  // each question spends a slice
    HintSearch at_once(s.game->board());
    at_once.advance(INFINITY);
    ASSERT_FALSE(at_once.marks().empty());
    s.key(Key::H);
    ASSERT_TRUE(s.game->is_working_out_hint());
    s.key(Key::H);  // does nothing: no second snapshot, no confirm
    EXPECT_EQ(s.game->undo_stack.size(), 1u);
    int frames = 0;
    while (s.game->is_working_out_hint() && frames < 600) {
        s.step();
        ++frames;
    }
    EXPECT_FALSE(s.game->is_working_out_hint());
    EXPECT_GE(frames, 1);
    for (const SolutionEntry& e : at_once.marks()) EXPECT_EQ(e.cell->mark_type, e.mark_type);
    EXPECT_EQ(marked_cells(*s.game), static_cast<int>(at_once.marks().size()));
}

TEST(HintStep, SwitchingToTheEditorDropsAStepBeingWorkedOut) {
    PlaySession s;
    s.start_level("stuck20.combrite");
    s.clock.advance_per_reading(HintSearch::SLICE_SECONDS);  // each question spends a slice
    s.key(Key::H);
    ASSERT_TRUE(s.game->is_working_out_hint());
    s.game->editor().toggle_mode();  // what the mode button does
    s.step();
    EXPECT_FALSE(s.game->is_working_out_hint());
    s.game->editor().toggle_mode();
    s.step(30);
    EXPECT_FALSE(s.log.contains("Solve step: marked"));
    EXPECT_EQ(marked_cells(*s.game), 0);
}

TEST(HintStep, AnUndoDropsAStepBeingWorkedOut) {
    PlaySession s;
    s.start_level("stuck20.combrite");
    s.clock.advance_per_reading(HintSearch::SLICE_SECONDS);  // each question spends a slice
    s.key(Key::H);
    ASSERT_TRUE(s.game->is_working_out_hint());
    s.key(Key::Z);
    EXPECT_FALSE(s.game->is_working_out_hint());
    s.step(30);
    EXPECT_FALSE(s.log.contains("Solve step: marked"));
    EXPECT_EQ(marked_cells(*s.game), 0);
    EXPECT_TRUE(s.game->undo_stack.empty()) << "the undo took back the step's snapshot";
}

// How close the colour nearest to `target` is, among the pixels around a point.
double nearest(const FrameImage& frame, Vec2 at, const Color& target) {
    double best = 10;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const Color p = frame.pixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            best = std::min(best, std::abs(p.r - target.r) + std::abs(p.g - target.g) + std::abs(p.b - target.b));
        }
    }
    return best;
}

TEST(HintStep, TheNumbersUsedGlowInTheAccentThenFadeAcrossATheme) {
    PlaySession s;
    s.start_level("marker.combrite");  // the revealed black cell at (0,6) sees one blue neighbour
    // The middle of the top side of the ring around that cell.
    const Vec2 top = s.screen_of({0, 6}) + Vec2{0, -HintHighlight::CELL_RING_RADIUS * std::sqrt(3.0) / 2} *
                                               s.game->camera().zoom.x;
    const Color light = AppTheme::LIGHT_ACCENT_PRIMARY;
    const Color dark = AppTheme::DARK_ACCENT_PRIMARY;
    const double before = nearest(s.runner.render(), top, light);
    s.key(Key::H);
    EXPECT_EQ(s.game->hint_feedback().highlight().ring_count(), 1);
    EXPECT_LT(nearest(s.runner.render(), top, light), 0.1);
    EXPECT_GT(before, 0.3);
    s.settings->set_theme(ThemeMode::DARK);
    s.step();
    EXPECT_LT(nearest(s.runner.render(), top, dark), 0.1);
    EXPECT_EQ(s.game->hint_feedback().highlight().ring_count(), 1);
    s.wait(HintHighlight::HOLD + HintHighlight::FADE + 0.2);
    EXPECT_EQ(s.game->hint_feedback().highlight().ring_count(), 0);
    EXPECT_GT(nearest(s.runner.render(), top, dark), 0.3);
}

}  // namespace
}  // namespace combrite::test
