// One panel of the menu screen: the outer element that is shown or hidden, an optional dimming
// DarkOverlay, and the content PanelBackground that fades, holding a Column that starts with the
// TopBar (BackButton, TitleLabel). Each panel names its menu state and the state its back leads
// to; subclasses add their own controls below the top bar and style them with the theme.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Signal.hpp"
#include "gui/Control.hpp"
#include "menu/MenuFade.hpp"

namespace combrite {

class AppTheme;
class Button;
class ColorRect;
class HBoxContainer;
class Label;
class LineEdit;
class MessageDialog;
class PanelContainer;
class Timer;
class VBoxContainer;

class MenuPanel : public Control {
public:
    // Sizes in menu units (MenuMetrics): a scaled panel's content is drawn at the unit.
    static constexpr double BACK_BUTTON_SIZE = 64.0;
    static constexpr int BUTTON_FONT_SIZE = 24;
    static constexpr int TITLE_FONT_SIZE = 40;
    static constexpr int DESC_FONT_SIZE = 22;
    static constexpr double COLUMN_SEPARATION = 16.0;

    // `state` names the panel, `back_state` the menu state its back leads to ("main" or a panel).
    MenuPanel(std::string name, std::string_view state, std::string_view back_state, std::string title);
    ~MenuPanel() override;

    const std::string& state() const { return state_; }
    const std::string& back_state() const { return back_state_; }

    PanelContainer& content() const { return *content_; }
    VBoxContainer& column() const { return *column_; }
    Label& title_label() const { return *title_label_; }
    ColorRect* dark_overlay() const { return dark_overlay_; }
    MenuFade& fade() { return *fade_; }

    Signal<> back_pressed;

    // The content drawn `scale` times larger about its centre (1: as laid out).
    void set_content_scale(double factor);
    // Outer and content visible; a hide still pending from an earlier move is dropped.
    void show_panel();
    void show_at_once();
    // Hides the outer element `seconds` from now and then calls `then`, unless the panel is
    // shown again (or hidden later again) first.
    void hide_later(double seconds, std::function<void()> then = {});

    // Colours and fonts of the theme in force.
    virtual void apply_theme(const AppTheme& theme);

    // A message in the menu's look over the full-screen `parent`: a title, a wrapped text and
    // an OK button, at least 400 by 200 units within the screen. It frees itself once closed,
    // after calling `closed`.
    static MessageDialog& show_message(Node& parent, const std::string& name, const std::string& title,
                                       const std::string& text, std::function<void()> closed = {});

    void on_ready() override;

    // The theme's button look, opaque over the menu's background, with a dimmed look while
    // disabled: every button of the menu, the main column's too. `unit` is the menu unit where
    // the button is not drawn scaled (its corners and border grow with it), 1 inside a scaled content.
    static void style_menu_button(const AppTheme& theme, Button& button, int font_size, double unit = 1.0);

protected:
    // A button of the body, never taking keyboard focus.
    Button* add_button(Control& parent, const std::string& name, const std::string& text);
    // A text field in the look of the buttons, its frame in the accent colour while it has focus.
    static void style_text_field(const AppTheme& theme, LineEdit& field, int font_size, double unit = 1.0);
    // The top bar at `unit` pixels per menu unit (1 inside a scaled content).
    void style_top_bar(const AppTheme& theme, double unit);

private:
    void _centre_pivot();

    std::string state_;
    std::string back_state_;
    ColorRect* dark_overlay_ = nullptr;
    PanelContainer* content_ = nullptr;
    VBoxContainer* column_ = nullptr;
    HBoxContainer* top_bar_ = nullptr;
    Button* back_button_ = nullptr;
    Label* title_label_ = nullptr;
    Control* top_bar_balance_ = nullptr;
    std::optional<MenuFade> fade_;  // of the content, made with it
    std::shared_ptr<Timer> hide_timer_;
};

}  // namespace combrite
