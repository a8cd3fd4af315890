// Sizes the line markers' upright numbers so that no two of them overlap: a pair whose boxes
// meet gives up a point of font size, the wider number first, down to a floor that the board's
// geometry keeps clear. Run it whenever the numbers' texts change.
#pragma once

#include "math/Rect2.hpp"

namespace combrite {

class HexColumnVisual;
class HexGrid;

class MarkerNumberLayout {
public:
    static constexpr int MIN_FONT_SIZE = 12;

    static void arrange(HexGrid& board);
    // Where the marker's number is drawn, in board space, at its present font size; an empty box
    // for a marker without a number (or without fonts to measure with).
    static Rect2 number_box(const HexColumnVisual& marker);
};

}  // namespace combrite
