// One frame of the scene, stage by stage.
#include "loop/MainLoop.hpp"

#include "anim/Deferred.hpp"
#include "anim/Timers.hpp"
#include "anim/TweenRunner.hpp"
#include "jobs/CompletedIoSource.hpp"
#include "loop/LoopState.hpp"
#include "scene/InputRouter.hpp"

namespace combrite {

bool MainLoop::step(double dt) {
    auto& state = tree_.service<LoopState>();
    ++state.frame_count_;
    state.frame_requested_ = false;
    tree_.service<Timers>().begin_frame();

    auto events = std::move(events_);
    events_.clear();
    auto& router = tree_.service<InputRouter>();
    for (auto& event : events) {
        const bool is_quit = event.is<QuitRequestEvent>();
        if (!router.route(tree_, std::move(event)) && is_quit) state.request_quit();
    }

    CompletedIoSource::deliver_all();
    tree_.service<Timers>().advance(dt);
    tree_.service<TweenRunner>().advance(dt);
    process(dt);
    tree_.service<Deferred>().run();
    const bool changed = drawer_.draw(tree_);
    tree_.release_freed();
    return changed;
}

void MainLoop::process(double dt) {
    // Hooks may add, free or move nodes: those that entered wait for the next frame, and one that
    // left (or left and came back) is not called at its old place.
    const auto& nodes = tree_.process_nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (Node* node = TreeOrderList::current(nodes[i], tree_)) node->on_process(dt);
    }
}

bool MainLoop::quit_requested() { return tree_.service<LoopState>().quit_requested(); }

double MainLoop::time_to_next_frame() {
    const bool busy = !events_.empty() || drawer_.needs_redraw() || tree_.service<LoopState>().frame_requested_ ||
                      tree_.service<TweenRunner>().running_count() > 0 || !tree_.service<Deferred>().empty();
    return busy ? 0.0 : tree_.service<Timers>().time_to_next();
}

void MainLoop::pass_idle_time(double seconds) {
    if (seconds > 0.0) tree_.service<Timers>().pass_time(seconds);
}

}  // namespace combrite
