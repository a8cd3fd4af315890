// Fills its children into its own rectangle less a margin on each side.
#pragma once

#include "gui/Container.hpp"

namespace combrite {

class MarginContainer : public Container {
public:
    using Container::Container;

    double margin(Side side) const { return margins_[static_cast<int>(side)]; }
    void set_margin(Side side, double value);
    void set_margins(double left, double top, double right, double bottom);

protected:
    Vec2 _get_minimum_size() const override;
    void _layout_children() override;

private:
    double margins_[4] = {0, 0, 0, 0};
};

}  // namespace combrite
