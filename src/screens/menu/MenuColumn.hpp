// The menu's main column, MenuContainer: the game's title and subtitle over the Campaign, Extra
// and Settings buttons, centred on the screen and drawn at the menu scale about its centre.
#pragma once

#include <optional>

#include "core/Signal.hpp"
#include "gui/VBoxContainer.hpp"
#include "menu/MenuFade.hpp"

namespace combrite {

class AppTheme;
class Button;
class Label;

class MenuColumn : public VBoxContainer {
public:
    static constexpr double BUTTON_WIDTH = 320.0;
    static constexpr double BUTTON_HEIGHT = 64.0;
    static constexpr int TITLE_FONT_SIZE = 72;
    static constexpr int SUBTITLE_FONT_SIZE = 24;
    static constexpr int BUTTON_FONT_SIZE = 26;

    MenuColumn();

    Signal<> campaign_pressed;
    Signal<> extra_pressed;
    Signal<> settings_pressed;

    MenuFade& fade() { return *fade_; }
    void set_menu_scale(double factor);
    void apply_theme(const AppTheme& theme);
    void on_ready() override;

private:
    Label* title_ = nullptr;
    Label* subtitle_ = nullptr;
    Button* campaign_ = nullptr;
    Button* extra_ = nullptr;
    Button* settings_ = nullptr;
    std::optional<MenuFade> fade_;
};

}  // namespace combrite
