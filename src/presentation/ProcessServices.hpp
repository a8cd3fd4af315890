// The three process-wide services, made in their start-up order and kept until the program ends:
// the theme first, then the settings (which read the save, hand the theme over and start the
// music), then the scaler, which follows the screen. Make it once the audio server and the screen
// are in place.
#pragma once

#include "core/Screen.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/UIScaler.hpp"
#include "services/GameSettings.hpp"

namespace combrite {

struct ProcessServices {
    explicit ProcessServices(Screen& screen) : scaler{screen} {}

    AppTheme theme;
    GameSettings settings{theme};
    UIScaler scaler;
};

}  // namespace combrite
