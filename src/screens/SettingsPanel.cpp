// The Settings panel: volumes, theme, and the erase dialog.
#include "SettingsPanel.hpp"

#include "AppTheme.hpp"
#include "Button.hpp"
#include "ConfirmationDialog.hpp"
#include "GameSettings.hpp"
#include "HBoxContainer.hpp"
#include "HSlider.hpp"
#include "Label.hpp"
#include "Log.hpp"
#include "PlayTexts.hpp"
#include "SaveDocument.hpp"
#include "VBoxContainer.hpp"

namespace combrite {

namespace {
// Builds the settings rows and buttons and ties them to the GameSettings service. While a slider
// moves, its value goes to the service as a preview and the percent labels follow; a committed
// value is set in the service and then written to the save document. refresh() runs the other way,
// from the service to the controls. The service may be absent, in which case the labels still
// follow the sliders and nothing is saved. The erase button opens a single dialog whose
// confirmation only emits erase_confirmed, leaving the erasing to whoever listens.
HSlider* add_volume_row(VBoxContainer& column, const std::string& prefix, const std::string& caption, Label*& label,
                        Label*& value) {
    // The prefix names every node of the row: "Music" gives MusicVolumeContainer, MusicLabel,
    // MusicValueLabel and MusicSlider.
    auto* row = column.add_child(std::make_unique<HBoxContainer>(prefix + "VolumeContainer"));
    row->set_separation(16);
    // The row owns both labels; the caller gets plain pointers to them through the reference
    // parameters.
    label = row->add_child(std::make_unique<Label>(prefix + "Label", caption));
    // The caption takes the spare width, which pushes the value and the slider to the right end of
    // the row.
    label->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
    label->set_vertical_alignment(VerticalAlignment::CENTER);
    value = row->add_child(std::make_unique<Label>(prefix + "ValueLabel", "0%"));
    value->set_horizontal_alignment(HorizontalAlignment::RIGHT);
    value->set_vertical_alignment(VerticalAlignment::CENTER);
    auto* slider = row->add_child(std::make_unique<HSlider>(prefix + "Slider"));
    slider->set_range(0.0, 1.0);
    slider->set_step(0.0);
    slider->set_size_flags_vertical(Control::SIZE_SHRINK_CENTER);
    return slider;
}
}  // namespace

SettingsPanel::SettingsPanel() : MenuPanel("SettingsPanel", "settings", "main", "Settings") {
    music_slider_ = add_volume_row(column(), "Music", "Music", music_label_, music_value_);
    sfx_slider_ = add_volume_row(column(), "SFX", "Sound Effects", sfx_label_, sfx_value_);
    // Made without a caption: _update_theme_button fills it in, so refresh() has to run before the
    // panel is shown.
    theme_button_ = add_button(column(), "ThemeToggleButton", "");
    erase_button_ = add_button(column(), "EraseDataButton", "Erase All Data");
    for (Button* button : {theme_button_, erase_button_}) button->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    // Heard and shown at every step of a drag; saved once, when the drag ends.
    music_slider_->value_changed.connect(*this, [this](double v) {
        if (GameSettings* settings = GameSettings::instance()) settings->preview_music_volume(v);
        _update_value_labels();
    });
    sfx_slider_->value_changed.connect(*this, [this](double v) {
        if (GameSettings* settings = GameSettings::instance()) settings->preview_sfx_volume(v);
        _update_value_labels();
    });
    music_slider_->value_committed.connect(*this, [this](double v) { _on_music_slider_changed(v); });
    sfx_slider_->value_committed.connect(*this, [this](double v) { _on_sfx_slider_changed(v); });
    theme_button_->pressed.connect(*this, [this] { _on_theme_toggle_pressed(); });
    erase_button_->pressed.connect(*this, [this] { open_erase_dialog(); });
}

void SettingsPanel::refresh() {
    if (const GameSettings* settings = GameSettings::instance()) {
        // Set without a signal, since value_changed would send the value straight back to the
        // service as a preview. Without a service the sliders keep the values they have.
        music_slider_->set_value_no_signal(settings->music_volume);
        sfx_slider_->set_value_no_signal(settings->sfx_volume);
    }
    _update_value_labels();
    _update_theme_button();
}

// Reads the sliders, not the service, so the labels are right in the middle of a drag and also
// when there is no service.
void SettingsPanel::_update_value_labels() {
    music_value_->set_text(PlayTexts::volume_percent(music_slider_->value()));
    sfx_value_->set_text(PlayTexts::volume_percent(sfx_slider_->value()));
}

void SettingsPanel::_update_theme_button() {
    const GameSettings* settings = GameSettings::instance();
    // Light is the caption's fallback when there is no service to ask.
    theme_button_->set_text(PlayTexts::theme_button(settings ? settings->theme : ThemeMode::LIGHT));
}

void SettingsPanel::_on_music_slider_changed(double value) {
    if (GameSettings* settings = GameSettings::instance()) settings->set_music_volume(value);
    _update_value_labels();
    _save_settings();
}

void SettingsPanel::_on_sfx_slider_changed(double value) {
    if (GameSettings* settings = GameSettings::instance()) settings->set_sfx_volume(value);
    _update_value_labels();
    _save_settings();
}

void SettingsPanel::_on_theme_toggle_pressed() {
    GameSettings* settings = GameSettings::instance();
    if (!settings) return;
    // Any theme other than dark turns dark, so the button switches between exactly two values.
    settings->set_theme(settings->theme == ThemeMode::DARK ? ThemeMode::LIGHT : ThemeMode::DARK);
    _update_theme_button();
    _save_settings();
}

// The menu's own save of the three settings, right after the service saved them itself.
void SettingsPanel::_save_settings() {
    const GameSettings* settings = GameSettings::instance();
    if (!settings) return;
    // The whole document is read first and only three keys are replaced, so whatever else is
    // stored in it survives the write.
    nlohmann::json document = SaveDocument::read();
    document["music_volume"] = settings->music_volume;
    document["sfx_volume"] = settings->sfx_volume;
    // Stored as the enum's number, so changing the order of ThemeMode's values would change what
    // existing saves mean.
    document["theme"] = static_cast<int>(settings->theme);
    // A failed write is only logged; the service keeps the new settings in memory.
    if (!SaveDocument::write(document)) Log::error("ERROR: Could not open save file for writing");
}

void SettingsPanel::open_erase_dialog() {
    // A set pointer means a dialog is already open, so a second press does not stack another one
    // on top.
    if (erase_dialog_) return;
    auto dialog = std::make_unique<ConfirmationDialog>("EraseDataDialog");
    dialog->set_title("Erase User Data");
    dialog->set_text("Are you sure you want to erase all progress?\n\nThis action cannot be undone!");
    dialog->set_ok_button_text("Erase All Data");
    dialog->set_cancel_button_text("Cancel");
    // The panel owns the dialog from here on; erase_dialog_ only refers to it and must be reset
    // when the dialog goes.
    erase_dialog_ = add_child(std::move(dialog));
    // The dialog is made on demand and so was not there when apply_theme styled the panel; it
    // takes its colours from the current theme now.
    if (const AppTheme* theme = AppTheme::instance()) {
        erase_dialog_->add_theme_stylebox_override("panel", theme->create_panel_style());
        erase_dialog_->add_theme_color_override("title_color", theme->COLOR_ACCENT_PRIMARY());
        erase_dialog_->text_label()->add_theme_color_override("font_color", theme->COLOR_TEXT_PRIMARY());
        style_menu_button(*theme, *erase_dialog_->ok_button(), BUTTON_FONT_SIZE);
        style_menu_button(*theme, *erase_dialog_->cancel_button(), BUTTON_FONT_SIZE);
    }
    erase_dialog_->confirmed.connect(*this, [this] {
        // Emitted before closing, so the listeners run while the dialog still exists.
        erase_confirmed.emit();
        _close_erase_dialog();
    });
    erase_dialog_->canceled.connect(*this, [this] { _close_erase_dialog(); });
    erase_dialog_->popup_centered({400, 200});
}

void SettingsPanel::_close_erase_dialog() {
    if (!erase_dialog_) return;
    // Deletion is put off because this runs inside the dialog's own signal; deleting it at once
    // would destroy the object that is still emitting. Clearing the pointer now lets the dialog be
    // opened again right away.
    erase_dialog_->queue_free();
    erase_dialog_ = nullptr;
}

void SettingsPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    const int font = scaled_font(LABEL_FONT_SIZE);
    theme.style_label(*music_label_, font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*sfx_label_, font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*music_value_, font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*sfx_value_, font, theme.COLOR_TEXT_SECONDARY());
    // A fixed least width keeps the slider from shifting sideways as the percentage gains or loses
    // digits.
    for (Label* value : {music_value_, sfx_value_}) value->set_custom_minimum_size({VALUE_LABEL_WIDTH, 0});
    for (HSlider* slider : {music_slider_, sfx_slider_}) {
        slider->set_custom_minimum_size({SLIDER_WIDTH, SLIDER_HEIGHT});
        slider->add_theme_color_override("grabber_color", theme.COLOR_ACCENT_PRIMARY());
    }
    for (Button* button : {theme_button_, erase_button_}) {
        style_menu_button(theme, *button, BUTTON_FONT_SIZE);
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
    }
}

}  // namespace combrite
