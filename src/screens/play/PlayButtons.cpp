// Focus-free buttons, padded panels and inset button styles.
#include "play/PlayButtons.hpp"

#include "gui/Button.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/ScreenDensity.hpp"

namespace combrite {

namespace {
StyleBoxFlat inset(StyleBoxFlat style) {
    style.content_margin_left = style.content_margin_right = PlayButtons::BUTTON_INSET;
    return style;
}
}  // namespace

StyleBoxFlat PlayButtons::scaled(StyleBoxFlat style) { return style.scaled(ScreenDensity::current().style_scale()); }

void PlayButtons::style(const AppTheme& theme, Button& button, int font_size) {
    theme.style_button(button, font_size);
    for (StyleSlot state : {StyleSlot::NORMAL, StyleSlot::HOVER, StyleSlot::PRESSED}) {
        button.add_theme_stylebox_override(state, scaled(*button.get_theme_stylebox_override(state)));
    }
}

Button* PlayButtons::make(Node& parent, const char* name, const char* text) {
    Button* button = parent.add_child(std::make_unique<Button>(name, text));
    button->set_focus_mode(Control::FocusMode::NONE);
    return button;
}

StyleBoxFlat PlayButtons::padded(StyleBoxFlat style) {
    style.set_content_margin_all(PANEL_PADDING);
    return scaled(style);
}

void PlayButtons::style_inset(const AppTheme& theme, Button& button, int font_size) {
    theme.style_button(button, font_size);
    button.add_theme_stylebox_override(StyleSlot::NORMAL, scaled(inset(theme.create_button_style_normal())));
    for (StyleSlot state : {StyleSlot::HOVER, StyleSlot::PRESSED}) {
        button.add_theme_stylebox_override(state, scaled(inset(theme.create_button_style_hover())));
    }
}

}  // namespace combrite
