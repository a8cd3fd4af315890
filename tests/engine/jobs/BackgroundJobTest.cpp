// Work run off the main loop: its answer comes back only in the loop's completed-work stage,
// a newer start wins, and a real thread's answer arrives too.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "jobs/BackgroundJob.hpp"
#include "jobs/ManualWorkRunner.hpp"

namespace combrite {
namespace {

struct UseManualRunner {
    UseManualRunner() { WorkRunner::set_current(&runner); }
    ~UseManualRunner() { WorkRunner::set_current(nullptr); }
    ManualWorkRunner runner;
};

TEST(BackgroundJob, TheAnswerRunsOnTheLoopAfterTheWorkAndOnlyTheNewestCounts) {
    UseManualRunner manual;
    BackgroundJob job;
    std::vector<int> answers;
    auto work = [&](int n) {
        return [&answers, n]() -> BackgroundJob::Finish { return [&answers, n] { answers.push_back(n); }; };
    };
    job.start(work(1));
    EXPECT_TRUE(job.running());
    CompletedIoSource::deliver_all();
    EXPECT_TRUE(answers.empty()) << "the work has not run yet";
    job.start(work(2));
    manual.runner.run_all();
    EXPECT_TRUE(answers.empty()) << "answers wait for the loop";
    CompletedIoSource::deliver_all();
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_FALSE(job.running());
    CompletedIoSource::deliver_all();
    EXPECT_EQ(answers, std::vector<int>{2});
}

TEST(BackgroundJob, AJobDestroyedBeforeItsAnswerDropsIt) {
    UseManualRunner manual;
    bool answered = false;
    {
        BackgroundJob job;
        job.start([&]() -> BackgroundJob::Finish { return [&] { answered = true; }; });
    }
    manual.runner.run_all();
    CompletedIoSource::deliver_all();
    EXPECT_FALSE(answered);
}

TEST(BackgroundJob, OnAThreadTheWorkRunsElsewhereAndWakesTheLoop) {
    static std::atomic<int> wakes;
    wakes = 0;  // a repeated run counts afresh
    CompletedIoSource::set_waker([] { ++wakes; });
    BackgroundJob job;
    std::thread::id worker;
    job.start([&]() -> BackgroundJob::Finish {
        worker = std::this_thread::get_id();
        return [] {};
    });
    // Generous: the bound only stops a broken build from hanging.
    for (int i = 0; i < 10000 && job.running(); ++i) {
        CompletedIoSource::deliver_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    CompletedIoSource::set_waker(nullptr);
    EXPECT_FALSE(job.running());
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(wakes.load(), 1);
}

}  // namespace
}  // namespace combrite
