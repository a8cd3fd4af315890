// Delay, progress and completion of one track.
#include "anim/Tweener.hpp"

#include <algorithm>

namespace combrite {

double Tweener::advance(double dt) {
    if (finished_) return dt;
    elapsed_ += dt;
    if (elapsed_ < delay_) return -1.0;
    if (!started_) {
        started_ = true;
        on_start();
        if (finished_) return dt;
    }
    const double run = elapsed_ - delay_;
    const double length = duration();
    // Frame times summed in floating point fall a hair short of round durations: count that as done.
    const double t = length <= 0.0 || run >= length - 1e-9 ? 1.0 : run / length;
    if (!on_update(Easing::apply(transition_, ease_, t))) {
        finished_ = true;
        return dt;
    }
    if (t < 1.0) return -1.0;
    finished_ = true;
    return std::max(0.0, run - length);
}

}  // namespace combrite
