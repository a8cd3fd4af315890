// The view over the world layer: `position` is the world point shown at the screen's centre and
// `zoom` magnifies (a zoom of 2 shows the world twice as large). One camera per tree is current:
// the last one made current, else the world is drawn unscaled with its origin at the top-left.
#pragma once

#include "core/Node2D.hpp"
#include "math/Transform2D.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class Camera2D : public Node2D {
public:
    using Node2D::Node2D;

    Vec2 zoom{1.0, 1.0};

    // Makes this the tree's camera; the node must be in a tree.
    void make_current();
    bool is_current() const;
    // World to screen for a screen of this size.
    Transform2D world_to_screen(Vec2 screen_size) const;
};

}  // namespace combrite
