// Forwards to the drawn cell and marker; bare model items have no look to change.
#include "play/CellEffects.hpp"

#include "model/HexGrid.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/BoardVisuals.hpp"
#include "presentation/HexCellVisual.hpp"
#include "presentation/HexColumnVisual.hpp"

namespace combrite {

namespace {
// Passes each visual request on to the item's drawn form, if it has one. The two drawn overloads
// find that form with a dynamic_cast, which yields null for a plain model item and for a null
// pointer alike, so callers may pass either and the request is dropped. No state is kept here.
HexCellVisual* drawn(HexCell* cell) { return dynamic_cast<HexCellVisual*>(cell); }
HexColumnVisual* drawn(HexColumn* column) { return dynamic_cast<HexColumnVisual*>(column); }
}  // namespace

void CellEffects::install_drawn_items(HexGrid& board, AppTheme* theme) {
    // Without a theme the board is left as it was, and the requests below then have no effect on
    // the plain items it creates.
    if (theme) BoardVisuals::install(board, *theme);
}

// Casts by itself because drawn takes a pointer to a non-const cell.
bool CellEffects::is_drawn(const HexCell* cell) { return dynamic_cast<const HexCellVisual*>(cell) != nullptr; }

void CellEffects::fade_hint(HexCell* cell) {
    if (auto* v = drawn(cell)) v->fade_hint();
}
void CellEffects::unfade_hint(HexCell* cell) {
    if (auto* v = drawn(cell)) v->unfade_hint();
}
void CellEffects::fade_hint(HexColumn* column) {
    if (auto* v = drawn(column)) v->fade_hint();
}
void CellEffects::unfade_hint(HexColumn* column) {
    if (auto* v = drawn(column)) v->unfade_hint();
}
void CellEffects::play_mark_animation(HexCell* cell) {
    if (auto* v = drawn(cell)) v->play_mark_animation();
}
void CellEffects::toggle_flower(HexCell* cell) {
    if (auto* v = drawn(cell)) v->toggle_flower();
}
void CellEffects::toggle_hint_line(HexColumn* column) {
    if (auto* v = drawn(column)) v->toggle_hint_line();
}
void CellEffects::hide_hint_line(HexColumn* column) {
    if (auto* v = drawn(column)) v->hide_hint_line();
}
void CellEffects::set_hovered(HexCell* cell, bool on) {
    if (auto* v = drawn(cell)) v->set_hovered(on);
}

}  // namespace combrite
