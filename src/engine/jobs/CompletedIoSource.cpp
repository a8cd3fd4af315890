// The process-wide list of completed-I/O sources.
#include "jobs/CompletedIoSource.hpp"

#include <algorithm>
#include <atomic>
#include <vector>

namespace combrite {

namespace {

std::vector<CompletedIoSource*>& sources() {
    static std::vector<CompletedIoSource*> list;
    return list;
}

std::atomic<void (*)()> g_waker{nullptr};

}  // namespace

CompletedIoSource::CompletedIoSource() { sources().push_back(this); }

CompletedIoSource::~CompletedIoSource() { std::erase(sources(), this); }

void CompletedIoSource::deliver_all() {
    // A notification may create or destroy sources: walk a copy and skip the ones gone since.
    const std::vector<CompletedIoSource*> snapshot = sources();
    for (CompletedIoSource* source : snapshot) {
        if (std::find(sources().begin(), sources().end(), source) != sources().end()) {
            source->deliver_completed();
        }
    }
}

void CompletedIoSource::wake_loop() {
    if (auto waker = g_waker.load()) waker();
}

void CompletedIoSource::set_waker(void (*waker)()) { g_waker.store(waker); }

}  // namespace combrite
