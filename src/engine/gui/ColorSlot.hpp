// The colours a control can be given. Named by value, so a misspelt slot does not compile.
#pragma once

namespace combrite {

enum class ColorSlot {
    FONT_COLOR,
    FONT_HOVER_COLOR,
    FONT_PRESSED_COLOR,
    FONT_DISABLED_COLOR,
    FONT_PLACEHOLDER_COLOR,
    TITLE_COLOR,
    GRABBER_COLOR,
    CARET_COLOR,
    SWITCH_ON_COLOR,
    FOCUS_COLOR,
};

}  // namespace combrite
