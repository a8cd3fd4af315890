// Where work that may take longer than a frame runs. The program has one current runner: a new
// thread per piece of work in the game; tests install a ManualWorkRunner and run the work when
// they choose, so what a screen shows while it waits can be seen.
#pragma once

#include <functional>

namespace combrite {

class WorkRunner {
public:
    virtual ~WorkRunner() = default;
    // Runs `work` away from the main loop; `work` must not touch the scene.
    virtual void start(std::function<void()> work) = 0;

    static WorkRunner& current();
    // The runner stays owned by the caller and must outlive its use; nullptr restores threads.
    static void set_current(WorkRunner* runner);
};

}  // namespace combrite
