// An on/off switch with a text: a press flips it and announces `toggled`. Drawn as a rounded
// track with a knob at the right end of the button; the track takes SWITCH_ON_COLOR (else an
// accent) when on. Otherwise looks like a Button.
#pragma once

#include "gui/Button.hpp"

namespace combrite {

class ToggleSwitch : public Button {
public:
    explicit ToggleSwitch(std::string name = {}, std::string text = {});

    bool is_pressed() const { return on_; }
    // Announces `toggled` when the state really changes.
    void set_pressed(bool on);
    void set_pressed_no_signal(bool on);

    Signal<bool> toggled;

    void draw(Painter& painter) override;

    static constexpr Vec2 TRACK_SIZE{44.0, 24.0};

protected:
    Vec2 _get_minimum_size() const override;
    void _on_pressed() override;
    Rect2 _text_box() const override;

private:
    Rect2 _track_rect() const;
    bool on_ = false;
};

}  // namespace combrite
