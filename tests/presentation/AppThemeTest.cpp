// Palettes, current colours, style factories and when theme_changed is announced.
#include <gtest/gtest.h>

#include <vector>

#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "presentation/AppTheme.hpp"

namespace combrite {
namespace {

// Pins down what a theme object hands out in light and dark mode: its colours, the style boxes it
// builds from them, and the overrides it puts on buttons, labels and panels. Each test owns a
// fresh theme, which starts light, so tests of dark values switch the mode first. Colours go
// through a helper that allows 1e-9 per channel, because some of them are computed. Styles and
// overrides reflect the mode at the moment of the call, so a later mode change needs a new call to
// show up in them.
void expect_color(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-9);
    EXPECT_NEAR(actual.g, expected.g, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
}

TEST(AppTheme, StartsLightAndAnnouncesOnlyRealChanges) {
    AppTheme theme;
    std::vector<ThemeMode> announced;
    // The listener records the modes in order, so both a superfluous and a missing announcement
    // show up in the list.
    theme.theme_changed.connect([&](ThemeMode m) { announced.push_back(m); });
    theme.set_theme(ThemeMode::LIGHT);
    EXPECT_TRUE(announced.empty());
    theme.set_theme(ThemeMode::DARK);
    // Setting the current mode again must stay silent; otherwise DARK would appear twice in the
    // list.
    theme.set_theme(ThemeMode::DARK);
    EXPECT_EQ(announced, std::vector<ThemeMode>{ThemeMode::DARK});
    theme.set_theme(ThemeMode::LIGHT);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(announced, (std::vector<ThemeMode>{ThemeMode::DARK, ThemeMode::LIGHT}));
}

TEST(AppTheme, CurrentColoursFollowTheTheme) {
    AppTheme theme;
    expect_color(theme.COLOR_BG_DARK(), {0.92, 0.92, 0.92, 1});
    expect_color(theme.COLOR_TEXT_PRIMARY(), {0.1, 0.1, 0.1, 1});
    expect_color(theme.COLOR_TEXT_MUTED(), {0.5, 0.5, 0.5, 1});
    expect_color(theme.COLOR_HEX_DECORATION(), {0.7, 0.7, 0.7, 0.3});
    theme.set_theme(ThemeMode::DARK);
    expect_color(theme.COLOR_BG_DARK(), {0.08, 0.12, 0.18, 1});
    expect_color(theme.COLOR_BG_MEDIUM(), {0.1, 0.15, 0.2, 0.98});
    expect_color(theme.COLOR_TEXT_PRIMARY(), {0.9, 0.95, 1, 1});
    expect_color(theme.COLOR_ACCENT_PRIMARY(), {0.4, 0.7, 1, 1});
    expect_color(theme.COLOR_TEXT_MUTED(), {0.5, 0.6, 0.7, 1});
}

TEST(AppTheme, DarkStylesUseLightenedHoverFill) {
    AppTheme theme;
    theme.set_theme(ThemeMode::DARK);
    const StyleBoxFlat normal = theme.create_button_style_normal();
    expect_color(normal.bg_color, {0.15, 0.25, 0.35, 0.95});
    expect_color(normal.border_color, {0.3, 0.5, 0.7, 1});
    EXPECT_EQ(normal.border_width_left, 3);
    EXPECT_EQ(normal.border_width_bottom, 3);
    EXPECT_EQ(normal.corner_radius_top_left, 20);
    EXPECT_EQ(normal.corner_radius_bottom_right, 20);

    const StyleBoxFlat hover = theme.create_button_style_hover();
    // The normal fill moved a fifth of the way to white: 0.15 + 0.85 * 0.2 = 0.32, 0.25 + 0.75 *
    // 0.2 = 0.4 and 0.35 + 0.65 * 0.2 = 0.48. Alpha stays at 0.95.
    expect_color(hover.bg_color, {0.32, 0.4, 0.48, 0.95});
    expect_color(hover.border_color, {0.4, 0.6, 0.8, 1});
    EXPECT_EQ(hover.border_width_top, 3);
    EXPECT_EQ(hover.corner_radius_bottom_left, 20);

    const StyleBoxFlat panel = theme.create_panel_style();
    expect_color(panel.bg_color, {0.1, 0.15, 0.2, 0.98});
    expect_color(panel.border_color, {0.3, 0.5, 0.7, 1});
    EXPECT_EQ(panel.border_width_right, 4);
    EXPECT_EQ(panel.corner_radius_top_right, 30);
}

TEST(AppTheme, LightHoverFillIsDarkened) {
    AppTheme theme;
    const StyleBoxFlat hover = theme.create_button_style_hover();
    // Here the light button fill of 0.98 is scaled by 0.9, giving 0.882; alpha again stays at
    // 0.95.
    expect_color(hover.bg_color, {0.882, 0.882, 0.882, 0.95});
    expect_color(hover.border_color, {0.3, 0.5, 0.8, 1});
}

TEST(AppTheme, StyleMadeBeforeAChangeKeepsItsColours) {
    AppTheme theme;
    // The style is held by value, so it is a snapshot: the mode change below reaches the second
    // style but not this one.
    const StyleBoxFlat before = theme.create_panel_style();
    theme.set_theme(ThemeMode::DARK);
    const StyleBoxFlat after = theme.create_panel_style();
    expect_color(before.bg_color, {0.96, 0.96, 0.96, 0.98});
    expect_color(after.bg_color, {0.1, 0.15, 0.2, 0.98});
}

TEST(AppTheme, StyledButtonTakesTheLookOfTheThemeAtTheCall) {
    AppTheme theme;
    Button button;
    theme.style_button(button, 37.8);
    // A fractional size is cut, not rounded: 37.8 becomes 37.
    EXPECT_EQ(button.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), 37);
    EXPECT_EQ(button.get_theme_color_override(ColorSlot::FONT_HOVER_COLOR), (Color{0, 0, 0, 1}));
    EXPECT_EQ(button.focus_mode(), Control::FocusMode::NONE);
    expect_color(button.get_theme_stylebox_override(StyleSlot::NORMAL)->bg_color, {0.98, 0.98, 0.98, 0.95});

