// What the verifier found, marked on the board: a ring in the theme's accent around every cell
// that reasoning leaves undecided, and one in a warm colour around every cell that a second
// solution colours otherwise. Lives in board space; follows theme changes.
#pragma once

#include <vector>

#include "core/Node2D.hpp"
#include "math/Color.hpp"
#include "math/Vec2i.hpp"

namespace combrite {

class Line2D;

class VerifyRings : public Node2D {
public:
    static constexpr double RING_RADIUS = 30.0;
    static constexpr double RING_WIDTH = 6.0;
    static constexpr Color SECOND_SOLUTION_COLOR{1.0, 0.55, 0.15, 1.0};
    static constexpr int Z = 20;  // above cells and markers

    VerifyRings();

    void on_ready() override;
    // Replaces the rings shown; a cell in both lists wears the second solution's ring.
    void show(const std::vector<Vec2i>& undecided, const std::vector<Vec2i>& second_solution);
    void clear();
    int undecided_count() const { return static_cast<int>(undecided_.size()); }
    int second_solution_count() const { return static_cast<int>(second_.size()); }
    // The board coordinates ringed in each colour, in the order given.
    const std::vector<Vec2i>& undecided() const { return undecided_coords_; }
    const std::vector<Vec2i>& second_solution() const { return second_coords_; }

private:
    Line2D* _ring(Vec2i coord);
    void _apply_colours();

    std::vector<Line2D*> undecided_;
    std::vector<Line2D*> second_;
    std::vector<Vec2i> undecided_coords_;
    std::vector<Vec2i> second_coords_;
};

}  // namespace combrite
