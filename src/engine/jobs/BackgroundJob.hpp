// One piece of work run off the main loop (by the current WorkRunner) whose answer comes back on
// the main loop: the work returns a closure, which runs in the completed-work stage of a frame.
// Starting again drops the answer of a run still going; destroying the job drops it too.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "jobs/CompletedIoSource.hpp"

namespace combrite {

class BackgroundJob : public CompletedIoSource {
public:
    using Finish = std::function<void()>;

    void start(std::function<Finish()> work);
    // Started and its answer not yet delivered.
    bool running() const { return state_ != nullptr; }
    void deliver_completed() override;

private:
    struct State {
        std::mutex mutex;
        bool done = false;
        Finish finish;
    };
    std::shared_ptr<State> state_;
};

}  // namespace combrite
