// The pause menu's controls, their look and their presses.
#include "play/PauseMenu.hpp"

#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "play/PlayButtons.hpp"
#include "play/PlayScreenMetrics.hpp"
#include "presentation/AppTheme.hpp"

namespace combrite {

PauseMenu::PauseMenu() : PlayOverlay("MenuOverlay", "MenuPanel") {
    level_info_label_ = column().add_child(std::make_unique<Label>("LevelInfoLabel"));
    level_info_label_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    continue_button_ = PlayButtons::make(column(), "ContinueButton", "Continue");
    hint_button_ = PlayButtons::make(column(), "PauseHintButton", "Hint");
    undo_button_ = PlayButtons::make(column(), "PauseUndoButton", "Undo");
    settings_button_ = PlayButtons::make(column(), "SettingsButton", "Settings");
    restart_button_ = PlayButtons::make(column(), "RestartButton", "Restart");
    quit_button_ = PlayButtons::make(column(), "QuitButton", "Quit");
    backdrop().pressed.connect(*this, [this] { continue_pressed.emit(); });
    continue_button_->pressed.connect(*this, [this] { continue_pressed.emit(); });
    hint_button_->pressed.connect(*this, [this] { hint_pressed.emit(); });
    undo_button_->pressed.connect(*this, [this] { undo_pressed.emit(); });
    settings_button_->pressed.connect(*this, [this] { settings_pressed.emit(); });
    restart_button_->pressed.connect(*this, [this] { restart_pressed.emit(); });
    quit_button_->pressed.connect(*this, [this] { quit_pressed.emit(); });
}

void PauseMenu::set_level_info(const std::string& text) { level_info_label_->set_text(text); }
std::string PauseMenu::level_info_text() const { return level_info_label_->text(); }

void PauseMenu::apply_layout(const PlayScreenMetrics& metrics) {
    for (Button* button : {continue_button_, hint_button_, undo_button_, settings_button_, restart_button_, quit_button_}) {
        button->set_custom_minimum_size(metrics.panel_button);
    }
}

void PauseMenu::apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics) {
    for (Button* button : {continue_button_, hint_button_, undo_button_, settings_button_, restart_button_, quit_button_}) {
        PlayButtons::style_inset(theme, *button, metrics.menu_font);
    }
    panel().add_theme_stylebox_override(StyleSlot::PANEL, PlayButtons::padded(theme.create_panel_style()));
    theme.style_label(*level_info_label_, metrics.level_info_font, theme.COLOR_ACCENT_PRIMARY());
    backdrop().modulate = theme.COLOR_BG_MEDIUM().with_alpha(0.95);
}

}  // namespace combrite
