// Keeps each child at its minimum size in its own centre.
#pragma once

#include "gui/Container.hpp"

namespace combrite {

class CenterContainer : public Container {
public:
    using Container::Container;

protected:
    Vec2 _get_minimum_size() const override;
    void _layout_children() override;
};

}  // namespace combrite
