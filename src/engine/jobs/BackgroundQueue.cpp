// Handing work to the runner and its answers back to the loop in starting order.
#include "jobs/BackgroundQueue.hpp"

#include "jobs/WorkRunner.hpp"

namespace combrite {

BackgroundQueue::~BackgroundQueue() {
    *alive_ = false;
    *stop_ = true;
}

void BackgroundQueue::start(Work work) {
    auto piece = std::make_shared<Piece>();
    started_.push_back(piece);
    WorkRunner::current().start([piece, stop = stop_, work = std::move(work)] {
        Finish finish = work(*stop);
        {
            const std::lock_guard lock(piece->mutex);
            piece->finish = std::move(finish);
            piece->done = true;
        }
        CompletedIoSource::wake_loop();
    });
}

void BackgroundQueue::deliver_completed() {
    const std::shared_ptr<bool> alive = alive_;
    while (!started_.empty()) {
        const std::shared_ptr<Piece> piece = started_.front();
        Finish finish;
        {
            const std::lock_guard lock(piece->mutex);
            if (!piece->done) return;  // later answers wait for this one
            finish = std::move(piece->finish);
        }
        started_.pop_front();
        if (finish) finish();
        if (!*alive) return;
    }
}

}  // namespace combrite
