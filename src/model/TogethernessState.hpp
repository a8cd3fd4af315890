// Whether a hint's blue members lie together, as the level states it.
#pragma once

namespace combrite {

enum class TogethernessState { UNKNOWN = 0, CONSECUTIVE = 1, NON_CONSECUTIVE = 2 };

}  // namespace combrite
