// The font sizes a control can be given: its text's, and a dialog's title. Named by value, so a
// misspelt slot does not compile.
#pragma once

namespace combrite {

enum class FontSizeSlot { FONT_SIZE, TITLE_FONT_SIZE };

}  // namespace combrite
