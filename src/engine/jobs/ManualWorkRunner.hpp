// A work runner that keeps the work until run_all() is called, on the caller's thread.
#pragma once

#include <utility>
#include <vector>

#include "jobs/WorkRunner.hpp"

namespace combrite {

class ManualWorkRunner : public WorkRunner {
public:
    void start(std::function<void()> work) override { waiting_.push_back(std::move(work)); }
    std::size_t waiting() const { return waiting_.size(); }
    void run_all() {
        auto work = std::move(waiting_);
        waiting_.clear();
        for (auto& w : work) w();
    }

private:
    std::vector<std::function<void()>> waiting_;
};

}  // namespace combrite
