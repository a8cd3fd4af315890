// The save writer: a worker from the current WorkRunner, and the outcomes handed back.
#include "services/SaveWriter.hpp"

#include "jobs/WorkRunner.hpp"

namespace combrite {

SaveWriter::SaveWriter() { SaveDocument::_use_writer(this); }

// The order matters: the flush runs while this writer is still registered, and the closing
// delivery calls whatever is left in finished_, which would otherwise be destroyed with its
// callbacks never run.
SaveWriter::~SaveWriter() {
    SaveDocument::flush();
    SaveDocument::_use_writer(nullptr);
    deliver_completed();
}

void SaveWriter::deliver_completed() {
    decltype(finished_) finished;
    {
        // The lock covers the swap alone, so a callback that leads back into _hand_back does not
        // deadlock on mutex_.
        const std::lock_guard lock(mutex_);
        finished.swap(finished_);
    }
    for (auto& [done, result] : finished) {
        for (auto& d : done) {
            if (d) d(result);
        }
    }
}

void SaveWriter::_hand_back(std::vector<SaveDocument::Done> done, FileSystem::WriteResult result) {
    {
        const std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(done), std::move(result));
    }
    CompletedIoSource::wake_loop();
}

void SaveWriter::_start_worker() {
    WorkRunner::current().start([] {
        while (SaveDocument::_write_next(true)) {
        }
    });
}

}  // namespace combrite
