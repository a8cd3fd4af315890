// Placing items, keeping neighbour, flower and line lists, and forwarding clicks.
#include "model/HexGrid.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/Log.hpp"
#include "model/MarkerAngle.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

// Built once, at the first call. Each of the six directions gives three offsets: the neighbour,
// the cell straight behind it, and the one between this direction and the next. The first turn
// yields (0,-2), (0,-4) and (1,-3), so the list runs sector by sector, not ring by ring.
const std::array<Vec2i, 18>& HexGrid::flower_offsets() {
    static const std::array<Vec2i, 18> offsets = [] {
        std::array<Vec2i, 18> out{};
        std::size_t k = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            const Vec2i d = NEIGHBOR_OFFSETS[i];
            const Vec2i next = NEIGHBOR_OFFSETS[(i + 1) % 6];
            out[k++] = d;
            out[k++] = d * 2;
            out[k++] = d + next;
        }
        return out;
    }();
    return offsets;
}

// One x unit is about 43.3 pixels and one y unit 25, which puts all six neighbours 50 pixels away:
// (0,2) lands at (0,50), and (1,1) at about (43.3,25).
Vec2 HexGrid::hex_to_pixel(Vec2i coord) {
    return {coord.x * COS30 * HEX_SIZE, coord.y * HEX_SIZE * 0.5};
}

// Each axis is rounded on its own, so the result may have a parity that no item uses: (43,3) gives
// (1,0). lattice_slot() corrects this.
Vec2i HexGrid::pixel_to_hex(Vec2 pixel) {
    // std::round rounds halves away from zero, as the board needs.
    return {static_cast<int>(std::round(pixel.x / (COS30 * HEX_SIZE))),
            static_cast<int>(std::round(pixel.y / (HEX_SIZE * 0.5)))};
}

// Every step increases y. An angle that is neither rising nor falling counts as vertical.
Vec2i HexGrid::line_step(int angle) {
    if (angle == MarkerAngle::RISING) return {-1, 1};
    if (angle == MarkerAngle::FALLING) return {1, 1};
    return {0, 2};
}

HexGrid::HexGrid()
    : make_cell([] { return std::make_unique<HexCell>(); }),
      make_column([] { return std::make_unique<HexColumn>(); }) {}

// The forwarding connections are not tracked by the board: tracking scans every earlier
// connection, which made reading a level quadratic in its items. Released items are cut off
// at release, the items still on the board here.
HexGrid::~HexGrid() {
    for (HexCell* cell : cells) cell->cell_clicked.disconnect_all();
    for (HexColumn* column : columns) column->column_clicked.disconnect_all();
}

HexCell* HexGrid::add_cell(std::unique_ptr<HexCell> owned, Vec2i coord) {
    HexCell* cell = _place_cell(std::move(owned), coord);
    // Only cells within two steps can gain this cell as a neighbour or flower member.
    _update_neighbors(cell);
    // The offsets are symmetric about the centre, so the cells found from coord are the same ones
    // that have coord in their own flower. Line markers are refreshed separately, by
    // _update_column_members().
    for (const Vec2i& d : flower_offsets()) {
        if (HexCell* other = get_cell(coord + d)) _update_neighbors(other);
    }
    return cell;
}

HexCell* HexGrid::_place_cell(std::unique_ptr<HexCell> owned, Vec2i coord) {
    // A slot holds one item. Without this removal the old cell would stay in the cells list while
    // the grid pointed at the new one.
    if (grid.contains(coord)) remove_item(coord);
    // Placed before it enters the tree, so its start-up sees its place on the board.
    owned->coord = coord;
    owned->position = hex_to_pixel(coord);
    HexCell* cell = add_child(std::move(owned));
    grid[coord] = Slot{cell, nullptr};
    cells.push_back(cell);
    // The lambda holds a pointer to this board, so the connection must be cut before the board
    // goes; release() and the destructor do that.
    cell->cell_clicked.connect([this](HexCell* c, MouseButton b) { cell_clicked.emit(c, b); });
    // A hint that came with the cell is kept. A cell without a number gets none, and its
    // get_value() then answers -1.
    if (!cell->hint && cell->show_info > ShowInfo::NO_NUMBER) {
        cell->hint = std::make_unique<CellHint>(cell);
        cell->hint->coord = coord;
        cell->hint->show_info = cell->show_info;
    }
    return cell;
}

HexColumn* HexGrid::add_column(std::unique_ptr<HexColumn> owned, Vec2i coord) {
    HexColumn* column = _place_column(std::move(owned), coord);
    // Only the new marker's own ray needs reading: a marker is no cell, so no neighbour list gains
    // anything from it.
    _update_column_members(column);
    return column;
}

HexColumn* HexGrid::_place_column(std::unique_ptr<HexColumn> owned, Vec2i coord) {
    if (grid.contains(coord)) remove_item(coord);
    owned->coord = coord;
    owned->position = hex_to_pixel(coord);
    HexColumn* column = add_child(std::move(owned));
    grid[coord] = Slot{nullptr, column};
    columns.push_back(column);
    column->column_clicked.connect([this](HexColumn* c, MouseButton b) { column_clicked.emit(c, b); });
    if (!column->hint && column->show_info > ShowInfo::NO_NUMBER) {
        column->hint = std::make_unique<ColumnHint>(column);
        column->hint->coord = coord;
        column->hint->show_info = column->show_info;
    }
    return column;
}

