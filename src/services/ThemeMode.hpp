// The two palettes; the save document stores the value as this whole number.
#pragma once

namespace combrite {

enum class ThemeMode { DARK = 0, LIGHT = 1 };

}  // namespace combrite
