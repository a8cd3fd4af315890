// A column (vertical) or row of children at their minimum sizes, `separation` pixels apart.
// Children with the expand flag on the main axis share the room left over (by stretch ratio);
// when none expands, `alignment` places the group at the beginning, centre or end.
#pragma once

#include <cstddef>
#include <vector>

#include "gui/Container.hpp"

namespace combrite {

class BoxContainer : public Container {
public:
    enum class Alignment { BEGIN, CENTER, END };

    BoxContainer(std::string name, bool vertical) : Container(std::move(name)), vertical_(vertical) {}

    bool is_vertical() const { return vertical_; }
    void set_vertical(bool vertical);
    double separation() const { return separation_; }
    void set_separation(double separation);
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);

    // The children laid out across the rectangle, found by halving the row of them.
    bool children_in(const Rect2& local_rect, std::size_t& first, std::size_t& end) const override;

protected:
    Vec2 _get_minimum_size() const override;
    void _layout_children() override;

private:
    // Where the last layout put a child along the main axis.
    struct Placed {
        double begin, end;
        std::size_t child;  // its place among the children
        const Node* node;
    };

    bool vertical_;
    double separation_ = 4.0;
    Alignment alignment_ = Alignment::BEGIN;
    // In order along the main axis; empty when the children cannot be found that way (one is no
    // control, or they overlap).
    std::vector<Placed> placed_;
    std::size_t placed_children_ = 0;  // how many children it had then
};

}  // namespace combrite
