// Text entry through SDL: SDL_StartTextInput (which also shows a phone's on-screen keyboard)
// and SDL_StopTextInput. SDL starts text input with the video subsystem; this stops it until a
// field asks.
#pragma once

#include "gui/TextInput.hpp"

namespace combrite {

class SdlTextInput : public TextInput {
public:
    SdlTextInput();
    void start(const Rect2& area) override;
    void stop() override;
};

}  // namespace combrite
