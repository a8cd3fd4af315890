// A horizontal slider over [min_value, max_value] snapped to `step` (0: no snapping). Pressing on
// it jumps the value to the pointer, dragging follows it, Left and Right step it while focused;
// `value_changed` is announced at each change, also while dragging; `value_committed` once a press
// or drag ends and after a key step, for what should happen once per choice (a save). Draws SLIDER (the track),
// GRABBER_AREA (the filled part) and a round grabber in GRABBER_COLOR.
#pragma once

#include "gui/Control.hpp"

namespace combrite {

class HSlider : public Control {
public:
    explicit HSlider(std::string name = {});

    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double step() const { return step_; }
    double value() const { return value_; }
    void set_range(double min_value, double max_value);
    void set_step(double step);
    // Clamped and snapped; announces value_changed when the value really changes.
    void set_value(double value);
    void set_value_no_signal(double value);

    Signal<double> value_changed;
    Signal<double> value_committed;

    void draw(Painter& painter) override;
    bool _gui_input(InputEvent& event, Vec2 local_point) override;
    void _press_cancelled() override { _end_drag(); }

    static constexpr double GRABBER_SIZE = 20.0;

protected:
    Vec2 _get_minimum_size() const override { return {GRABBER_SIZE * 2, GRABBER_SIZE}; }

private:
    double _snapped(double value) const;
    double _value_at(double x) const;
    double _ratio() const;
    void _end_drag();

    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
    double value_ = 0.0;
    bool dragging_ = false;
};

}  // namespace combrite
