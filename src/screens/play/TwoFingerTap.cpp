// Recognising a double tap with two fingers from touches, travel and lifts.
#include "play/TwoFingerTap.hpp"

namespace combrite {

void TwoFingerTap::touched(std::size_t fingers, double now) {
    if (fingers == 1) {
        tap_start_.reset();
        spoilt_ = false;
    } else if (fingers == 2 && !tap_start_) {
        tap_start_ = now;
    } else {
        spoilt_ = true;  // a third finger is no two-finger tap
    }
}

void TwoFingerTap::travelled(double distance) {
    if (distance > TAP_MAX_TRAVEL) spoilt_ = true;
}

bool TwoFingerTap::lifted(std::size_t fingers, double now) {
    if (fingers > 0 || !tap_start_) return false;
    const bool tap = !spoilt_ && now - *tap_start_ <= TAP_MAX_DURATION;
    tap_start_.reset();
    spoilt_ = false;
    if (!tap) {
        last_tap_end_.reset();
        return false;
    }
    if (last_tap_end_ && now - *last_tap_end_ <= DOUBLE_TAP_INTERVAL) {
        last_tap_end_.reset();
        return true;
    }
    last_tap_end_ = now;
    return false;
}

}  // namespace combrite
