// The three directions of a line marker, in degrees as the board keeps them: straight down the
// column ("|" in a level text), rising to the right ("/") and falling to the right ("\").
#pragma once

namespace combrite {

struct MarkerAngle {
    static constexpr int VERTICAL = 0;
    static constexpr int RISING = 60;
    static constexpr int FALLING = -60;
};

}  // namespace combrite
