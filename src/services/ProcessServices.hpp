// The three process-wide services, made in their start-up order and kept until the program ends:
// the theme first, then the settings (which read the save, hand the theme over and start the
// music), then the scaler. Make it once the audio server and the screen are in place.
#pragma once

#include "AppTheme.hpp"
#include "GameSettings.hpp"
#include "Screen.hpp"
#include "UIScaler.hpp"

namespace combrite {

struct ProcessServices {
    AppTheme theme;
    GameSettings settings{theme};
    UIScaler scaler{Screen::current()};
};

}  // namespace combrite
