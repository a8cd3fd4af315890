// Volume previews while dragging, the kept level at the end, and the percentages.
#include "shared/VolumeSliders.hpp"

#include <utility>

#include "core/SceneTree.hpp"
#include "gui/HSlider.hpp"
#include "gui/Label.hpp"
#include "presentation/PlayTexts.hpp"
#include "services/GameSettings.hpp"

namespace combrite {

// Connects both sliders to the settings service: each value change goes to a preview setter, each
// committed value to the keeping setter, and the labels follow either way. `kept`, which may be
// empty, runs last, after the setting is stored. The handlers hold `this` and `owner`, so this
// object must not move or die while the sliders can still signal.
VolumeSliders::VolumeSliders(Node& owner, Row music, Row sfx, std::function<void()> kept)
    : music_(music), sfx_(sfx) {
    using Setter = void (GameSettings::*)(double);
    auto wire = [&](HSlider& slider, Setter preview, Setter keep) {
        slider.value_changed.connect(owner, [this, &owner, preview](double value) {
            if (GameSettings* settings = owner.tree()->find_service<GameSettings>()) (settings->*preview)(value);
            update_labels();
        });
        slider.value_committed.connect(owner, [this, &owner, keep, kept](double value) {
            if (GameSettings* settings = owner.tree()->find_service<GameSettings>()) (settings->*keep)(value);
            update_labels();
            if (kept) kept();
        });
    };
    wire(*music_.slider, &GameSettings::preview_music_volume, &GameSettings::set_music_volume);
    wire(*sfx_.slider, &GameSettings::preview_sfx_volume, &GameSettings::set_sfx_volume);
}

// Set without signals, so no preview or save runs; the labels therefore need the explicit update.
void VolumeSliders::set_values(double music, double sfx) {
    music_.slider->set_value_no_signal(music);
    sfx_.slider->set_value_no_signal(sfx);
    update_labels();
}

void VolumeSliders::update_labels() {
    music_.value->set_text(PlayTexts::volume_percent(music_.slider->value()));
    sfx_.value->set_text(PlayTexts::volume_percent(sfx_.slider->value()));
}

}  // namespace combrite
