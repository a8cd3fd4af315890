// One-shot and repeating timers and the wait of one frame, counted in frame time at the timer
// stage of each frame. A timer is bound to an owner node: once the owner is freed it never fires.
// The tree's Timers service keeps the timer running; the returned pointer only lets the caller
// stop() it or ask about it.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "core/Node.hpp"
#include "core/NodeHandle.hpp"

namespace combrite {

class Timer {
public:
    // Calls on_timeout once, `seconds` from now. `owner` must be inside a scene tree.
    static std::shared_ptr<Timer> once(Node& owner, double seconds, std::function<void()> on_timeout);
    // Calls on_timeout every `period` seconds (at most once a frame) until stopped.
    static std::shared_ptr<Timer> repeating(Node& owner, double period, std::function<void()> on_timeout);
    // Calls fn at the timer stage of the next frame.
    static void next_frame(Node& owner, std::function<void()> fn);

    void stop() { active_ = false; }
    bool is_active() const { return active_ && owner_; }
    double time_left() const { return active_ ? remaining_ : 0.0; }

    Timer(NodeHandle<Node> owner, double period, bool repeat, std::function<void()> on_timeout);  // use once()

private:
    friend class Timers;
    // Advances by dt and fires when due; false once the timer is over.
    bool advance(double dt);
    void pass_time(double seconds) { remaining_ = std::max(remaining_ - seconds, 0.0); }

    NodeHandle<Node> owner_;
    double period_;
    double remaining_;
    bool repeat_;
    bool active_ = true;
    std::function<void()> on_timeout_;
};

}  // namespace combrite
