// The main column's controls and look.
#include "menu/MenuColumn.hpp"

#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "menu/MenuPanel.hpp"
#include "presentation/AppTheme.hpp"

namespace combrite {

namespace {
// Builds a centred column of title, subtitle and three buttons, and passes each button's press on
// as a signal of the column, so listeners never touch the buttons. Layout and theme work in
// unscaled menu units, and set_menu_scale then enlarges the finished column as a whole. Its pivot
// has to stay at half the size for that to happen about the centre.
Button* make_button(Node& parent, const char* name, const char* text) {
    Button* button = parent.add_child(std::make_unique<Button>(name, text));
    button->set_focus_mode(Control::FocusMode::NONE);
    button->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    return button;
}
}  // namespace

MenuColumn::MenuColumn() : VBoxContainer("MenuContainer") {
    set_anchors_and_offsets_preset(LayoutPreset::CENTER);
    set_grow_direction(GrowDirection::BOTH, GrowDirection::BOTH);
    set_separation(20);
    title_ = add_child(std::make_unique<Label>("TitleLabel", "Combrite"));
    subtitle_ = add_child(std::make_unique<Label>("SubtitleLabel", "Hexagon logic puzzles"));
    for (Label* label : {title_, subtitle_}) label->set_horizontal_alignment(HorizontalAlignment::CENTER);
    campaign_ = make_button(*this, "CampaignButton", "Campaign");
    extra_ = make_button(*this, "ExtraButton", "Extra");
    settings_ = make_button(*this, "SettingsButton", "Settings");
    campaign_->pressed.connect(*this, [this] { campaign_pressed.emit(); });
    extra_->pressed.connect(*this, [this] { extra_pressed.emit(); });
    settings_->pressed.connect(*this, [this] { settings_pressed.emit(); });
    fade_.emplace(*this);
}

void MenuColumn::on_ready() {
    VBoxContainer::on_ready();
    // Themes and texts can change the column's size after the scale was set, so the pivot is
    // worked out again on each resize.
    resized.connect(*this, [this] { pivot_offset = size() / 2.0; });
}

void MenuColumn::set_menu_scale(double factor) {
    scale = {factor, factor};
    pivot_offset = size() / 2.0;
}

void MenuColumn::apply_theme(const AppTheme& theme) {
    // Not scaled here: the whole column is drawn at the menu scale.
    theme.style_label(*title_, TITLE_FONT_SIZE, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*subtitle_, SUBTITLE_FONT_SIZE, theme.COLOR_TEXT_MUTED());
    for (Button* button : {campaign_, extra_, settings_}) {
        MenuPanel::style_menu_button(theme, *button, BUTTON_FONT_SIZE);
        // At a menu scale of 1.5 these 320 by 64 units are drawn 480 by 96.
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
    }
}

}  // namespace combrite
