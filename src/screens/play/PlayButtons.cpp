// Focus-free buttons, padded panels and inset button styles.
#include "play/PlayButtons.hpp"

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/ScreenDensity.hpp"

namespace combrite {

namespace {
// Makes buttons without keyboard focus and gives them and their panels the theme's boxes at the
// screen's size. Boxes are passed by value, so margins and scaling change copies: the inset or
// padding is set first, then the whole box is scaled. Styling a button finds the screen through
// the button's tree, so it must have been added to one.
StyleBoxFlat inset(StyleBoxFlat style) {
    style.content_margin_left = style.content_margin_right = PlayButtons::BUTTON_INSET;
    return style;
}
}  // namespace

StyleBoxFlat PlayButtons::scaled(StyleBoxFlat style, const Screen& screen) {
    return style.scaled(ScreenDensity::of(screen).style_scale());
}

void PlayButtons::style(const AppTheme& theme, Button& button, int font_size) {
    theme.style_button(button, font_size);
    const Screen& screen = button.tree()->service<Screen>();
    for (StyleSlot state : {StyleSlot::NORMAL, StyleSlot::HOVER, StyleSlot::PRESSED}) {
        // Scales the box the theme's call has put on the button, so that call comes first and has
        // to leave one for each of these three states.
        button.add_theme_stylebox_override(state, scaled(*button.get_theme_stylebox_override(state), screen));
    }
}

// The parent owns the button; the pointer returned is only for wiring and styling it.
Button* PlayButtons::make(Node& parent, const char* name, const char* text) {
    Button* button = parent.add_child(std::make_unique<Button>(name, text));
    button->set_focus_mode(Control::FocusMode::NONE);
    return button;
}

StyleBoxFlat PlayButtons::padded(StyleBoxFlat style, const Screen& screen) {
    style.set_content_margin_all(PANEL_PADDING);
    return scaled(style, screen);
}

void PlayButtons::style_inset(const AppTheme& theme, Button& button, int font_size) {
    theme.style_button(button, font_size);
    const Screen& screen = button.tree()->service<Screen>();
    // Starts from a new theme box each time instead of reading the button's own, so styling again
    // does not add up insets or scales. Pressed shares the hover look.
    button.add_theme_stylebox_override(StyleSlot::NORMAL, scaled(inset(theme.create_button_style_normal()), screen));
    for (StyleSlot state : {StyleSlot::HOVER, StyleSlot::PRESSED}) {
        button.add_theme_stylebox_override(state, scaled(inset(theme.create_button_style_hover()), screen));
    }
}

}  // namespace combrite
