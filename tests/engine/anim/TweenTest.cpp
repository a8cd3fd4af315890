// Property animation: easing curves, sequences, parallel tracks, delays, callbacks, stop and replace.
#include <gtest/gtest.h>

#include "anim/Easing.hpp"
#include "anim/Tween.hpp"
#include "core/Node2D.hpp"
#include "sdl/HeadlessRunner.hpp"

using namespace combrite;

namespace {

// Checks the easing formulas at known points, then runs tweens on real nodes frame by frame and
// compares the animated fields with values worked out from those formulas. A tween holds a
// sequence of steps, each with one or more tracks that write straight into a node's field, and the
// headless runner advances them at 60 frames a second. Later tests cover what ends a track early:
// a kill, a newer tween on the same field, or the freeing of the bound node or the target.
struct EaseCase {
    Transition transition;
    Ease ease;
    double t;
    double expected;
};

TEST(Easing, KnownPointsOfEveryCurve) {
    // The in-out rows at 0.25 are half of an in curve at 0.5, since each half of the curve is
    // squeezed into half the time. Back in at 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088,
    // and back out mirrors it to about 1.088.
    const EaseCase cases[] = {
        {Transition::LINEAR, Ease::IN, 0.25, 0.25},
        {Transition::LINEAR, Ease::IN_OUT, 0.7, 0.7},
        {Transition::SINE, Ease::IN, 0.5, 1.0 - std::cos(std::numbers::pi / 4.0)},
        {Transition::SINE, Ease::OUT, 0.5, std::sin(std::numbers::pi / 4.0)},
        {Transition::SINE, Ease::IN_OUT, 0.5, 0.5},
        {Transition::SINE, Ease::IN_OUT, 0.25, (1.0 - std::cos(std::numbers::pi / 4.0)) / 2.0},
        {Transition::BACK, Ease::IN, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},   // dips below 0
        {Transition::BACK, Ease::OUT, 0.5, 1.0 - 0.25 * (2.70158 * 0.5 - 1.70158)},  // overshoots 1
        {Transition::BACK, Ease::IN_OUT, 0.5, 0.5},
        {Transition::BACK, Ease::IN_OUT, 0.25, 0.25 * (3.5949095 * 0.5 - 2.5949095) / 2.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Easing::apply(c.transition, c.ease, c.t), c.expected, 1e-6)
            << static_cast<int>(c.transition) << "/" << static_cast<int>(c.ease) << " at " << c.t;
    }
    // All nine pairs must start at 0 and end at 1, or a tween would jump at its start or miss its
    // target at the end.
    for (auto tr : {Transition::LINEAR, Transition::SINE, Transition::BACK}) {
        for (auto e : {Ease::IN, Ease::OUT, Ease::IN_OUT}) {
            EXPECT_NEAR(Easing::apply(tr, e, 0.0), 0.0, 1e-12);
            EXPECT_NEAR(Easing::apply(tr, e, 1.0), 1.0, 1e-12);
        }
    }
}

TEST(Easing, BackOutOvershootsBeforeSettling) {
    double peak = 0.0;
    // The curve peaks at about 1.10 near t = 0.58, so a hundredth is a fine enough step to find
    // the top.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::apply(Transition::BACK, Ease::OUT, i / 100.0));
    EXPECT_GT(peak, 1.09);
    EXPECT_LT(peak, 1.11);
}

class TweenTest : public ::testing::Test {
protected:
    HeadlessRunner runner{{320, 200}};
    // Owned by the tree. Its scale and alpha start at 1 and its position and rotation at 0, which
    // the expected values below build on.
    Node2D* node = runner.root().add_child(std::make_unique<Node2D>("n"));
};

TEST_F(TweenTest, SequenceRunsStepsOneAfterAnother) {
    auto tween = Tween::create(*node);
    tween->tween_property(*node, node->scale, Vec2{1.15, 1.15}, 0.25).set_trans(Transition::BACK).set_ease(Ease::OUT);
    // No ease is set here; the check below expects IN_OUT, the default.
    tween->tween_property(*node, node->scale, Vec2{1.0, 1.0}, 0.25).set_trans(Transition::SINE);
    runner.step(3);  // a fifth of the way: back out is already past half
    EXPECT_NEAR(node->scale.x, 1.0 + 0.15 * Easing::apply(Transition::BACK, Ease::OUT, 0.2), 1e-9);
    // 3 + 12 = 15 frames are the whole 0.25 s, so the first step stands exactly at its target
    // before the second begins.
    runner.step(12);
    EXPECT_NEAR(node->scale.x, 1.15, 1e-9);
    runner.step(5);  // a third into the second step
    EXPECT_NEAR(node->scale.x, 1.15 - 0.15 * Easing::apply(Transition::SINE, Ease::IN_OUT, 1.0 / 3.0), 1e-9);
    EXPECT_TRUE(tween->is_running());
    runner.step(10);
    // Compared exactly, because a finished track must land on its target and not merely near it.
    EXPECT_EQ(node->scale, (Vec2{1.0, 1.0}));
    EXPECT_FALSE(tween->is_running());
}

TEST_F(TweenTest, ParallelTracksRunTogetherAndTheStepLastsAsLongAsTheLongest) {
    auto* other = runner.root().add_child(std::make_unique<Node2D>("other"));
    bool finished = false;
    auto tween = Tween::create(*node);
    tween->set_parallel(true);
    tween->tween_property(*node, node->modulate.a, 0.3, 0.5);
    tween->tween_property(*other, other->modulate.a, 0.3, 0.25);
    tween->finished.connect([&] { finished = true; });
    runner.run_for(0.25);
    // Linear by default, so halfway from 1.0 to 0.3 is 0.65. The other track is already done but
    // the step is not, so finished must wait.
    EXPECT_NEAR(node->modulate.a, 1.0 - 0.7 * 0.5, 1e-9);
    EXPECT_NEAR(other->modulate.a, 0.3, 1e-9);
    EXPECT_FALSE(finished);
    runner.run_for(0.25);
    EXPECT_NEAR(node->modulate.a, 0.3, 1e-9);
    EXPECT_TRUE(finished);
}

TEST_F(TweenTest, ParallelJoinsOnlyTheNextTrack) {
    auto tween = Tween::create(*node);
    tween->tween_property(*node, node->position, Vec2{10, 0}, 0.1);
    // parallel() puts this one track into the step of the track before it. The alpha track after
    // it opens a new step, which is why alpha is still 1 after the first 0.1 s.
    tween->parallel().tween_property(*node, node->rotation, 1.0, 0.1);
    tween->tween_property(*node, node->modulate.a, 0.0, 0.1);
    runner.run_for(0.1);
    EXPECT_NEAR(node->position.x, 10.0, 1e-9);
    EXPECT_NEAR(node->rotation, 1.0, 1e-9);
    EXPECT_NEAR(node->modulate.a, 1.0, 1e-9);
    runner.run_for(0.1);
    EXPECT_NEAR(node->modulate.a, 0.0, 1e-9);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenTheTrackBegins) {
    auto tween = Tween::create(*node);
    tween->tween_property(*node, node->position, Vec2{100, 0}, 0.5).set_delay(0.5);
    runner.run_for(0.25);
    node->position = {50, 0};  // moved while the track still waits
    runner.run_for(0.25);
    EXPECT_NEAR(node->position.x, 50.0, 1e-9);
    runner.run_for(0.25);
    // Halfway from 50 to 100. Had the start value been taken when the tween was created, this
    // would be halfway from 0 to 100, which is 50.
    EXPECT_NEAR(node->position.x, 75.0, 1e-9);
}

TEST_F(TweenTest, CallbacksRunInSequenceOrder) {
    std::vector<int> calls;
    auto tween = Tween::create(*node);
    tween->tween_callback([&] { calls.push_back(1); });
    tween->tween_interval(0.2);
    tween->tween_callback([&] { calls.push_back(2); });
    // A callback takes no time, so the first one runs in the first frame and the interval follows
    // it.
    runner.step();
    EXPECT_EQ(calls, std::vector<int>{1});
    runner.run_for(0.2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallbacks) {
    bool called = false;
    auto tween = Tween::create(*node);
    tween->tween_property(*node, node->position, Vec2{60, 0}, 1.0);
    tween->tween_callback([&] { called = true; });
    runner.run_for(0.5);
    tween->kill();
    // Copied before the clock runs on, so any later write to the field would show. Half of the
    // second has passed, hence 30 of 60.
    const Vec2 where = node->position;
    runner.run_for(1.0);
    EXPECT_EQ(node->position, where);
    EXPECT_NEAR(where.x, 30.0, 1e-9);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, ANewAnimationOfAFieldStopsTheOneRunningOnIt) {
    auto first = Tween::create(*node);
    first->tween_property(*node, node->scale, Vec2{3, 3}, 1.0);
    first->parallel().tween_property(*node, node->position, Vec2{100, 0}, 1.0);
    runner.run_for(0.5);
    // Only the scale track of the first tween is replaced. Its position track keeps its own timing
    // and reaches 100 at 1.0 s.
    auto second = Tween::create(*node);
    second->tween_property(*node, node->scale, Vec2{0, 0}, 0.5);
    runner.run_for(0.5);
    EXPECT_EQ(node->scale, (Vec2{0, 0}));        // the new track won
    EXPECT_NEAR(node->position.x, 100.0, 1e-9);  // the old tween's other field went on
    // Runs on past the end of both tweens, to show that no late write of 3 comes back.
    runner.run_for(0.5);
    EXPECT_EQ(node->scale, (Vec2{0, 0}));
}

TEST_F(TweenTest, AReplacedSequenceDoesNotTakeTheFieldBackInALaterStep) {
    auto bounce = Tween::create(*node);
    bounce->tween_property(*node, node->scale, Vec2{1.15, 1.15}, 0.125);
    bounce->tween_property(*node, node->scale, Vec2{1, 1}, 0.125);
    bounce->tween_property(*node, node->position, Vec2{10, 0}, 0.5);
    runner.run_for(0.05);
    auto pop = Tween::create(*node);
    pop->tween_property(*node, node->scale, Vec2{2, 2}, 0.4);
    // At their full lengths the steps would take 0.125 + 0.125 + 0.5 = 0.75 s, but only 0.05 + 0.6
    // = 0.65 s pass. Reaching 10 thus also shows that the replaced scale steps no longer hold up
    // the sequence.
    runner.run_for(0.6);
    EXPECT_NEAR(node->scale.x, 2.0, 1e-9);
    EXPECT_NEAR(node->position.x, 10.0, 1e-9) << "the replaced tween goes on with its other fields";
}

TEST_F(TweenTest, ATweenDiesWithItsBoundNodeAndATrackWithItsTarget) {
    auto* bound = runner.root().add_child(std::make_unique<Node2D>("bound"));
    auto* target = runner.root().add_child(std::make_unique<Node2D>("target"));
    bool called = false;
    auto on_bound = Tween::create(*bound);
    on_bound->tween_property(*node, node->position, Vec2{100, 0}, 1.0);
    on_bound->tween_callback([&] { called = true; });
    // The reverse case: the bound node lives on, but the only track loses its target, which must
    // end the tween too.
    auto on_node = Tween::create(*node);
    on_node->tween_property(*target, target->position, Vec2{100, 0}, 0.5);
    runner.run_for(0.25);
    bound->queue_free();
    target->queue_free();
    runner.run_for(1.0);  // a write through a freed target would be a use after free
    EXPECT_FALSE(on_bound->is_running());
    EXPECT_FALSE(called);
    // It stood at 25 when the bound node was freed, and a last frame may add under 2. A tween
    // still running would have reached 100.
    EXPECT_LT(node->position.x, 30.0);
    EXPECT_FALSE(on_node->is_running());
}

}  // namespace
