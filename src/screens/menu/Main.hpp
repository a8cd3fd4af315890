// The menu screen's root: it holds the controller, the child named "AndroidMainMenu", which
// builds and runs the whole screen.
#pragma once

#include "core/Node.hpp"
#include "shared/SceneSwitch.hpp"

namespace combrite {

class AndroidMainMenu;

class Main : public Node {
public:
    static constexpr const char* CONTROLLER_NAME = "AndroidMainMenu";

    Main();

    // A menu screen in the place of `current`, opened where `entry` says.
    static void open(Node& current, SceneSwitch::MenuEntry entry);

    // The controller of a menu screen, or nullptr when the screen has none.
    static AndroidMainMenu* controller_of(Node& screen);
    AndroidMainMenu& controller() const { return *controller_; }

private:
    AndroidMainMenu* controller_ = nullptr;
};

}  // namespace combrite
