// The tree's screen openers.
#include "shared/SceneSwitch.hpp"

#include <utility>

#include "base/Log.hpp"
#include "core/SceneTree.hpp"

namespace combrite {

// Stores the two openers and passes each screen change to the matching one, found through the
// current node's tree. Set them before the first change: until then a request only logs an error
// and the current screen stays.
void SceneSwitch::set_openers(LevelOpener level, MenuOpener menu) {
    level_ = std::move(level);
    menu_ = std::move(menu);
}

SceneSwitch& SceneSwitch::of(Node& current) { return current.tree()->service<SceneSwitch>(); }

void SceneSwitch::open_level(Node& current, LevelLaunch launch) {
    SceneSwitch& screens = of(current);
    if (!screens.level_) {
        Log::error("No play screen is known to switch to");
        return;
    }
    screens.level_(current, std::move(launch));
}

void SceneSwitch::open_menu(Node& current, MenuEntry entry) {
    SceneSwitch& screens = of(current);
    if (!screens.menu_) {
        Log::error("No menu screen is known to switch to");
        return;
    }
    screens.menu_(current, entry);
}

}  // namespace combrite
