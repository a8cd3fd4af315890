// While it lives, work the screens hand off the main loop waits until the test runs it: what a
// screen shows meanwhile can be seen, and the answer comes in a frame the test chooses.
#pragma once

#include "jobs/ManualWorkRunner.hpp"

namespace combrite::test {

class HeldWork : public ManualWorkRunner {
public:
    HeldWork() { WorkRunner::set_current(this); }
    ~HeldWork() override { WorkRunner::set_current(nullptr); }
    HeldWork(const HeldWork&) = delete;
    HeldWork& operator=(const HeldWork&) = delete;
};

}  // namespace combrite::test
