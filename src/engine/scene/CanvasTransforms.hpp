// Where a node sits on the screen: the walk up through Node2D, control placements, canvas layers
// and the camera that the drawer walks down.
#pragma once

#include "math/Color.hpp"
#include "math/Transform2D.hpp"

namespace combrite {

class Node;
class NodeKinds;

class CanvasTransforms {
public:
    struct Place {
        Transform2D transform;  // local space of the node (its children's parent space) to screen pixels
        int layer = 0;          // 0 for the world, else its nearest CanvasLayer's
        int z = 0;              // the draw-order value after every ancestor's, up to its layer
        bool visible = true;    // every ancestor that can hide (Node2D, canvas item, layer) is visible
    };
    // All of it in one walk up.
    static Place place_of(const Node& node);
    // The same for one of many nodes of a tree, with the tree's services looked up once.
    static Place place_of(const Node& node, NodeKinds& kinds, const Transform2D& world_to_screen);

    static Transform2D screen_transform(const Node& node) { return place_of(node).transform; }
    static bool visible_in_tree(const Node& node) { return place_of(node).visible; }
    static int layer_of(const Node& node) { return place_of(node).layer; }
    static int z_of(const Node& node) { return place_of(node).z; }
};

}  // namespace combrite
