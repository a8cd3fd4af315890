// A column (vertical) or row of children at their minimum sizes, `separation` pixels apart.
// Children with the expand flag on the main axis share the room left over (by stretch ratio);
// when none expands, `alignment` places the group at the beginning, centre or end.
#pragma once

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

protected:
    Vec2 _get_minimum_size() const override;
    void _layout_children() override;

private:
    bool vertical_;
    double separation_ = 4.0;
    Alignment alignment_ = Alignment::BEGIN;
};

}  // namespace combrite
