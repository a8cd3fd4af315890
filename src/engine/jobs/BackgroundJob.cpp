// Handing work to the runner and its answer back to the loop.
#include "jobs/BackgroundJob.hpp"

#include "jobs/WorkRunner.hpp"

namespace combrite {

// Each run has its own shared state, which the work fills under its mutex and deliver_completed()
// empties. Starting again swaps the state, so an older run finishes into one nobody reads.
void BackgroundJob::start(std::function<Finish()> work) {
    auto state = std::make_shared<State>();
    state_ = state;
    WorkRunner::current().start([state, work = std::move(work)] {
        Finish finish = work();
        {
            const std::lock_guard lock(state->mutex);
            state->finish = std::move(finish);
            state->done = true;
        }
        CompletedIoSource::wake_loop();
    });
}

void BackgroundJob::deliver_completed() {
    if (!state_) return;
    Finish finish;
    {
        const std::lock_guard lock(state_->mutex);
        if (!state_->done) return;
        finish = std::move(state_->finish);
    }
    // Reset first, so the closure may start a new run or destroy this job.
    state_.reset();
    if (finish) finish();
}

}  // namespace combrite
