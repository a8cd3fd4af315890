// SDL event translation.
#include "sdl/SdlInput.hpp"

#include <algorithm>
#include <cstdlib>

namespace combrite {

// The three range checks map by offset from the first member, so SDLK_c becomes Key::A + 2. This
// needs Key to list A to Z, NUM_0 to NUM_9 and F1 to F12 consecutively and in that order;
// reordering them breaks the mapping silently. Keys matched nowhere come out as UNKNOWN, and
// translate still emits an event for them.
Key SdlInput::key_of(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::NUM_0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_RETURN: return Key::ENTER;
        case SDLK_KP_ENTER: return Key::KP_ENTER;
        case SDLK_ESCAPE: return Key::ESCAPE;
        case SDLK_BACKSPACE: return Key::BACKSPACE;
        case SDLK_TAB: return Key::TAB;
        case SDLK_SPACE: return Key::SPACE;
        case SDLK_DELETE: return Key::DELETE;
        case SDLK_INSERT: return Key::INSERT;
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_UP: return Key::UP;
        case SDLK_DOWN: return Key::DOWN;
        case SDLK_HOME: return Key::HOME;
        case SDLK_END: return Key::END;
        case SDLK_PAGEUP: return Key::PAGE_UP;
        case SDLK_PAGEDOWN: return Key::PAGE_DOWN;
        case SDLK_SLASH: return Key::SLASH;
        case SDLK_QUESTION: return Key::QUESTION;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return Key::SHIFT;
        case SDLK_LCTRL: case SDLK_RCTRL: return Key::CTRL;
        case SDLK_LALT: case SDLK_RALT: return Key::ALT;
        case SDLK_LGUI: case SDLK_RGUI: return Key::META;
        default: return Key::UNKNOWN;
    }
}

// Each mask covers the left and right key together. The values fill KeyModifiers by position, so
// its fields must stay in the order shift, ctrl, alt, meta.
KeyModifiers SdlInput::modifiers_of(Uint16 mod) {
    return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_GUI) != 0};
}

// Returns the index already held by this finger. For an unknown id it returns -1, or with create
// set claims an index: with 0 and 2 in use, the search stops at 1.
int SdlInput::finger_index(SDL_FingerID id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int index = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [index](const auto& f) { return f.second == index; })) ++index;
    fingers_[id] = index;
    return index;
}

void SdlInput::translate(const SDL_Event& e, double ratio, Vec2 screen, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT: out.emplace_back(QuitRequestEvent{}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Handled before the ordinary key path so that the back key never also yields a
            // KeyEvent. A held key gives one request, as repeats and the release are swallowed.
            if (e.key.keysym.sym == SDLK_AC_BACK) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat) out.emplace_back(BackRequestEvent{});
                break;
            }
            KeyEvent k;
            k.key = key_of(e.key.keysym.sym);
            k.pressed = e.type == SDL_KEYDOWN;
            k.echo = e.key.repeat != 0;
            k.modifiers = modifiers_of(e.key.keysym.mod);
            out.emplace_back(k);
            break;
        }
        case SDL_TEXTINPUT: out.emplace_back(TextInputEvent{e.text.text}); break;
        case SDL_TEXTEDITING: out.emplace_back(TextCompositionEvent{e.edit.text}); break;
        case SDL_MOUSEMOTION: {
            // Leaving before mouse_ is written also keeps touch-made motion from moving the stored
            // wheel position.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            MouseMotionEvent m;
            // Window points become drawable pixels: x = 100 at a ratio of 2 gives 200.
            m.position = Vec2{static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)} * ratio;
            m.relative = Vec2{static_cast<double>(e.motion.xrel), static_cast<double>(e.motion.yrel)} * ratio;
            m.left_held = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            m.right_held = (e.motion.state & SDL_BUTTON_RMASK) != 0;
            m.middle_held = (e.motion.state & SDL_BUTTON_MMASK) != 0;
            mouse_ = m.position;
            out.emplace_back(m);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            MouseButtonEvent b;
            if (e.button.button == SDL_BUTTON_LEFT) {
                b.button = MouseButton::LEFT;
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                b.button = MouseButton::RIGHT;
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                b.button = MouseButton::MIDDLE;
            } else {
                // Leaves the whole switch, so other buttons emit nothing and do not update mouse_.
                break;
            }
            b.pressed = e.type == SDL_MOUSEBUTTONDOWN;
            b.position = Vec2{static_cast<double>(e.button.x), static_cast<double>(e.button.y)} * ratio;
            // Only the press of the second click counts; a third quick click arrives with clicks
            // == 3 and is a plain press.
            b.double_click = b.pressed && e.button.clicks == 2;
            // SDL's button events carry no modifiers, so the keyboard state at translation time is
            // used.
            b.modifiers = modifiers_of(static_cast<Uint16>(SDL_GetModState()));
            mouse_ = b.position;
            out.emplace_back(b);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A purely horizontal scroll has y == 0 and would otherwise be taken for WHEEL_DOWN.
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
            // A flipped device reports the opposite sign; negating it makes positive mean up in
            // both cases.
            const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            MouseButtonEvent b;
            b.button = y > 0 ? MouseButton::WHEEL_UP : MouseButton::WHEEL_DOWN;
            // The position comes from the last accepted motion or button event, already in
            // drawable pixels.
            b.position = mouse_;
            b.modifiers = modifiers_of(static_cast<Uint16>(SDL_GetModState()));
            // One event per step, at most ten: y = -3 gives three WHEEL_DOWN events, y = 25 gives
            // ten WHEEL_UP.
            for (int i = 0; i < std::min(std::abs(y), 10); ++i) out.emplace_back(b);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const bool down = e.type == SDL_FINGERDOWN;
            // Only a touch-down may claim an index; a release of an unknown finger gets -1 and is
            // dropped.
            const int index = finger_index(e.tfinger.fingerId, down);
            if (index < 0) break;
            // Erased after the lookup, so the release still carries its index while the next
            // finger can reuse it.
            if (!down) fingers_.erase(e.tfinger.fingerId);
            // Finger coordinates are fractions of the window, so they scale by the screen size and
            // not by ratio: 0.5 on a width of 1080 gives 540.
            out.emplace_back(TouchEvent{index, down, {e.tfinger.x * screen.x, e.tfinger.y * screen.y}});
            break;
        }
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Motion never registers a finger, so a drag is emitted only between its touch-down
            // and release.
            const int index = finger_index(e.tfinger.fingerId, false);
            if (index < 0) break;
            out.emplace_back(DragEvent{index, {e.tfinger.x * screen.x, e.tfinger.y * screen.y},
                                       {e.tfinger.dx * screen.x, e.tfinger.dy * screen.y}});
            break;
        }
        default: break;
    }
}

}  // namespace combrite
