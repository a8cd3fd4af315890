// The pointer buttons a press can report; a touch tap arrives as LEFT.
#pragma once

namespace combrite {

enum class MouseButton { LEFT, RIGHT, MIDDLE, WHEEL_UP, WHEEL_DOWN };

}  // namespace combrite
