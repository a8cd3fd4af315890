// One frame of the scene, stage by stage.
#include "loop/MainLoop.hpp"

#include "anim/Deferred.hpp"
#include "anim/Timers.hpp"
#include "anim/TweenRunner.hpp"
#include "jobs/CompletedIoSource.hpp"
#include "loop/LoopState.hpp"
#include "scene/InputRouter.hpp"
#include "scene/SceneIndex.hpp"

namespace combrite {

namespace {
// The nodes that override on_process, as far as known yet, in tree order.
void collect(SceneTree& tree, std::vector<NodeHandle<Node>>& out) {
    for (const SceneIndex::Entry& e : tree.service<SceneIndex>().entries(tree)) {
        if (e.node->wants_process()) out.push_back(e.node->handle());
    }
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
        collect(tree_, process_list_);
        process_version_ = tree_.structure_version();
    }
    bool dropped = false;
    for (const auto& handle : process_list_) {
        Node* node = handle.get();
        if (node) node->on_process(dt);
        dropped = dropped || !node || !node->wants_process();
    }
    if (dropped) {
        std::erase_if(process_list_, [](const NodeHandle<Node>& h) { return !h.get() || !h.get()->wants_process(); });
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
