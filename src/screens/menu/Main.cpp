// The menu screen's root.
#include "menu/Main.hpp"

#include "menu/AndroidMainMenu.hpp"

namespace combrite {

Main::Main() : Node("Main") { controller_ = add_child(std::make_unique<AndroidMainMenu>()); }

AndroidMainMenu* Main::controller_of(Node& screen) {
    return dynamic_cast<AndroidMainMenu*>(screen.find_child(CONTROLLER_NAME));
}

}  // namespace combrite
