// The loop knows what is due next, so a window with nothing moving sleeps: until input, a timer,
// a tween or wait, a forced redraw, a process hook that asks, or work finishing elsewhere.
#include <gtest/gtest.h>

#include <cmath>

#include "anim/Timer.hpp"
#include "anim/Tween.hpp"
#include "jobs/BackgroundJob.hpp"
#include "loop/LoopState.hpp"
#include "sdl/HeadlessRunner.hpp"
#include "sdl/SdlApp.hpp"

using namespace combrite;

namespace {

struct Mover : Node2D {
    bool moving = false;
    void on_process(double) override {
        if (moving) tree()->service<LoopState>().request_frame();
    }
};

TEST(IdleLoop, KnowsWhatIsDueNext) {
    HeadlessRunner runner{{200, 100}};
    MainLoop& loop = runner.loop();
    auto* mover = runner.root().add_child(std::make_unique<Mover>());
    runner.step();
    EXPECT_TRUE(std::isinf(loop.time_to_next_frame())) << "nothing moves";

    bool fired = false;
    Timer::once(*mover, 2.0, [&] { fired = true; });
    EXPECT_NEAR(loop.time_to_next_frame(), 2.0, 1e-9);
    loop.pass_idle_time(1.5);  // slept through
    EXPECT_NEAR(loop.time_to_next_frame(), 0.5, 1e-9);
    EXPECT_FALSE(fired);
    loop.pass_idle_time(0.5);
    runner.step();
    EXPECT_TRUE(fired);
    EXPECT_TRUE(std::isinf(loop.time_to_next_frame()));

    runner.inject(KeyEvent{});
    EXPECT_EQ(loop.time_to_next_frame(), 0.0) << "input waits";
    runner.step();
    Timer::next_frame(*mover, [] {});
    EXPECT_EQ(loop.time_to_next_frame(), 0.0) << "a wait for the next frame";
    runner.step();
    Tween::create(*mover)->tween_property(*mover, mover->position, Vec2{10, 0}, 0.1);
    EXPECT_EQ(loop.time_to_next_frame(), 0.0) << "a tween runs";
    runner.step(10);
    EXPECT_TRUE(std::isinf(loop.time_to_next_frame())) << "the tween is over";
    mover->moving = true;
    runner.step();
    EXPECT_EQ(loop.time_to_next_frame(), 0.0) << "a hook asks";
    mover->moving = false;
    runner.step();
    EXPECT_TRUE(std::isinf(loop.time_to_next_frame()));
    loop.invalidate_drawing();
    EXPECT_EQ(loop.time_to_next_frame(), 0.0) << "a forced redraw";
}

// Ends the window loop from a timer, counting how often the loop woke before.
struct QuitAfter : Node {
    explicit QuitAfter(double after) : seconds(after) {}
    double seconds;
    void on_ready() override {
        Timer::once(*this, seconds, [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    }
};

TEST(IdleLoop, AStillWindowSleepsUntilItsTimer) {
    SdlApp app({320, 200});
    ASSERT_TRUE(app.ok());
    app.tree().root().add_child(std::make_unique<QuitAfter>(0.5));
    EXPECT_EQ(app.run(), 0);
    // Moving, half a second would be 30 passes: asleep it is the first frames, the timer's and
    // the quit's, whatever the machine's load.
    EXPECT_LE(app.passes(), 8u);
}

TEST(IdleLoop, WorkFinishingElsewhereWakesASleepingWindow) {
    SdlApp app({320, 200});
    ASSERT_TRUE(app.ok());
    struct Starter : Node {
        BackgroundJob job;
        void on_ready() override {
            job.start([]() -> BackgroundJob::Finish {
                return [] {
                    SDL_Event quit{};
                    quit.type = SDL_QUIT;
                    SDL_PushEvent(&quit);
                };
            });
        }
    };
    app.tree().root().add_child(std::make_unique<Starter>());
    EXPECT_EQ(app.run(), 0);  // would sleep for ever if nothing woke it
}

}  // namespace
