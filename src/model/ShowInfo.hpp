// The values of an item's `show_info`, kept as a whole number as the level text and the hints
// keep it: no number, a plain number, or a number that also tells whether its blue cells stand
// together.
#pragma once

namespace combrite {

struct ShowInfo {
    static constexpr int NO_NUMBER = 0;
    static constexpr int NUMBER = 1;
    static constexpr int TOGETHERNESS = 2;
};

}  // namespace combrite
