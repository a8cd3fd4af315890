// The thread runner and the current-runner switch.
#include "jobs/WorkRunner.hpp"

#include <thread>

namespace combrite {

namespace {

// Detached: work left running when the program ends is simply dropped with it.
class ThreadWorkRunner : public WorkRunner {
public:
    void start(std::function<void()> work) override { std::thread(std::move(work)).detach(); }
};

WorkRunner* g_current = nullptr;

}  // namespace

WorkRunner& WorkRunner::current() {
    static ThreadWorkRunner threads;
    return g_current ? *g_current : threads;
}

void WorkRunner::set_current(WorkRunner* runner) { g_current = runner; }

}  // namespace combrite
