// Work that runs on a thread of its own on the desktop runs here on the page's one thread (the
// browser build has none other), between two frames: start() returns at once and the work runs
// as soon as the current frame is over, so its answer still reaches the loop as a completion.
#pragma once

#include "jobs/WorkRunner.hpp"

namespace combrite {

class WebWorkRunner : public WorkRunner {
public:
    void start(std::function<void()> work) override;
};

}  // namespace combrite
