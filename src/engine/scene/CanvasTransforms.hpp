// Where a node sits on the screen: the walk up through Node2D, control placements, canvas layers
// and the camera that the drawer walks down.
#pragma once

#include "math/Color.hpp"
#include "math/Transform2D.hpp"

namespace combrite {

class Node;
class SceneTree;

class CanvasTransforms {
public:
    // Local space of `node` (its children's parent space) to screen pixels.
    static Transform2D screen_transform(const Node& node);
    // Visible when every ancestor that can hide (Node2D, canvas item, layer) is visible.
    static bool visible_in_tree(const Node& node);
    // The layer the node draws in: 0 for the world, else its nearest CanvasLayer's.
    static int layer_of(const Node& node);
    // The draw-order value after every ancestor's, up to its layer.
    static int z_of(const Node& node);
};

}  // namespace combrite
