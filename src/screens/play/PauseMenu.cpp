// The pause menu's controls, their look and their presses.
#include "play/PauseMenu.hpp"

#include <algorithm>

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/CutLabel.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ScrollContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "play/PlayButtons.hpp"
#include "play/PlayScreenMetrics.hpp"
#include "presentation/AppTheme.hpp"

namespace combrite {

// Stacks the title, the description box and the buttons in the panel's column and turns presses,
// on the backdrop too, into signals for others to act on. The width and font stored by
// apply_layout govern all text wrapping: the description is sized again with each layout, but the
// title and author are cut only when they are set. So set_level_info belongs after the layout, and
// again after a layout that changes either value.
PauseMenu::PauseMenu() : PlayOverlay("MenuOverlay", "MenuPanel") {
    level_info_label_ = column().add_child(std::make_unique<CutLabel>("LevelInfoLabel", TITLE_LINES + 1));
    level_info_label_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    description_scroll_ = column().add_child(std::make_unique<ScrollContainer>("DescriptionScroll"));
    description_label_ = description_scroll_->add_child(std::make_unique<Label>("DescriptionLabel"));
    description_label_->set_autowrap(true);
    description_label_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    description_scroll_->hide();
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

void PauseMenu::set_level_info(const std::string& title, const std::string& author) {
    std::string text;
    // Wrapped first, then cut, so the limit counts lines as they appear on the panel. Each line
    // ends in a break, which puts the author on a line of its own.
    for (const std::string& line : CutLabel::cut_lines(Label::wrap_text(title, width_, font_), TITLE_LINES, width_, font_)) {
        text += line + "\n";
    }
    // The "by " before the name keeps the text from being empty even without an author; front()
    // needs at least one line.
    const auto by = CutLabel::cut_lines(Label::wrap_text("by " + author, width_, font_), 1, width_, font_);
    level_info_label_->set_text(text + by.front());
}

std::string PauseMenu::level_info_text() const { return level_info_label_->text(); }

// The text goes in before the sizing, which counts the label's lines.
void PauseMenu::set_description(const std::string& text) {
    description_label_->set_text(text);
    description_scroll_->set_visible(!text.empty());
    _size_description();
}

std::string PauseMenu::description_text() const { return description_label_->text(); }

// As wide as the buttons, as tall as its lines up to a share of the screen and the room the
// rest of the panel leaves on it, then scrolling.
void PauseMenu::_size_description() {
    // A capital and a letter with a descender together give the full height of a line.
    const double line = Control::measure_text("Ag", font_).y;
    // Counted with the same width and font as the label is given, so the estimate matches how it
    // wraps.
    const auto lines = static_cast<double>(Label::wrap_text(description_label_->text(), width_, font_).size());
    description_label_->set_custom_minimum_size({width_, 0});
    // The height is set to zero before the panel is measured. Otherwise the description's previous
    // height would count as part of the rest and shrink the room at each call.
    description_scroll_->set_custom_minimum_size({width_, 0});
    // The screen is reached through the tree, so the menu has to be in it before a description is
    // set or a layout applied.
    const double screen = tree()->service<Screen>().size().y;
    // On a screen 1000 high the two margins leave 960; if the rest of the panel takes 700, the
    // room is 260.
    const double room = (1 - 2 * SCREEN_MARGIN_SHARE) * screen - panel().get_combined_minimum_size().y;
    // The smaller of share and room wins: min(300, 260) is 260 in that case. The room turns
    // negative when the rest fills the screen, and one line is kept even then.
    const double most = std::max(line, std::min(DESCRIPTION_SHARE * screen, room));
    description_scroll_->set_custom_minimum_size({width_, std::min(lines * line, most)});
}

void PauseMenu::apply_layout(const PlayScreenMetrics& metrics) {
    // Stored before the sizing below, which wraps with both.
    width_ = metrics.panel_button.x;
    font_ = metrics.level_info_font;
    _size_description();
    for (Button* button : {continue_button_, hint_button_, undo_button_, settings_button_, restart_button_, quit_button_}) {
        button->set_custom_minimum_size(metrics.panel_button);
    }
}

void PauseMenu::apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics) {
    for (Button* button : {continue_button_, hint_button_, undo_button_, settings_button_, restart_button_, quit_button_}) {
        PlayButtons::style_inset(theme, *button, metrics.menu_font);
    }
    panel().add_theme_stylebox_override(StyleSlot::PANEL, PlayButtons::padded(theme.create_panel_style(), tree()->service<Screen>()));
    theme.style_label(*level_info_label_, metrics.level_info_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*description_label_, metrics.level_info_font, theme.COLOR_TEXT_SECONDARY());
    // Nearly opaque, so only a trace of the board shows behind the menu, unlike the light backdrop
    // of the level-complete overlay.
    backdrop().modulate = theme.COLOR_BG_MEDIUM().with_alpha(0.95);
}

}  // namespace combrite
