// What the play screen asks of drawn cells and line markers (fades, bounces, flower outlines,
// hint lines). Bare model items, as in a board without drawn forms, ignore these.
#pragma once

namespace combrite {

class AppTheme;
class HexCell;
class HexColumn;
class HexGrid;

class CellEffects {
public:
    // Makes the board create drawn cells and markers in the theme's colours (none without a theme).
    static void install_drawn_items(HexGrid& board, AppTheme* theme);
    static bool is_drawn(const HexCell* cell);
    static void fade_hint(HexCell* cell);
    static void unfade_hint(HexCell* cell);
    static void fade_hint(HexColumn* column);
    static void unfade_hint(HexColumn* column);
    static void play_mark_animation(HexCell* cell);
    static void toggle_flower(HexCell* cell);
    static void toggle_hint_line(HexColumn* column);
    static void hide_hint_line(HexColumn* column);
    static void set_hovered(HexCell* cell, bool on);
};

}  // namespace combrite
