// The menu's one size: a unit that makes its reference button (64 units high) as tall as a main
// button of this screen, so every control follows the screen linearly and stays tappable.
#pragma once

namespace combrite {

class Screen;

class MenuMetrics {
public:
    static constexpr double REFERENCE_BUTTON_HEIGHT = 64.0;

    // Screen pixels per menu unit, for the screen as it is now.
    static double unit(const Screen& screen);
};

}  // namespace combrite
