// The openers of the play screen and the menu.
#include "wiring/ScreenWiring.hpp"

#include "core/SceneTree.hpp"
#include "menu/Main.hpp"
#include "play/GameManager.hpp"
#include "shared/SceneSwitch.hpp"

namespace combrite {

void ScreenWiring::install(SceneTree& tree) {
    tree.service<SceneSwitch>().set_openers(
        [](Node& current, LevelLaunch launch) {
            SceneSwitch::replace(current, std::make_unique<GameManager>(std::move(launch)));
        },
        [](Node& current, SceneSwitch::MenuEntry entry) { Main::open(current, entry); });
}

}  // namespace combrite
