// The program's one look: the current theme, both palettes, the current colours every screen
// reads, and the box styles for buttons and panels. Announces theme_changed on a real change.
#pragma once

#include <optional>

#include "core/Signal.hpp"
#include "draw/StyleBoxFlat.hpp"
#include "math/Color.hpp"
#include "services/ThemeHolder.hpp"
#include "services/ThemeMode.hpp"

namespace combrite {

class Button;
class Control;
class Label;

class AppTheme : public ThemeHolder {
public:
    static constexpr Color DARK_BG_DARK{0.08, 0.12, 0.18, 1};
    static constexpr Color DARK_BG_MEDIUM{0.1, 0.15, 0.2, 0.98};
    static constexpr Color DARK_BG_LIGHT{0.15, 0.25, 0.35, 0.95};
    static constexpr Color DARK_ACCENT_PRIMARY{0.4, 0.7, 1, 1};
    static constexpr Color DARK_ACCENT_SECONDARY{0.3, 0.5, 0.7, 1};
    static constexpr Color DARK_ACCENT_HOVER{0.4, 0.6, 0.8, 1};
    static constexpr Color DARK_TEXT_PRIMARY{0.9, 0.95, 1, 1};
    static constexpr Color DARK_TEXT_SECONDARY{0.7, 0.8, 0.9, 1};
    static constexpr Color DARK_TEXT_MUTED{0.5, 0.6, 0.7, 1};
    static constexpr Color DARK_HEX_DECORATION{0.2, 0.3, 0.4, 0.3};

    static constexpr Color LIGHT_BG_DARK{0.92, 0.92, 0.92, 1};
    static constexpr Color LIGHT_BG_MEDIUM{0.96, 0.96, 0.96, 0.98};
    static constexpr Color LIGHT_BG_LIGHT{0.98, 0.98, 0.98, 0.95};
    static constexpr Color LIGHT_ACCENT_PRIMARY{0.2, 0.4, 0.7, 1};
    static constexpr Color LIGHT_ACCENT_SECONDARY{0.4, 0.5, 0.6, 1};
    static constexpr Color LIGHT_ACCENT_HOVER{0.3, 0.5, 0.8, 1};
    static constexpr Color LIGHT_TEXT_PRIMARY{0.1, 0.1, 0.1, 1};
    static constexpr Color LIGHT_TEXT_SECONDARY{0.3, 0.3, 0.3, 1};
    static constexpr Color LIGHT_TEXT_MUTED{0.5, 0.5, 0.5, 1};
    static constexpr Color LIGHT_HEX_DECORATION{0.7, 0.7, 0.7, 0.3};

    AppTheme();
    ~AppTheme();
    AppTheme(const AppTheme&) = delete;
    AppTheme& operator=(const AppTheme&) = delete;

    ThemeMode current_theme = ThemeMode::LIGHT;
    Signal<ThemeMode> theme_changed;

    void set_theme(ThemeMode theme) override;

    // Each read gives the colour of the theme current at that moment.
    Color COLOR_BG_DARK() const { return pick(DARK_BG_DARK, LIGHT_BG_DARK); }
    Color COLOR_BG_MEDIUM() const { return pick(DARK_BG_MEDIUM, LIGHT_BG_MEDIUM); }
    Color COLOR_BG_LIGHT() const { return pick(DARK_BG_LIGHT, LIGHT_BG_LIGHT); }
    Color COLOR_ACCENT_PRIMARY() const { return pick(DARK_ACCENT_PRIMARY, LIGHT_ACCENT_PRIMARY); }
    Color COLOR_ACCENT_SECONDARY() const { return pick(DARK_ACCENT_SECONDARY, LIGHT_ACCENT_SECONDARY); }
    Color COLOR_ACCENT_HOVER() const { return pick(DARK_ACCENT_HOVER, LIGHT_ACCENT_HOVER); }
    Color COLOR_TEXT_PRIMARY() const { return pick(DARK_TEXT_PRIMARY, LIGHT_TEXT_PRIMARY); }
    Color COLOR_TEXT_SECONDARY() const { return pick(DARK_TEXT_SECONDARY, LIGHT_TEXT_SECONDARY); }
    Color COLOR_TEXT_MUTED() const { return pick(DARK_TEXT_MUTED, LIGHT_TEXT_MUTED); }
    Color COLOR_HEX_DECORATION() const { return pick(DARK_HEX_DECORATION, LIGHT_HEX_DECORATION); }

    // New styles that keep the colours current at the call.
    StyleBoxFlat create_button_style_normal() const;
    StyleBoxFlat create_button_style_hover() const;
    StyleBoxFlat create_panel_style() const;

    // Restyling replaces what an earlier call set, so a theme change needs nothing undone first.
    // Font sizes are truncated toward zero.
    void style_button(Button& button, double font_size = 24) const;
    void style_panel(Control& panel) const;
    // Without a colour the label takes COLOR_TEXT_PRIMARY as it is at the call.
    void style_label(Label& label, double font_size = 20, std::optional<Color> color = std::nullopt) const;

    static Color lightened(Color c, double amount);
    static Color darkened(Color c, double amount);

private:
    Color pick(Color dark, Color light) const { return current_theme == ThemeMode::DARK ? dark : light; }
};

}  // namespace combrite
