// Timers, next-frame waits and deferred calls on the fake clock, and the frame order.
#include <gtest/gtest.h>

#include "anim/Deferred.hpp"
#include "anim/Timer.hpp"
#include "anim/Tween.hpp"
#include "loop/LoopState.hpp"
#include "sdl/HeadlessRunner.hpp"

using namespace combrite;

namespace {

// Drives timers, next-frame waits and deferred calls through a headless runner whose clock moves
// only when a test steps frames, at 60 frames a second. Each call is bound to an owner node in the
// runner's tree, and freeing that node is what cancels it. The tests count callbacks after an
// exact number of frames, so the results don't depend on real time. One test records the order of
// the stages within a single frame.
class TimerTest : public ::testing::Test {
protected:
    HeadlessRunner runner{{320, 200}};
    // The tree owns the node and this pointer only borrows it. It must be declared after runner,
    // whose root it uses.
    Node* owner = runner.root().add_child(std::make_unique<Node>("owner"));
};

TEST_F(TimerTest, OneShotFiresOnceWhenItsTimeHasPassed) {
    int fired = 0;
    double fired_at = 0;
    const double start = runner.clock().now();
    Timer::once(*owner, 0.5, [&] {
        ++fired;
        fired_at = runner.clock().now() - start;
    });
    // Half a second is 30 frames, so 29 leave the timer one frame short.
    runner.step(29);
    EXPECT_EQ(fired, 0);
    runner.step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(fired_at, 0.5, 1e-6);
    runner.run_for(1.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, RepeatingFiresEveryPeriodUntilStopped) {
    int fired = 0;
    auto timer = Timer::repeating(*owner, 0.25, [&] { ++fired; });
    runner.run_for(1.0);
    // The fourth firing falls on the last frame of the second. A timer that lost one frame per
    // period would fire at frames 16, 32 and 48 only, and give 3.
    EXPECT_EQ(fired, 4);
    timer->stop();
    runner.run_for(1.0);
    EXPECT_EQ(fired, 4);
    EXPECT_FALSE(timer->is_active());
}

TEST_F(TimerTest, ATimerWhoseOwnerWasFreedNeverFires) {
    bool fired = false;
    auto timer = Timer::once(*owner, 0.1, [&] { fired = true; });
    owner->queue_free();
    runner.run_for(0.5);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(timer->is_active());
}

TEST_F(TimerTest, NextFrameWaitRunsInTheFollowingFrameNotTheCurrentOne) {
    std::vector<std::uint64_t> frames;
    auto frame = [&] { return runner.tree().service<LoopState>().frame_count(); };
    struct Asker : Node {
        std::function<void()> on_first;
        void on_process(double) override {
            // The callback is cleared before it is called, so the question is asked in one frame
            // only.
            if (on_first) std::exchange(on_first, nullptr)();
        }
    };
    auto* asker = runner.root().add_child(std::make_unique<Asker>());
    std::uint64_t asked_in = 0;
    asker->on_first = [&] {
        asked_in = frame();
        Timer::next_frame(*asker, [&] { frames.push_back(frame()); });
    };
    // One frame to ask, one for the answer, and a third to show that the wait doesn't repeat.
    runner.step(3);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], asked_in + 1);
}

TEST_F(TimerTest, StagesRunInFrameOrder) {
    std::vector<std::string> order;
    struct Recorder : Node {
        std::vector<std::string>* order = nullptr;
        void on_input(InputEvent&) override { order->push_back("input"); }
        void on_process(double) override { order->push_back("process"); }
    };
    auto* rec = runner.root().add_child(std::make_unique<Recorder>());
    rec->order = &order;
    // A zero delay makes the timer due in the same frame as the tween's callback, so one step
    // shows all the stages.
    Timer::once(*rec, 0.0, [&] { order.push_back("timer"); });
    auto tween = Tween::create(*rec);
    tween->tween_callback([&] {
        order.push_back("tween");
        // Queued from the tween stage, yet it runs in this same frame, after process.
        Deferred::call(*rec, [&] { order.push_back("deferred"); });
    });
    runner.inject(KeyEvent{});
    runner.step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "tween", "process", "deferred"}));
}

TEST_F(TimerTest, DeferredCallsOfAFreedOwnerAreDropped) {
    bool called = false;
    Deferred::call(*owner, [&] { called = true; });
    struct Freer : Node {
        Node* victim = nullptr;
        void on_process(double) override {
            // Clearing the pointer matters because the second step below runs after the victim is
            // gone.
            if (victim) std::exchange(victim, nullptr)->queue_free();
        }
    };
    // Freed during process: it still lives until the frame ends, so the call runs.
    auto* freer = runner.root().add_child(std::make_unique<Freer>());
    freer->victim = owner;
    runner.step();
    EXPECT_TRUE(called);
    // The second half covers an owner that is already destroyed when the frame begins, so its call
    // must be dropped.
    called = false;
    auto* other = runner.root().add_child(std::make_unique<Node>("other"));
    Deferred::call(*other, [&] { called = true; });
    runner.tree().root().remove_child(other);  // destroyed at once
    runner.step();
    EXPECT_FALSE(called);
}

}  // namespace
