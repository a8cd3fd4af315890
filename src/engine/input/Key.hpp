// The keys the game and its controls react to, and the modifier state that comes with a key.
#pragma once

namespace combrite {

enum class Key {
    UNKNOWN,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    NUM_0, NUM_1, NUM_2, NUM_3, NUM_4, NUM_5, NUM_6, NUM_7, NUM_8, NUM_9,  // main keyboard row
    ENTER,     // main keyboard
    KP_ENTER,  // number pad
    ESCAPE, BACKSPACE, TAB, SPACE, DELETE, INSERT,
    LEFT, RIGHT, UP, DOWN, HOME, END, PAGE_UP, PAGE_DOWN,
    SLASH,     // "?" with shift on many layouts
    QUESTION,  // where a layout reports "?" as a key of its own
    SHIFT, CTRL, ALT, META,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    constexpr bool operator==(const KeyModifiers&) const = default;
};

}  // namespace combrite
