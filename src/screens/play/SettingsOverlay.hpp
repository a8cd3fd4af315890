// The in-game settings over the board: music and sound-effect volumes, the auto-count and
// reduce-motion switches, the theme button and Back. Volumes, reduce motion and theme go straight
// to the settings service; the rest is reported.
#pragma once

#include <memory>

#include "core/Signal.hpp"
#include "play/PlayOverlay.hpp"

namespace combrite {

class AppTheme;
class HSlider;
class Label;
class ToggleSwitch;
class VolumeSliders;
struct PlayScreenMetrics;

class SettingsOverlay : public PlayOverlay {
public:
    SettingsOverlay();
    ~SettingsOverlay() override;

    Signal<> back_pressed;
    // A press beside the panel.
    Signal<> backdrop_pressed;
    Signal<bool> auto_count_toggled;

    // The controls as the settings stand: the volumes, the auto-count switch and the theme button.
    void load(double music_volume, double sfx_volume, bool auto_count);
    void set_auto_count(bool on);
    void apply_layout(const PlayScreenMetrics& metrics);
    void apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics);

private:
    void _update_settings_theme_button();
    void _on_settings_theme_toggle_pressed();

    Label* title_ = nullptr;
    Label* music_label_ = nullptr;
    Label* music_value_label_ = nullptr;
    HSlider* music_slider_ = nullptr;
    Label* sfx_label_ = nullptr;
    Label* sfx_value_label_ = nullptr;
    HSlider* sfx_slider_ = nullptr;
    std::unique_ptr<VolumeSliders> volumes_;
    ToggleSwitch* auto_count_toggle_ = nullptr;
    ToggleSwitch* reduce_motion_toggle_ = nullptr;
    Button* theme_toggle_button_ = nullptr;
    Button* back_button_ = nullptr;
};

}  // namespace combrite