void HexGrid::remove_item(Vec2i coord) {
    auto it = grid.find(coord);
    if (it == grid.end()) return;
    // Taken by value, because erasing the entry destroys the slot the iterator points to.
    const Slot slot = it->second;
    grid.erase(it);
    if (slot.cell) {
        std::erase(cells, slot.cell);
        release(slot.cell);
    } else {
        std::erase(columns, slot.column);
        release(slot.column);
    }
    // The slot is already gone from the grid, so these rebuilds drop the removed cell from every
    // list before its node is freed at the end of the frame.
    _update_all_neighbors();
    for (HexColumn* column : columns) _update_column_members(column);
}

// A released item stops reporting clicks at once; the node itself goes at the end of the frame.
void HexGrid::release(HexCell* cell) {
    cell->cell_clicked.disconnect_all();
    cell->queue_free();
}

void HexGrid::release(HexColumn* column) {
    column->column_clicked.disconnect_all();
    column->queue_free();
}

HexCell* HexGrid::get_cell(Vec2i coord) const {
    auto it = grid.find(coord);
    return it == grid.end() ? nullptr : it->second.cell;
}

Vec2i HexGrid::lattice_slot(Vec2 pixel) const {
    const Vec2i rounded = pixel_to_hex(pixel);
    if (cells.empty() && columns.empty()) return rounded;
    const Vec2i first = cells.empty() ? columns.front()->coord : cells.front()->coord;
    // The lowest bit is also right for negative sums: -3 & 1 is 1, where -3 % 2 would be -1. The
    // first item speaks for the whole board.
    const int parity = (first.x + first.y) & 1;
    // The hexagon around a slot reaches at most one step past the rounded point on either axis.
    Vec2i best = rounded;
    // A negative distance means no candidate has been taken yet. On an even board the point (43,3)
    // rounds to (1,0), which is skipped as odd; (1,1) lies about 22 pixels away and (1,-1) about
    // 28, so (1,1) wins. On a tie the earlier candidate stays.
    double best_distance = -1;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Vec2i candidate{rounded.x + dx, rounded.y + dy};
            if (((candidate.x + candidate.y) & 1) != parity) continue;
            const double distance = (hex_to_pixel(candidate) - pixel).length();
            if (best_distance < 0 || distance < best_distance) best = candidate, best_distance = distance;
        }
    }
    return best;
}

HexColumn* HexGrid::get_column(Vec2i coord) const {
    auto it = grid.find(coord);
    return it == grid.end() ? nullptr : it->second.column;
}

// The result follows the order of the offsets but skips empty slots and markers, so an index in it
// does not tell the direction.
template <std::size_t N>
std::vector<HexCell*> HexGrid::cells_at(Vec2i centre, const std::array<Vec2i, N>& offsets) const {
    std::vector<HexCell*> out;
    for (const Vec2i& d : offsets) {
        if (HexCell* c = get_cell(centre + d)) out.push_back(c);
    }
    return out;
}

std::vector<HexCell*> HexGrid::get_neighbors(Vec2i coord) const { return cells_at(coord, NEIGHBOR_OFFSETS); }

std::vector<HexCell*> HexGrid::get_flower_neighbors(Vec2i coord) const {
    return cells_at(coord, flower_offsets());
}

// The cell's hint returns references to these two vectors, so it sees the new contents without
// being told.
void HexGrid::_update_neighbors(HexCell* cell) {
    cell->neighbors = get_neighbors(cell->coord);
    cell->flower_neighbors = get_flower_neighbors(cell->coord);
}

void HexGrid::_update_all_neighbors() {
    for (HexCell* cell : cells) _update_neighbors(cell);
}

void HexGrid::_update_column_members(HexColumn* column) {
    column->members.clear();
    const Vec2i step = line_step(column->angle);
    // The ray starts one step away from the marker and passes over gaps and other markers; only
    // the coordinate limit ends it. A vertical marker at (0,-4) looks at y -2, 0, 2 and so on up
    // to 48.
    for (Vec2i p = column->coord + step;
         std::abs(p.x) < COORD_BOUNDS_LIMIT && std::abs(p.y) < COORD_BOUNDS_LIMIT; p = p + step) {
        if (HexCell* c = get_cell(p)) column->members.push_back(c);
    }
}

void HexGrid::_update_all_columns() {
    for (HexColumn* column : columns) {
        _update_column_members(column);
        Log::debug("Column at (" + std::to_string(column->coord.x) + ", " + std::to_string(column->coord.y) +
                   ") angle " + std::to_string(column->angle) + ": " + std::to_string(column->members.size()) +
                   " members");
    }
}

void HexGrid::clear() {
    // Items are released while the lists still name them. No neighbour or line list needs
    // rebuilding, since no item stays on the board.
    for (HexCell* cell : cells) release(cell);
    for (HexColumn* column : columns) release(column);
    grid.clear();
    cells.clear();
    columns.clear();
}

Rect2i HexGrid::get_bounds() const {
    if (grid.empty()) return {};
    // Starts from a real coordinate, not from zero, so a board lying wholly to one side of the
    // origin is not stretched to reach it.
    Vec2i lo{grid.begin()->first}, hi{lo};
    for (const auto& [coord, slot] : grid) {
        lo = {std::min(lo.x, coord.x), std::min(lo.y, coord.y)};
        hi = {std::max(hi.x, coord.x), std::max(hi.y, coord.y)};
    }
    // Both end coordinates are inside the bounds, hence the added one: x from 2 to 5 gives a width
    // of 4.
    return {lo, hi - lo + Vec2i{1, 1}};
}

}  // namespace combrite
