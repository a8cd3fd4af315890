// Pieces of work off the main loop: answers come back on the loop in starting order whatever
// order the work finishes in; a queue that goes away raises its stop flag and drops its answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "jobs/BackgroundQueue.hpp"
#include "jobs/WorkRunner.hpp"

namespace combrite {
namespace {

// Keeps every piece of work until the test runs it, in any order it likes.
class PickingRunner : public WorkRunner {
public:
    // Installing itself here makes queues hand their work to this object; the destructor takes it
    // out again so that no later test reaches a dead runner.
    PickingRunner() { WorkRunner::set_current(this); }
    ~PickingRunner() override { WorkRunner::set_current(nullptr); }
    // Only stores the work, so nothing runs until run() is called, and then on the test's own
    // thread.
    void start(std::function<void()> work) override { waiting.push_back(std::move(work)); }
    // The slot is emptied but not erased, so the other indices stay valid. A bad index throws from
    // at(), and running the same piece twice throws because the slot then holds an empty function.
    void run(std::size_t i) { std::exchange(waiting.at(i), nullptr)(); }
    std::vector<std::function<void()>> waiting;
};

// Makes work whose finish appends n. The vector is held by reference and must outlive the work and
// its finish.
BackgroundQueue::Work answer(std::vector<int>& answers, int n) {
    return [&answers, n](const std::atomic<bool>&) -> BackgroundQueue::Finish {
        return [&answers, n] { answers.push_back(n); };
    };
}

TEST(BackgroundQueue, AnswersComeBackOnTheLoopInStartingOrder) {
    PickingRunner runner;
    BackgroundQueue queue;
    std::vector<int> answers;
    for (int n = 1; n <= 3; ++n) queue.start(answer(answers, n));
    EXPECT_EQ(queue.pending(), 3u);
    // Indices count from 0, so this runs piece 3, then piece 2, while piece 1 is held back.
    runner.run(2);
    runner.run(1);
    CompletedIoSource::deliver_all();
    EXPECT_TRUE(answers.empty()) << "the first piece has not finished: the later ones wait for it";
    runner.run(0);
    EXPECT_TRUE(answers.empty()) << "answers wait for the loop";
    CompletedIoSource::deliver_all();
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(BackgroundQueue, DestroyingTheQueueRaisesTheStopFlagAndDropsTheAnswers) {
    PickingRunner runner;
    std::vector<int> answers;
    bool saw_stop = false;
    {
        BackgroundQueue queue;
        queue.start([&](const std::atomic<bool>& stop) -> BackgroundQueue::Finish {
            // Copies the flag as it stands when the work runs, not when it was started.
            saw_stop = stop;
            return [&] { answers.push_back(1); };
        });
        queue.start(answer(answers, 2));
        // Piece 2 finishes while the queue still lives but is not delivered, so its answer is
        // dropped along with the queue.
        runner.run(1);
    }
    // Piece 1 runs after the queue is gone, so the stop flag it reads must outlive the queue, and
    // must read true.
    runner.run(0);
    CompletedIoSource::deliver_all();
    EXPECT_TRUE(saw_stop);
    EXPECT_TRUE(answers.empty());
}

TEST(BackgroundQueue, AnAnswerMayDestroyItsQueue) {
    PickingRunner runner;
    auto queue = std::make_unique<BackgroundQueue>();
    int runs = 0;
    for (int n = 0; n < 3; ++n) {
        queue->start([&](const std::atomic<bool>&) -> BackgroundQueue::Finish {
            return [&] {
                ++runs;
                queue.reset();
            };
        });
    }
    // All three answers are ready before the single delivery. The first one destroys the queue,
    // and the other two must not run.
    for (std::size_t i = 0; i < 3; ++i) runner.run(i);
    CompletedIoSource::deliver_all();
    EXPECT_FALSE(queue);
    EXPECT_EQ(runs, 1);
}

TEST(BackgroundQueue, OnThreadsTheWorkRunsOffTheMainThread) {
    // No runner is installed here, so the work goes to the default one, which has to use other
    // threads.
    BackgroundQueue queue;
    const std::thread::id main_thread = std::this_thread::get_id();
    std::atomic<bool> on_main{false};
    std::vector<int> answers;
    for (int n = 1; n <= 3; ++n) {
        queue.start([&, n](const std::atomic<bool>&) -> BackgroundQueue::Finish {
            if (std::this_thread::get_id() == main_thread) on_main = true;
            // The vector needs no lock because answers run inside deliver_all on this thread.
            return [&, n] { answers.push_back(n); };
        });
    }
    // The deadline only keeps a lost answer from hanging the test; the check on answers then
    // fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (queue.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        CompletedIoSource::deliver_all();
    }
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(on_main);
}

}  // namespace
}  // namespace combrite
