// Makes a board create drawn cells and line markers, so every level it reads is drawable.
#pragma once

namespace combrite {

class AppTheme;
class HexGrid;

class BoardVisuals {
public:
    // `theme` must outlive the board: its markers follow its changes.
    static void install(HexGrid& board, AppTheme& theme);
};

}  // namespace combrite
