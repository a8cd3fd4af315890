// Jobs run off the main loop; what they hand back runs only on the main loop, in posting order;
// a queue that goes away stops its running job and drops what was not handed back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "WorkerQueue.hpp"

namespace combrite {
namespace {

using Clock = std::chrono::steady_clock;

// Plays the main loop's part: waits briefly for a result, then delivers on the calling thread. The
// ten-second bound turns a stuck job into a failure instead of a hang.
void deliver_until_idle(WorkerQueue& queue) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (queue.pending() > 0 && Clock::now() < deadline) {
        queue.wait_for_result(50);
        CompletedIoSource::deliver_all();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(queue.pending(), 0u) << "jobs never finished";
}

TEST(WorkerQueue, ResultsComeBackOnTheMainLoopInPostingOrder) {
    WorkerQueue queue;
    const std::thread::id main_thread = std::this_thread::get_id();
    std::vector<std::string> order;
    // Atomic because jobs write it from another thread. The flag below can be a plain bool as long
    // as finishes run on this thread, which is what the test checks.
    std::atomic<bool> job_on_main{false};
    bool finish_off_main = false;
    for (int i = 0; i < 5; ++i) {
        // i is captured by value because the loop variable has moved on by the time the job runs.
        queue.post([&, i](const std::atomic<bool>&) -> WorkerQueue::Finish {
            if (std::this_thread::get_id() == main_thread) job_on_main = true;
            // The first job is the slowest: a later one finishing first must still wait its turn.
            if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return [&, i] {
                if (std::this_thread::get_id() != main_thread) finish_off_main = true;
                order.push_back("job " + std::to_string(i));
            };
        });
    }
    // A job stays pending until its finish is delivered, so the count is five even if some work is
    // already done.
    EXPECT_EQ(queue.pending(), 5u);
    EXPECT_TRUE(order.empty());
    deliver_until_idle(queue);
    EXPECT_EQ(order, (std::vector<std::string>{"job 0", "job 1", "job 2", "job 3", "job 4"}));
    EXPECT_FALSE(job_on_main);
    EXPECT_FALSE(finish_off_main);
}

TEST(WorkerQueue, NothingIsHandedBackOutsideTheMainLoopsDelivery) {
    WorkerQueue queue;
    bool finished = false;
    queue.post([&](const std::atomic<bool>&) -> WorkerQueue::Finish { return [&] { finished = true; }; });
    // Waiting must only report that a result is there. The finish runs in deliver_all and not
    // inside the wait.
    queue.wait_for_result(60000);
    EXPECT_FALSE(finished);
    CompletedIoSource::deliver_all();
    EXPECT_TRUE(finished);
}

TEST(WorkerQueue, DestroyingTheQueueStopsTheRunningJobAndDropsTheRest) {
    // Jobs write to these locals, so they stand outside the block and outlive the queue.
    std::atomic<bool> started{false};
    std::atomic<bool> saw_stop{false};
    bool any_finish = false;
    {
        WorkerQueue queue;
        // This job returns only once the stop flag is raised, which the queue's destructor has to
        // do at the end of the block.
        queue.post([&](const std::atomic<bool>& stop) -> WorkerQueue::Finish {
            started = true;
            while (!stop) std::this_thread::yield();
            saw_stop = true;
            return [&] { any_finish = true; };
        });
        // This one ignores the flag; whether or not it gets to run, its finish must be dropped.
        queue.post([&](const std::atomic<bool>&) -> WorkerQueue::Finish { return [&] { any_finish = true; }; });
        while (!started) std::this_thread::yield();
    }
    CompletedIoSource::deliver_all();
    EXPECT_TRUE(saw_stop);
    EXPECT_FALSE(any_finish);
}

TEST(WorkerQueue, AFinishMayDestroyItsQueue) {
    auto queue = std::make_unique<WorkerQueue>();
    int runs = 0;
    for (int i = 0; i < 3; ++i) {
        queue->post([&](const std::atomic<bool>&) -> WorkerQueue::Finish {
            return [&] {
                ++runs;
                // This destroys the queue from inside its own delivery. The two finishes still to
                // come must then be dropped, which leaves runs at 1.
                queue.reset();
            };
        });
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The pointer is tested on each pass because a delivery in the loop body may have emptied it.
    while (queue && Clock::now() < deadline) {
        queue->wait_for_result(50);
        CompletedIoSource::deliver_all();
    }
    EXPECT_FALSE(queue);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace combrite
