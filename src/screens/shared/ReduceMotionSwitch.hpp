// The "Reduce motion" switch of a settings view, the one way both settings views use: it shows
// the setting in force, and a flip saves it through the settings service.
#pragma once

namespace combrite {

class Node;
class SceneTree;
class ToggleSwitch;

class ReduceMotionSwitch {
public:
    static constexpr const char* TEXT = "Reduce motion";

    // A switch named "ReduceMotionToggle" added to `parent`, wired to the settings service of
    // its tree; its view shows the setting (show_setting) each time it opens.
    static ToggleSwitch* add(Node& parent);
    static void show_setting(ToggleSwitch& toggle);
    // The menu keeps still: the player's setting, or the system's reduced-motion preference.
    static bool motion_reduced(SceneTree& tree);
};

}  // namespace combrite
