// A node placed in 2D: position, rotation, scale, tint, draw order and visibility.
// Children inherit the transform and multiply the tint (alpha included).
#pragma once

#include "core/Node.hpp"
#include "math/Color.hpp"
#include "math/Transform2D.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class Node2D : public Node {
public:
    using Node::Node;

    Vec2 position;
    double rotation = 0.0;  // radians, clockwise on screen (y grows downward)
    Vec2 scale{1.0, 1.0};
    Color modulate;
    int z_index = 0;
    bool visible = true;

    Transform2D local_transform() const { return Transform2D::make(position, rotation, scale); }
    // The transform from this node's space to the space of the first ancestor that is no Node2D.
    Transform2D global_transform() const;
    // The tint after every Node2D ancestor's tint.
    Color global_modulate() const;
    // Visible when it and every Node2D ancestor are.
    bool is_visible_in_tree() const;
};

}  // namespace combrite
