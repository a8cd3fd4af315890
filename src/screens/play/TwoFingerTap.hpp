// Two fingers that touch down and lift together, quickly and without travelling, twice in a row:
// the touch screen's way to ask for the fitted view again.
#pragma once

#include <cstddef>
#include <optional>

namespace combrite {

class TwoFingerTap {
public:
    static constexpr double TAP_MAX_DURATION = 0.3;     // seconds from the second touch to the last lift
    static constexpr double TAP_MAX_TRAVEL = 20.0;      // pixels a finger may move within a tap
    static constexpr double DOUBLE_TAP_INTERVAL = 0.4;  // seconds between the ends of the two taps

    // `fingers` is the number down after the change.
    void touched(std::size_t fingers, double now);
    void travelled(double distance);
    // True when this lift ends the second tap of a double tap.
    bool lifted(std::size_t fingers, double now);

private:
    std::optional<double> tap_start_;
    bool spoilt_ = false;
    std::optional<double> last_tap_end_;
};

}  // namespace combrite
