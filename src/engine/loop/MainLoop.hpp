// One scene tree and its frames. step() runs a frame in this order: queued input events, completed
// I/O (CompletedIoSource::deliver_all: HTTP replies, audio end flags), timers and next-frame waits, tweens,
// process hooks, deferred calls, drawing (into draw_list()), release of freed nodes.
// A quit request event that no handler consumed ends the loop (quit_requested()).
#pragma once

#include <vector>

#include "core/SceneTree.hpp"
#include "draw/DrawList.hpp"
#include "input/InputEvent.hpp"
#include "scene/SceneDrawer.hpp"

namespace combrite {

class MainLoop {
public:
    MainLoop() = default;
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    SceneTree& tree() { return tree_; }
    // Delivered at the start of the next frame, in order.
    void push_event(InputEvent event) { events_.push_back(std::move(event)); }
    // Runs one frame of dt seconds; true when the drawing changed.
    bool step(double dt);
    const DrawList& draw_list() const { return drawer_.list(); }
    void invalidate_drawing() { drawer_.invalidate(); }
    bool quit_requested();

    // What is due next, for a loop that sleeps while nothing moves: 0 when the next frame is due
    // at once (input waiting, a tween or wait running, a redraw forced, a process hook asking),
    // else the seconds until the soonest timer, infinity when only an event can change anything.
    // Work finishing elsewhere wakes the loop itself (CompletedIoSource::wake_loop).
    double time_to_next_frame();
    // Counts down the timers by time slept through, before the frame that follows the sleep.
    void pass_idle_time(double seconds);

private:
    void process(double dt);

    SceneTree tree_;
    SceneDrawer drawer_;
    std::vector<InputEvent> events_;
};

}  // namespace combrite
