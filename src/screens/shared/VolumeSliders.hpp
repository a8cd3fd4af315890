// The music and sound-effect sliders of a settings view, wired to the settings service the one
// way both settings views use: a drag is heard and its percentage shown at every step, and the
// level is kept once the drag ends.
#pragma once

#include <functional>

namespace combrite {

class HSlider;
class Label;
class Node;

class VolumeSliders {
public:
    struct Row {
        HSlider* slider;
        Label* value;  // the percentage beside the slider
    };

    // `owner` holds the rows and ends the connections; `kept` runs after a level is kept.
    VolumeSliders(Node& owner, Row music, Row sfx, std::function<void()> kept = {});

    // Moves both sliders without a sound or a save, and shows their percentages.
    void set_values(double music, double sfx);
    void update_labels();

private:
    Row music_;
    Row sfx_;
};

}  // namespace combrite
