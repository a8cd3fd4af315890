// An RGBA colour with channels from 0 to 1.
#pragma once

namespace combrite {

// A default colour is opaque white, which leaves the other factor of operator* unchanged. Nothing
// here clamps, so lerp with t outside 0 to 1 can take a channel out of range.
struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color lerp(const Color& to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
};

}  // namespace combrite
