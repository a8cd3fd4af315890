// The numbers of a board being edited, worked out from the board as it stands: every cell and
// line marker that shows a number carries a hint of that kind, and its togetherness is read from
// the cells, so what is shown is what a saved level will say. Markers count the cells on their
// line as they stand.
#pragma once

namespace combrite {

class HexGrid;

class EditorHints {
public:
    // Gives, takes or renews the hints of every item and redraws them all.
    static void refresh(HexGrid& board);
};

}  // namespace combrite
