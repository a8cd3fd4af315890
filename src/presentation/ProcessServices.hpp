// The program's three services, made in their start-up order and kept by the program's tree: the
// theme first, then the settings (which read the save, hand the theme over and start the music),
// then the scaler, which follows the screen. Make it once the audio server and the screen are in
// place.
#pragma once

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/UIScaler.hpp"
#include "services/GameSettings.hpp"

namespace combrite {

struct ProcessServices {
    // Made by the tree (tree.service<ProcessServices>()), which hands the three to its screens
    // and keeps them until after its nodes are gone.
    explicit ProcessServices(SceneTree& tree) : scaler{tree.service<Screen>()} {
        tree.provide(theme);
        tree.provide(settings);
        tree.provide(scaler);
    }

    AppTheme theme;
    GameSettings settings{theme};
    UIScaler scaler;
};

}  // namespace combrite
