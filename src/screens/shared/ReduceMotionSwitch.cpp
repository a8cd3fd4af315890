// The reduce-motion switch and the question it answers.
#include "shared/ReduceMotionSwitch.hpp"

#include <memory>

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/ToggleSwitch.hpp"
#include "services/GameSettings.hpp"

namespace combrite {

// Creates the switch, shows the stored setting on it and answers whether motion is reduced. The
// settings service is looked up at each flip, not while wiring, so `parent` need not be in a tree
// yet.
ToggleSwitch* ReduceMotionSwitch::add(Node& parent) {
    auto* toggle = parent.add_child(std::make_unique<ToggleSwitch>("ReduceMotionToggle", TEXT));
    toggle->set_focus_mode(Control::FocusMode::NONE);
    toggle->toggled.connect(*toggle, [toggle](bool on) {
        if (GameSettings* settings = toggle->tree()->find_service<GameSettings>()) settings->set_reduce_motion(on);
    });
    return toggle;
}

// Sets the switch without a signal, so showing the setting does not save it again; without a
// service it shows off.
void ReduceMotionSwitch::show_setting(ToggleSwitch& toggle) {
    const GameSettings* settings = toggle.tree()->find_service<GameSettings>();
    toggle.set_pressed_no_signal(settings && settings->reduce_motion);
}

// Either source suffices: the system preference holds even when the player's switch is off.
bool ReduceMotionSwitch::motion_reduced(SceneTree& tree) {
    const GameSettings* settings = tree.find_service<GameSettings>();
    return tree.service<Screen>().has_feature(Screen::REDUCED_MOTION_FEATURE) || (settings && settings->reduce_motion);
}

}  // namespace combrite
