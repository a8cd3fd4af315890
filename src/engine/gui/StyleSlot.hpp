// The box styles a control can be given: its states and parts. Named by value, so a misspelt
// slot does not compile.
#pragma once

namespace combrite {

enum class StyleSlot { NORMAL, HOVER, PRESSED, DISABLED, FOCUS, PANEL, SLIDER, GRABBER, GRABBER_AREA, SCROLL };

}  // namespace combrite
