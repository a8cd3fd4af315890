// The board: a sparse set of slots holding cells and line markers, with the lists
// the hints and the solver read. Owns its items as children; removed items are
// released at the end of the frame.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Node2D.hpp"
#include "core/Signal.hpp"
#include "input/MouseButton.hpp"
#include "math/Rect2i.hpp"
#include "math/Vec2.hpp"
#include "math/Vec2i.hpp"
#include "model/HexCell.hpp"
#include "model/HexColumn.hpp"

namespace combrite {

class HexGrid : public Node2D {
public:
    static constexpr double HEX_SIZE = 50.0;
    static constexpr double COS30 = 0.8660254037844387;
    static constexpr int COORD_BOUNDS_LIMIT = 50;

    // Clockwise from the top; the solver reads lists in this order.
    static constexpr std::array<Vec2i, 6> NEIGHBOR_OFFSETS{
        {{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}}};
    static const std::array<Vec2i, 18>& flower_offsets();

    static Vec2 hex_to_pixel(Vec2i coord);
    static Vec2i pixel_to_hex(Vec2 pixel);
    // The step of a line marker's ray for angle 0, 60 or -60.
    static Vec2i line_step(int angle);

    struct Slot {
        HexCell* cell = nullptr;
        HexColumn* column = nullptr;
    };

    HexGrid();
    ~HexGrid() override;

    std::unordered_map<Vec2i, Slot, Vec2iHash> grid;
    std::vector<HexCell*> cells;      // board order: the order of adding
    std::vector<HexColumn*> columns;  // the order of adding

    Signal<HexCell*, MouseButton> cell_clicked;
    Signal<HexColumn*, MouseButton> column_clicked;

    // Makers of new items; the presentation installs drawn ones, the default is bare.
    std::function<std::unique_ptr<HexCell>()> make_cell;
    std::function<std::unique_ptr<HexColumn>()> make_column;

    HexCell* add_cell(std::unique_ptr<HexCell> cell, Vec2i coord);
    // add_cell without the neighbour lists: for filling a whole board, followed by one
    // _update_all_neighbors() instead of an update around every cell.
    HexCell* _place_cell(std::unique_ptr<HexCell> cell, Vec2i coord);
    HexColumn* add_column(std::unique_ptr<HexColumn> column, Vec2i coord);
    // add_column without the member list, for filling a whole board before _update_all_columns().
    HexColumn* _place_column(std::unique_ptr<HexColumn> column, Vec2i coord);
    void remove_item(Vec2i coord);
    void remove_cell(Vec2i coord) { remove_item(coord); }

    HexCell* get_cell(Vec2i coord) const;
    HexColumn* get_column(Vec2i coord) const;
    // The slot whose hexagon holds the point (board pixels), among the slots of the parity of x + y
    // the board's items stand on (either parity on an empty board): unlike pixel_to_hex, never
    // a slot between two cells, and every point of a cell's hexagon finds that cell.
    Vec2i lattice_slot(Vec2 pixel) const;
    std::vector<HexCell*> get_neighbors(Vec2i coord) const;
    std::vector<HexCell*> get_flower_neighbors(Vec2i coord) const;

    void _update_neighbors(HexCell* cell);
    void _update_all_neighbors();
    void _update_column_members(HexColumn* column);
    void _update_all_columns();

    void clear();
    Rect2i get_bounds() const;

private:
    template <std::size_t N>
    std::vector<HexCell*> cells_at(Vec2i centre, const std::array<Vec2i, N>& offsets) const;
    void release(HexCell* cell);
    void release(HexColumn* column);
};

}  // namespace combrite
