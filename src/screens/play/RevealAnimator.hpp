// The board's feedback animations: the staggered pop that reveals confirmed cells, and the
// shake of wrongly confirmed ones. Cells that left the board are never touched.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/NodeHandle.hpp"
#include "model/HexCell.hpp"

namespace combrite {

class Node;
class Timer;
class Tween;

class RevealAnimator {
public:
    static constexpr double SHAKE_INTENSITY = 5.0;
    static constexpr double SHAKE_DURATION = 0.5;
    static constexpr double REVEAL_ANIMATION_DURATION = 0.4;
    static constexpr double REVEAL_SCALE = 1.3;
    static constexpr double STAGGER_DELAY = 0.05;
    // A big reveal pops closer together, so that the whole of it takes about two seconds.
    static constexpr double STAGGER_SPREAD_LIMIT = 1.6;

    // Timers run on `owner`'s tree and die with it.
    explicit RevealAnimator(Node& owner) : owner_(owner) {}

    // Pops the cells in the given order, STAGGER_DELAY apart (closer when there are many),
    // revealing each at the end of its pop; `follow_up` runs once every pop is over, with the number of cells.
    void reveal(const std::vector<HexCell*>& cells, std::function<void(int)> follow_up);
    bool is_popping(const HexCell* cell) const;
    void shake(HexCell* cell);
    // Moves the shaking cells; run once a frame. True while some cell still shakes.
    bool advance(double dt);
    // Cancels every pop, follow-up and shake; the cells they moved come back to rest unrevealed.
    void stop();

private:
    struct Shake {
        NodeHandle<HexCell> cell;
        double elapsed = 0.0;
    };

    void _play_cell_reveal_animation(HexCell* cell, double delay);
    static void _finish_cell_reveal(HexCell* cell);
    void _forget_finished();

    Node& owner_;
    std::vector<Shake> shakes_;
    std::vector<NodeHandle<HexCell>> popping_cells_;
    std::vector<std::shared_ptr<Tween>> pops_;
    std::vector<std::shared_ptr<Timer>> follow_ups_;
};

}  // namespace combrite
