// Pieces of work run off the main loop (by the current WorkRunner), each returning a closure
// that runs on the main loop in the completed-work stage of a frame, in the order the pieces
// were started, whichever finishes first. Destroying the queue raises the stop flag its running
// work should look at now and then, and drops every answer not yet delivered.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "jobs/CompletedIoSource.hpp"

namespace combrite {

class BackgroundQueue : public CompletedIoSource {
public:
    using Finish = std::function<void()>;
    using Work = std::function<Finish(const std::atomic<bool>& stop)>;

    BackgroundQueue() = default;
    ~BackgroundQueue() override;

    void start(Work work);
    // Started and not yet delivered.
    std::size_t pending() const { return started_.size(); }
    void deliver_completed() override;

private:
    struct Piece {
        std::mutex mutex;
        bool done = false;
        Finish finish;
    };
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    std::deque<std::shared_ptr<Piece>> started_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a Finish may destroy the queue
};

}  // namespace combrite
