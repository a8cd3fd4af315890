// The easing formulas.
#include "anim/Easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace combrite {

namespace {
constexpr double BACK_S = 1.70158;
constexpr double BACK_S_IN_OUT = BACK_S * 1.525;

double ease_in(Transition transition, double t) {
    switch (transition) {
        case Transition::LINEAR: return t;
        case Transition::SINE: return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        // Dips below zero first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
        case Transition::BACK: return t * t * ((BACK_S + 1.0) * t - BACK_S);
    }
    return t;
}

// Two half-size curves that meet at 0.5: at t = 0.5, v is -1 and the result is (-1 + 2) / 2.
double back_in_out(double t) {
    const double u = 2.0 * t;
    if (u < 1.0) return u * u * ((BACK_S_IN_OUT + 1.0) * u - BACK_S_IN_OUT) / 2.0;
    const double v = u - 2.0;
    return (v * v * ((BACK_S_IN_OUT + 1.0) * v + BACK_S_IN_OUT) + 2.0) / 2.0;
}
}  // namespace

double Easing::apply(Transition transition, Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::IN: return ease_in(transition, t);
        // The IN curve turned half round, so BACK now overshoots near the end: t = 0.5 gives about
        // 1.088.
        case Ease::OUT: return 1.0 - ease_in(transition, 1.0 - t);
        case Ease::IN_OUT:
            if (transition == Transition::BACK) return back_in_out(t);
            if (transition == Transition::SINE) return -(std::cos(std::numbers::pi * t) - 1.0) / 2.0;
            return t;
    }
    return t;
}

}  // namespace combrite
