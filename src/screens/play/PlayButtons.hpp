// The look the play screen's controls share: buttons that take no keyboard focus, panels with
// room inside their border, and rounded buttons with room beside their caption; corner radii and
// borders grow with the screen as the controls do.
#pragma once

#include "draw/StyleBoxFlat.hpp"

namespace combrite {

class AppTheme;
class Button;
class Node;
class Screen;

class PlayButtons {
public:
    static constexpr double PANEL_PADDING = 24.0;
    // Room beside a rounded button's caption, so neither a long caption nor a switch track meets
    // the border: a button whose caption is wider than its minimum size grows by this much.
    static constexpr double BUTTON_INSET = 16.0;

    static Button* make(Node& parent, const char* name, const char* text);
    // Radii and border widths, given for a 1920 x 1080 screen, at this screen's size.
    static StyleBoxFlat scaled(StyleBoxFlat style, const Screen& screen);
    static StyleBoxFlat padded(StyleBoxFlat style, const Screen& screen);
    // The theme's button look at this screen's size.
    static void style(const AppTheme& theme, Button& button, int font_size);
    static void style_inset(const AppTheme& theme, Button& button, int font_size);
};

}  // namespace combrite
