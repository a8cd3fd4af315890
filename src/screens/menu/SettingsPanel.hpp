// The menu's Settings panel: music and effect volume sliders with their percentages, the theme
// toggle, the reduce-motion switch and the erase-data command behind a confirmation dialog. Volume and theme changes go
// to the settings service and are saved again by the menu, the three settings into the save
// document; a slider's drag is saved once, when it ends.
#pragma once

#include <memory>

#include "menu/MenuPanel.hpp"

namespace combrite {

class BoxContainer;
class ConfirmationDialog;
class HSlider;
class ToggleSwitch;
class VolumeSliders;

class SettingsPanel : public MenuPanel {
public:
    static constexpr double SLIDER_WIDTH = 400.0;
    static constexpr double SLIDER_HEIGHT = 44.0;
    static constexpr double BUTTON_WIDTH = 360.0;
    static constexpr double BUTTON_HEIGHT = 64.0;
    static constexpr int LABEL_FONT_SIZE = 28;
    static constexpr double VALUE_LABEL_WIDTH = 90.0;
    // The erase dialog, in menu units: at least 400 by 200, this wide where the screen holds it
    // (within its share of the screen), its text and buttons this far inside its frame.
    static constexpr double DIALOG_WIDTH = 520.0;
    static constexpr double DIALOG_HEIGHT = 200.0;
    static constexpr double DIALOG_SCREEN_SHARE = 0.92;
    static constexpr double DIALOG_PADDING = 28.0;
    static constexpr double DIALOG_BUTTON_GAP = 16.0;

    SettingsPanel();
    ~SettingsPanel() override;

    // The player confirmed the erase dialog.
    Signal<> erase_confirmed;
    // The reduce-motion switch was flipped (the setting is saved already).
    Signal<bool> reduce_motion_toggled;

    // Sliders from the settings in force, their labels and the theme button.
    void refresh();
    void open_erase_dialog();
    ConfirmationDialog* erase_dialog() const { return erase_dialog_; }

    void apply_theme(const AppTheme& theme) override;

private:
    void _update_theme_button();
    void _on_theme_toggle_pressed();
    void _close_erase_dialog();
    void _size_erase_dialog();
    void _save_settings();

    Label* music_label_ = nullptr;
    Label* music_value_ = nullptr;
    HSlider* music_slider_ = nullptr;
    Label* sfx_label_ = nullptr;
    Label* sfx_value_ = nullptr;
    HSlider* sfx_slider_ = nullptr;
    std::unique_ptr<VolumeSliders> volumes_;
    Button* theme_button_ = nullptr;
    ToggleSwitch* reduce_motion_ = nullptr;
    BoxContainer* looks_ = nullptr;  // the theme button and the reduce-motion switch
    Button* erase_button_ = nullptr;
    Label* about_ = nullptr;  // the program's name and version
    ConfirmationDialog* erase_dialog_ = nullptr;
};

}  // namespace combrite
