// The menu screen's root.
#include "menu/Main.hpp"

#include "menu/AndroidMainMenu.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

// Builds the menu root around its one controller child and puts it in place of another screen,
// then restores a menu state unless the entry is the main column.
Main::Main() : Node("Main") { controller_ = add_child(std::make_unique<AndroidMainMenu>()); }

void Main::open(Node& current, SceneSwitch::MenuEntry entry) {
    Main* menu = SceneSwitch::replace(current, std::make_unique<Main>());
    if (entry == SceneSwitch::MenuEntry::MAIN_COLUMN) return;
    // Set before the restore below, so that it finds the campaign state.
    if (entry == SceneSwitch::MenuEntry::CAMPAIGN) menu->controller().last_menu_state = MenuState::CAMPAIGN;
    menu->controller().restore_last_state();
}

AndroidMainMenu* Main::controller_of(Node& screen) {
    return dynamic_cast<AndroidMainMenu*>(screen.find_child(CONTROLLER_NAME));
}

}  // namespace combrite
