// The level's making on the work runner and the sign's dots.
#include "menu/LevelMaking.hpp"

#include <utility>

#include "core/SceneTree.hpp"
#include "loop/LoopState.hpp"

namespace combrite {

bool LevelMaking::start(std::function<std::string()> make, std::function<void(const std::string&)> made) {
    // Refusing before anything is touched leaves the running job and its dots as they were.
    if (job_.running()) return false;
    making_for_ = 0.0;
    // The job runs make and hands back a closure that holds the text; made is called only when
    // that closure is run.
    job_.start([make = std::move(make), made = std::move(made)]() -> BackgroundJob::Finish {
        std::string text = make();
        return [made, text = std::move(text)] { made(text); };
    });
    return true;
}

std::string LevelMaking::dots(double delta, Node& owner) {
    making_for_ += delta;
    if (owner.tree()) owner.tree()->service<LoopState>().request_frame();
    // Cycles through none to three dots: after 5.5 intervals, 5 % 4 gives one.
    return std::string(static_cast<std::size_t>(making_for_ / DOT_INTERVAL) % 4, '.');
}

}  // namespace combrite