    theme.set_theme(ThemeMode::DARK);
    // Styling the same button again replaces its earlier overrides, and without a size argument
    // the font size is 24 rather than the previous 37.
    theme.style_button(button);
    EXPECT_EQ(button.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), 24);
    expect_color(*button.get_theme_color_override(ColorSlot::FONT_COLOR), {0.9, 0.95, 1, 1});
    EXPECT_EQ(button.get_theme_color_override(ColorSlot::FONT_HOVER_COLOR), (Color{1, 1, 1, 1}));
    expect_color(button.get_theme_stylebox_override(StyleSlot::HOVER)->bg_color, {0.32, 0.4, 0.48, 0.95});
    // Pressed and hover share one fill, so a press gives no further change of background.
    expect_color(button.get_theme_stylebox_override(StyleSlot::PRESSED)->bg_color, {0.32, 0.4, 0.48, 0.95});
    EXPECT_EQ(button.get_theme_stylebox_override(StyleSlot::PRESSED)->border_width_left, 3);
}

TEST(AppTheme, LabelAndPanelStyles) {
    AppTheme theme;
    theme.set_theme(ThemeMode::DARK);
    Label label;
    theme.style_label(label);
    expect_color(*label.get_theme_color_override(ColorSlot::FONT_COLOR), {0.9, 0.95, 1, 1});
    EXPECT_EQ(label.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), 20);
    // An explicit colour takes the place of the primary text colour, and 28.9 is cut to 28 as it
    // is for buttons.
    theme.style_label(label, 28.9, theme.COLOR_TEXT_MUTED());
    expect_color(*label.get_theme_color_override(ColorSlot::FONT_COLOR), {0.5, 0.6, 0.7, 1});
    EXPECT_EQ(label.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), 28);

    Panel panel;
    theme.style_panel(panel);
    const StyleBoxFlat* look = panel.get_theme_stylebox_override(StyleSlot::PANEL);
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(look, nullptr);
    expect_color(look->bg_color, {0.1, 0.15, 0.2, 0.98});
    EXPECT_EQ(look->corner_radius_bottom_left, 30);
}

}  // namespace
}  // namespace combrite
