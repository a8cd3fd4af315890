// What the editor's tests share: the fixture level's places, starting the editor on a level,
// clicks with modifiers, presses of controls and of the editor's buttons, and reading files back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "PlaySession.hpp"

namespace combrite::test {

// five.combrite: a revealed numbered blue cell at (0, 0), hidden cells around it.
inline constexpr Vec2i REVEALED_BLUE{0, 0}, HIDDEN_BLUE{2, 0}, HIDDEN_BLACK{4, 0}, EMPTY_SLOT{2, 2};

inline GameManager& start_editor(PlaySession& s, const std::string& file = "five.combrite") {
    return s.start(LevelLaunch::file(file), GameManager::Mode::EDITOR);
}

inline void press_with(PlaySession& s, MouseButton button, Vec2 at, KeyModifiers modifiers, bool pressed) {
    MouseButtonEvent e;
    e.button = button;
    e.pressed = pressed;
    e.position = at;
    e.modifiers = modifiers;
    s.send(e);
}

inline void click_with(PlaySession& s, MouseButton button, Vec2 at, KeyModifiers modifiers) {
    s.motion(at);
    press_with(s, button, at, modifiers, true);
    if (button != MouseButton::WHEEL_UP && button != MouseButton::WHEEL_DOWN) press_with(s, button, at, modifiers, false);
}

// A point on a marker's wedge, which hangs below its centre, turned with the marker.
inline Vec2 on_marker(PlaySession& s, const HexColumn& marker) {
    const double a = marker.angle * std::numbers::pi / 180.0, along = 17.5;
    const Vec2 world = HexGrid::hex_to_pixel(marker.coord) + Vec2{-along * std::sin(a), along * std::cos(a)};
    return s.runner.viewport().world_to_screen(world);
}

inline KeyModifiers ctrl() { return {.ctrl = true}; }
inline KeyModifiers shift() { return {.shift = true}; }

inline Vec2 centre_of(const Control& control) {
    const Rect2 r = control.screen_rect();
    return r.position + r.size / 2.0;
}

inline void press_control(PlaySession& s, const Control& control) { s.click(MouseButton::LEFT, centre_of(control)); }

inline void press_editor_button(PlaySession& s, std::string_view name) {
    const Control* button = s.game->ui().editor_button(name);
    ASSERT_TRUE(button) << name;
    ASSERT_TRUE(button->is_visible_in_tree()) << name;
    press_control(s, *button);
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') lines.push_back(std::exchange(line, {}));
        else line += c;
    }
    return lines;
}

}  // namespace combrite::test
