// The platform's text entry: a text field asks for it while it has focus, so typed text (and, on
// a phone, the on-screen keyboard) arrives as TextInputEvent. The window backend installs the
// real one; without one, requests only change active().
#pragma once

#include "math/Rect2.hpp"

namespace combrite {

class TextInput {
public:
    virtual ~TextInput() = default;
    // `area` is the field on the screen, so the platform can keep it clear of its keyboard.
    virtual void start(const Rect2& area) = 0;
    virtual void stop() = 0;

    static void request_start(const Rect2& area);
    static void request_stop();
    static bool active();

    // The backend stays owned by the caller; nullptr removes it.
    static void set_current(TextInput* backend);
};

}  // namespace combrite
