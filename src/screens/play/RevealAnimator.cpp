// Pops with back and sine easing, follow-up timers, and shakes that die down linearly.
#include "play/RevealAnimator.hpp"

#include <algorithm>

#include "anim/Timer.hpp"
#include "anim/Tween.hpp"
#include "core/SceneTree.hpp"
#include "math/Random.hpp"
#include "model/HexGrid.hpp"
#include "play/CellEffects.hpp"

namespace combrite {

// Undrawn cells are revealed at once and drawn ones after a staggered pop; a single timer then
// reports the whole batch. An empty `cells` still calls `follow_up(0)`, after
// REVEAL_ANIMATION_DURATION.
void RevealAnimator::reveal(const std::vector<HexCell*>& cells, std::function<void(int)> follow_up) {
    _forget_finished();
    const int n = static_cast<int>(cells.size());
    // The full STAGGER_DELAY holds until n of them would exceed STAGGER_SPREAD_LIMIT; beyond that
    // the gap shrinks so that n * gap stays at the limit, however large the batch. The n > 0 test
    // keeps an empty batch from dividing by zero.
    const double gap = n > 0 ? std::min(STAGGER_DELAY, STAGGER_SPREAD_LIMIT / n) : STAGGER_DELAY;
    double delay = 0.0;
    std::vector<NodeHandle<HexCell>> batch;
    for (HexCell* cell : cells) {
        _play_cell_reveal_animation(cell, delay);
        // Handles rather than pointers, since a cell may be gone by the time the timer fires.
        batch.push_back(cell->handle_as(cell));
        delay += gap;
    }
    // On long frames a pop may end a frame after this; its cell counts as revealed already, so
    // the follow-up (the win check) sees the whole batch in.
    follow_ups_.push_back(Timer::once(owner_, REVEAL_ANIMATION_DURATION + n * gap,
                                      [batch = std::move(batch), follow_up = std::move(follow_up), n] {
                                          for (const auto& handle : batch) {
                                              if (HexCell* c = handle.get(); c && !c->revealed) _finish_cell_reveal(c);
                                          }
                                          // `n` is the size of the batch as requested, so cells
                                          // that have gone since still count.
                                          follow_up(n);
                                      }));
}

// The cell stays unrevealed until the closing callback; until then `popping_cells_` lists it for
// is_popping() and stop().
void RevealAnimator::_play_cell_reveal_animation(HexCell* cell, double delay) {
    if (!CellEffects::is_drawn(cell)) {
        _finish_cell_reveal(cell);
        return;
    }
    NodeHandle<HexCell> handle = cell->handle_as(cell);
    popping_cells_.push_back(handle);
    auto tween = Tween::create(*cell);
    auto& grow = tween->tween_property(*cell, cell->scale, Vec2{REVEAL_SCALE, REVEAL_SCALE}, 0.2);
    grow.set_trans(Transition::BACK).set_ease(Ease::OUT);
    if (delay > 0.0) grow.set_delay(delay);
    tween->tween_property(*cell, cell->scale, Vec2{1.0, 1.0}, 0.2).set_trans(Transition::SINE).set_ease(Ease::IN_OUT);
    tween->tween_callback([this, handle] {
        HexCell* c = handle.get();
        if (!c) return;
        _finish_cell_reveal(c);
        // Dead handles go too: a pop whose cell has gone returns above and leaves its entry
        // behind.
        std::erase_if(popping_cells_, [c](const NodeHandle<HexCell>& h) { return !h || h.get() == c; });
    });
    pops_.push_back(std::move(tween));
}

void RevealAnimator::_finish_cell_reveal(HexCell* cell) {
    cell->revealed = true;
    cell->mark_type = MarkType::NONE;
    cell->update_display();
}

// True only between the start of a drawn cell's pop and its reveal; an undrawn cell never enters
// the list.
bool RevealAnimator::is_popping(const HexCell* cell) const {
    return std::ranges::any_of(popping_cells_, [cell](const NodeHandle<HexCell>& h) { return h.get() == cell; });
}

// A repeated shake replaces the running one and starts at full strength, so a cell never has two
// entries writing its position.
void RevealAnimator::shake(HexCell* cell) {
    std::erase_if(shakes_, [cell](const Shake& s) { return s.cell.get() == cell; });
    shakes_.push_back({cell->handle_as(cell), 0.0});
}

// Moves each shake on by `dt` and returns whether any is left to advance.
bool RevealAnimator::advance(double dt) {
    for (Shake& shake : shakes_) {
        HexCell* cell = shake.cell.get();
        if (!cell) continue;
        Random& random = owner_.tree()->service<Random>();
        shake.elapsed += dt;
        // Offsets start from the grid place, not the current position, so they can't add up to a
        // drift.
        const Vec2 home = HexGrid::hex_to_pixel(cell->coord);
        const double p = std::min(shake.elapsed / SHAKE_DURATION, 1.0);
        // Halfway through, p is 0.5 and the cell strays by at most half of SHAKE_INTENSITY on each
        // axis.
        const double a = SHAKE_INTENSITY * (1.0 - p);
        cell->position = p >= 1.0 ? home
                                  : home + Vec2{random.randf_range(-a, a), random.randf_range(-a, a)};
    }
    // A shake ends only after the loop has put its cell exactly home.
    std::erase_if(shakes_, [](const Shake& s) { return !s.cell || s.elapsed >= SHAKE_DURATION; });
    return !shakes_.empty();
}

// Follow-ups still waiting are dropped, not called early. The lists are cleared last because they
// tell which cells to put to rest.
void RevealAnimator::stop() {
    // Cells still on the board come to rest: full size, at their places, still unrevealed.
    for (const NodeHandle<HexCell>& handle : popping_cells_) {
        if (HexCell* cell = handle.get()) cell->scale = {1.0, 1.0};
    }
    for (const Shake& shake : shakes_) {
        if (HexCell* cell = shake.cell.get()) cell->position = HexGrid::hex_to_pixel(cell->coord);
    }
    for (auto& tween : pops_) tween->kill();
    for (auto& timer : follow_ups_) timer->stop();
    pops_.clear();
    follow_ups_.clear();
    popping_cells_.clear();
    shakes_.clear();
}

// Runs only when a new reveal starts, so finished tweens and timers stay held until then or until
// stop().
void RevealAnimator::_forget_finished() {
    std::erase_if(pops_, [](const std::shared_ptr<Tween>& t) { return !t->is_running(); });
    std::erase_if(follow_ups_, [](const std::shared_ptr<Timer>& t) { return !t->is_active(); });
}

}  // namespace combrite
