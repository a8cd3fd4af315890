// One input event as the scene sees it: a key, a pointer button or wheel step, pointer motion,
// a touch or a touch drag (with finger index), typed text, the platform's back request or quit.
// Positions are in screen pixels. A handler that consumes an event sets `handled`.
#pragma once

#include <string>
#include <variant>

#include "input/Key.hpp"
#include "input/MouseButton.hpp"
#include "math/Vec2.hpp"

namespace combrite {

struct KeyEvent {
    Key key = Key::UNKNOWN;
    bool pressed = true;
    bool echo = false;  // an auto-repeat of a held key
    KeyModifiers modifiers;
};

// Wheel steps arrive as a press of WHEEL_UP or WHEEL_DOWN (no release follows).
struct MouseButtonEvent {
    MouseButton button = MouseButton::LEFT;
    bool pressed = true;
    Vec2 position;
    bool double_click = false;
    KeyModifiers modifiers;
};

struct MouseMotionEvent {
    Vec2 position;
    Vec2 relative;
    bool left_held = false;
    bool right_held = false;
    bool middle_held = false;
};

struct TouchEvent {
    int index = 0;  // finger index: 0 for the first finger down, then 1, 2...
    bool pressed = true;
    Vec2 position;
};

struct DragEvent {
    int index = 0;
    Vec2 position;
    Vec2 relative;
};

// Text typed into a focused field (UTF-8), separate from the key that made it.
struct TextInputEvent {
    std::string text;
};

// Text being composed in a focused field (an on-screen keyboard's word, an input method's
// syllables): shown where it will go, not yet typed. Empty when the composition ends; the text
// it leads to arrives as TextInputEvent.
struct TextCompositionEvent {
    std::string text;
};

struct BackRequestEvent {};
struct QuitRequestEvent {};

struct InputEvent {
    using Data = std::variant<KeyEvent, MouseButtonEvent, MouseMotionEvent, TouchEvent, DragEvent,
                              TextInputEvent, TextCompositionEvent, BackRequestEvent, QuitRequestEvent>;

    Data data;
    bool handled = false;
    // Set on the left-button and motion events made from the first finger of a touch.
    bool from_touch = false;

    InputEvent() = default;
    template <typename T>
    InputEvent(T event) : data(std::move(event)) {}  // NOLINT: implicit on purpose

    template <typename T>
    T* get() { return std::get_if<T>(&data); }
    template <typename T>
    const T* get() const { return std::get_if<T>(&data); }
    template <typename T>
    bool is() const { return std::holds_alternative<T>(data); }

    // The screen position of pointer and touch events; nothing for the others.
    bool has_position() const;
    Vec2 position() const;
};

inline bool InputEvent::has_position() const {
    return is<MouseButtonEvent>() || is<MouseMotionEvent>() || is<TouchEvent>() || is<DragEvent>();
}

inline Vec2 InputEvent::position() const {
    if (auto* e = get<MouseButtonEvent>()) return e->position;
    if (auto* e = get<MouseMotionEvent>()) return e->position;
    if (auto* e = get<TouchEvent>()) return e->position;
    if (auto* e = get<DragEvent>()) return e->position;
    return {};
}

}  // namespace combrite
