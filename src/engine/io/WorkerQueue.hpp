// Runs jobs one after another on a thread of its own and runs what each job hands back on the
// main loop (from deliver_completed()), in the order the jobs were posted. Destroying the queue
// drops what was not handed back yet and waits for the running job, which should therefore look
// at its stop flag now and then. The thread starts with the first job.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "CompletedIoSource.hpp"

namespace combrite {

class WorkerQueue : public CompletedIoSource {
public:
    using Finish = std::function<void()>;
    using Job = std::function<Finish(const std::atomic<bool>& stop)>;

    WorkerQueue() = default;
    ~WorkerQueue() override;

    void post(Job job);
    void deliver_completed() override;

    // Jobs posted whose Finish has not run yet.
    std::size_t pending() const { return pending_; }
    // Blocks until a Finish waits for the main loop or the time passes; for tools and tests
    // without a frame loop.
    void wait_for_result(long timeout_ms);

private:
    void _run_worker();

    std::mutex mutex_;
    std::condition_variable job_ready_;
    std::condition_variable result_ready_;
    std::deque<Job> jobs_;
    std::deque<Finish> results_;
    bool stopping_ = false;
    std::atomic<bool> stop_{false};

    std::size_t pending_ = 0;  // main thread only
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a Finish may destroy the queue
    std::thread worker_;
};

}  // namespace combrite
