// The theme button of a settings view, the one way both settings views use: its caption names
// the theme in force, and a press switches to the other theme through the settings service.
#pragma once

namespace combrite {

class Button;

class ThemeToggle {
public:
    static void show_theme(Button& button);
    // Switches the theme and shows it; false when there is no settings service to switch.
    static bool toggle(Button& button);
};

}  // namespace combrite
