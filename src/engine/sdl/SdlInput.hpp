// Turns SDL events into engine input events: keys with modifiers and repeat, buttons, wheel,
// motion, fingers with stable indices (the smallest free index when a finger touches down), text,
// the Android back key as a back request, and quit. Positions come out in drawable pixels.
// Mouse events SDL makes up from touches, and touches it makes up from the mouse, are dropped:
// the engine's router makes its own pointer events from the first finger.
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "input/InputEvent.hpp"

namespace combrite {

class SdlInput {
public:
    // Appends what `event` means (often nothing). `pixel_ratio` is drawable pixels per window
    // point; `screen_size` is the drawable size, for finger positions given as fractions.
    void translate(const SDL_Event& event, double pixel_ratio, Vec2 screen_size, std::vector<InputEvent>& out);

    static Key key_of(SDL_Keycode code);
    static KeyModifiers modifiers_of(Uint16 mod);

private:
    int finger_index(SDL_FingerID id, bool create);

    std::map<SDL_FingerID, int> fingers_;
    Vec2 mouse_;
};

}  // namespace combrite
