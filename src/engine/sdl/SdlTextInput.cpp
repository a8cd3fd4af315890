// SDL text input on request.
#include "sdl/SdlTextInput.hpp"

#include <SDL.h>

#include <cmath>

namespace combrite {

// Passes text entry requests to SDL. start() rounds the area to whole units, so 10.6 becomes 11,
// and gives SDL that rectangle before switching input on.
SdlTextInput::SdlTextInput() { SDL_StopTextInput(); }

void SdlTextInput::start(const Rect2& area) {
    SDL_Rect rect{static_cast<int>(std::lround(area.position.x)), static_cast<int>(std::lround(area.position.y)),
                  static_cast<int>(std::lround(area.size.x)), static_cast<int>(std::lround(area.size.y))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextInput::stop() { SDL_StopTextInput(); }

}  // namespace combrite
