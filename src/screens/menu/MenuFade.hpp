// The menu's fades of one element: in, out (then hidden), prepared, or shown at once. A new fade
// stops the one still running, so an element that fades out and is called back at once is never
// hidden afterwards by the first fade's end.
#pragma once

#include <memory>

namespace combrite {

class Control;
class Tween;

class MenuFade {
public:
    static constexpr double TRANSITION_DURATION = 0.3;

    explicit MenuFade(Control& element) : element_(&element) {}

    void fade_in();
    // Hides the element when the fade ends.
    void fade_out();
    // Sets the opacity a fade starts from (0 before a fade in, 1 before a fade out).
    void prepare(double opacity);
    // Visible, opaque, pivot at its centre, and no fade running.
    void show_at_once();
    void stop();
    bool is_running() const;

private:
    Control* element_;
    std::shared_ptr<Tween> tween_;
};

}  // namespace combrite
