// The worker thread and the hand-back of finished jobs to the main loop.
#include "WorkerQueue.hpp"

namespace combrite {

// Jobs go from post() to a single worker thread, and their closures wait in a second list until
// deliver_completed() runs them on the caller's thread. One mutex guards both lists and the
// stopping flag, while the atomic flag reaches a job that is already running.
WorkerQueue::~WorkerQueue() {
    *alive_ = false;
    stop_ = true;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    job_ready_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void WorkerQueue::post(Job job) {
    ++pending_;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    if (!worker_.joinable()) worker_ = std::thread([this] { _run_worker(); });
    job_ready_.notify_one();
}

void WorkerQueue::deliver_completed() {
    std::deque<Finish> finished;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch lets the closures run without the lock, so they may post further
        // jobs.
        finished.swap(results_);
    }
    // This copy outlives the queue, so the check after each closure is valid even if that closure
    // destroyed it.
    const std::shared_ptr<bool> alive = alive_;
    for (Finish& finish : finished) {
        --pending_;
        if (finish) finish();
        if (!*alive) return;
    }
}

void WorkerQueue::wait_for_result(long timeout_ms) {
    std::unique_lock lock(mutex_);
    result_ready_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                           [this] { return !results_.empty(); });
}

void WorkerQueue::_run_worker() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            job_ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs unlocked, so posting and delivering do not wait for a long job.
        Finish finish = job(stop_);
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            results_.push_back(std::move(finish));
        }
        result_ready_.notify_all();
    }
}

}  // namespace combrite
