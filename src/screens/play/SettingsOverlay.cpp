// The in-game settings' controls, their look and their presses.
#include "play/SettingsOverlay.hpp"

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/HBoxContainer.hpp"
#include "gui/HSlider.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ToggleSwitch.hpp"
#include "gui/VBoxContainer.hpp"
#include "play/PlayButtons.hpp"
#include "play/PlayScreenMetrics.hpp"
#include "presentation/AppTheme.hpp"
#include "shared/ReduceMotionSwitch.hpp"
#include "shared/ThemeToggle.hpp"
#include "shared/VolumeSliders.hpp"

namespace combrite {

namespace {
// A caption with its percentage in a row, and the slider below them.
void add_volume_row(VBoxContainer& column, const char* label_name, const char* text, const char* value_name,
                    const char* slider_name, Label*& label, Label*& value, HSlider*& slider) {
    auto* row = column.add_child(std::make_unique<HBoxContainer>(std::string(label_name) + "Row"));
    label = row->add_child(std::make_unique<Label>(label_name, text));
    // The caption takes the spare width, which pushes the percentage to the far end of the row.
    label->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
    // Stands only until load() sets the sliders and VolumeSliders writes the real percentages.
    value = row->add_child(std::make_unique<Label>(value_name, "0%"));
    slider = column.add_child(std::make_unique<HSlider>(slider_name));
    // Volumes are fractions, the same scale that load() receives.
    slider->set_range(0.0, 1.0);
    slider->set_step(0.0);
}
}  // namespace

// Builds the column from top to bottom in the order the controls are added. The child tree owns
// the controls and the members only borrow them, so they are valid while this overlay keeps its
// children. The values shown are placeholders until load() runs.
SettingsOverlay::SettingsOverlay() : PlayOverlay("SettingsOverlay", "SettingsPanel") {
    title_ = column().add_child(std::make_unique<Label>("TitleLabel", "Settings"));
    title_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    add_volume_row(column(), "MusicLabel", "Music", "MusicValueLabel", "MusicSlider", music_label_, music_value_label_,
                   music_slider_);
    add_volume_row(column(), "SFXLabel", "Sound Effects", "SFXValueLabel", "SFXSlider", sfx_label_, sfx_value_label_,
                   sfx_slider_);
    auto_count_toggle_ = column().add_child(std::make_unique<ToggleSwitch>("AutoCountToggle", "Auto-Count"));
    auto_count_toggle_->set_focus_mode(FocusMode::NONE);
    // Arrives already wired to the settings service, so it needs no connection below, unlike the
    // auto-count switch.
    reduce_motion_toggle_ = ReduceMotionSwitch::add(column());
    // The caption starts empty because it depends on the settings service, which is found through
    // the tree; load() and apply_theme() fill it in.
    theme_toggle_button_ = PlayButtons::make(column(), "ThemeToggleButton", "");
    back_button_ = PlayButtons::make(column(), "BackButton", "Back");
    // Must follow both add_volume_row calls: they set the slider and label pointers, and the
    // constructor connects to the sliders at once.
    volumes_ = std::make_unique<VolumeSliders>(*this, VolumeSliders::Row{music_slider_, music_value_label_},
                                               VolumeSliders::Row{sfx_slider_, sfx_value_label_});
    backdrop().pressed.connect(*this, [this] { backdrop_pressed.emit(); });
    back_button_->pressed.connect(*this, [this] { back_pressed.emit(); });
    // Reported for the overlay's user to act on; nothing is stored here.
    auto_count_toggle_->toggled.connect(*this, [this](bool on) { auto_count_toggled.emit(on); });
    theme_toggle_button_->pressed.connect(*this, [this] { _on_settings_theme_toggle_pressed(); });
}

// Defined here because the header only declares VolumeSliders, and the unique_ptr needs the
// complete type to delete it.
SettingsOverlay::~SettingsOverlay() = default;

// Call it with the overlay in a tree, since the reduce-motion and theme controls look up their
// settings there. The switches and sliders are set without signals, so showing stored values is
// not taken for a change by the player.
void SettingsOverlay::load(double music_volume, double sfx_volume, bool auto_count) {
    volumes_->set_values(music_volume, sfx_volume);
    auto_count_toggle_->set_pressed_no_signal(auto_count);
    ReduceMotionSwitch::show_setting(*reduce_motion_toggle_);
    _update_settings_theme_button();
}

// Emits no auto_count_toggled, so a listener can call this in answer to that signal without
// starting a loop.
void SettingsOverlay::set_auto_count(bool on) { auto_count_toggle_->set_pressed_no_signal(on); }

void SettingsOverlay::_update_settings_theme_button() { ThemeToggle::show_theme(*theme_toggle_button_); }

void SettingsOverlay::_on_settings_theme_toggle_pressed() { ThemeToggle::toggle(*theme_toggle_button_); }

// Sets sizes and the switches' font only and needs no tree; both switches share the auto-count
// metrics to stay equal in size.
void SettingsOverlay::apply_layout(const PlayScreenMetrics& metrics) {
    for (Button* button : {back_button_, theme_toggle_button_}) button->set_custom_minimum_size(metrics.panel_button);
    for (ToggleSwitch* toggle : {auto_count_toggle_, reduce_motion_toggle_}) {
        toggle->set_custom_minimum_size(metrics.auto_count_toggle);
        toggle->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, metrics.toggle_font);
    }
    music_slider_->set_custom_minimum_size(metrics.slider);
    sfx_slider_->set_custom_minimum_size(metrics.slider);
}

// Needs the overlay in a tree, because the panel padding is worked out from the Screen service.
void SettingsOverlay::apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics) {
    for (Button* button : {back_button_, theme_toggle_button_}) PlayButtons::style_inset(theme, *button, metrics.menu_font);
    panel().add_theme_stylebox_override(StyleSlot::PANEL, PlayButtons::padded(theme.create_panel_style(), tree()->service<Screen>()));
    theme.style_label(*title_, metrics.settings_title_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*music_label_, metrics.settings_label_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*sfx_label_, metrics.settings_label_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*music_value_label_, metrics.settings_label_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*sfx_value_label_, metrics.settings_label_font, theme.COLOR_TEXT_SECONDARY());
    backdrop().modulate = theme.COLOR_BG_MEDIUM().with_alpha(0.95);
    // The switch looks like the buttons beside it, at its own font size.
    for (ToggleSwitch* toggle : {auto_count_toggle_, reduce_motion_toggle_}) {
        PlayButtons::style_inset(theme, *toggle, metrics.toggle_font);
        // Set after style_inset, so this text colour holds whatever the shared button style chose.
        toggle->add_theme_color_override(ColorSlot::FONT_COLOR, theme.COLOR_TEXT_PRIMARY());
    }
    // The default knob is near white: on the light panel it would vanish.
    for (HSlider* slider : {music_slider_, sfx_slider_}) {
        slider->add_theme_color_override(ColorSlot::GRABBER_COLOR, theme.COLOR_ACCENT_PRIMARY());
    }
    // The caption names the theme in force, so it is refreshed along with the colours.
    _update_settings_theme_button();
}

}  // namespace combrite
