// The glow around the numbers a hint step came from: a ring in the theme's accent around each
// source cell or line marker, held for a moment and then faded out. Follows theme changes.
#pragma once

#include <vector>

#include <memory>

#include "core/Node2D.hpp"

namespace combrite {

class Hint;
class Line2D;
class Tween;

class HintHighlight : public Node2D {
public:
    static constexpr double HOLD = 1.2;   // seconds at full strength
    static constexpr double FADE = 1.3;   // seconds to fade out
    static constexpr double CELL_RING_RADIUS = 30.0;
    static constexpr double MARKER_RING_RADIUS = 24.0;
    static constexpr double RING_WIDTH = 6.0;
    static constexpr int Z = 20;  // above cells and markers

    HintHighlight();
    ~HintHighlight() override;

    void on_ready() override;
    // Rings around these hints' owners, in board space; replaces any glow still showing.
    void show(const std::vector<const Hint*>& sources);
    void clear();
    int ring_count() const { return static_cast<int>(rings_.size()); }

private:
    std::vector<Line2D*> rings_;
    std::shared_ptr<Tween> fade_;

    void _apply_colour();
    void _remove_rings();
};

}  // namespace combrite
