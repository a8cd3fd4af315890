// One frame of the scene, stage by stage.
#include "loop/MainLoop.hpp"

#include "anim/Deferred.hpp"
#include "anim/Timers.hpp"
#include "anim/TweenRunner.hpp"
#include "jobs/CompletedIoSource.hpp"
#include "loop/LoopState.hpp"
#include "scene/InputRouter.hpp"

namespace combrite {

namespace {
void collect(Node& node, std::vector<NodeHandle<Node>>& out) {
    out.push_back(node.handle());
    for (const auto& child : node.children()) collect(*child, out);
}
}  // namespace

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
    // Hooks may add or free nodes: walk handles, made again only when the structure changed.
    if (process_version_ != tree_.structure_version()) {
        process_list_.clear();
        collect(tree_.root(), process_list_);
        process_version_ = tree_.structure_version();
    }
    for (const auto& handle : process_list_) {
        if (Node* node = handle.get()) node->on_process(dt);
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
