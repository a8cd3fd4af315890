// The tree service that advances timers and runs next-frame waits at the timer stage.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/NodeHandle.hpp"

namespace combrite {

class Timer;

class Timers {
public:
    void add(std::shared_ptr<Timer> timer);
    void add_next_frame(NodeHandle<Node> owner, std::function<void()> fn);
    // Called as a frame begins: waits queued until now become due at this frame's timer stage.
    void begin_frame();
    // Fires due timers, then the due waits.
    void advance(double dt);
    std::size_t pending_count() const { return timers_.size() + next_frame_.size() + due_.size(); }
    // Seconds until the soonest timer fires: 0 while a next-frame wait is queued, infinity when
    // nothing is pending.
    double time_to_next() const;
    // Time that went by while the loop slept: every timer counts it down without firing; the
    // next frame fires those now due.
    void pass_time(double seconds);

private:
    struct Wait {
        NodeHandle<Node> owner;
        std::function<void()> fn;
    };
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<Wait> next_frame_;
    std::vector<Wait> due_;
};

}  // namespace combrite
