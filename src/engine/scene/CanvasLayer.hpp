// A screen-space layer: its subtree ignores the camera and draws above (or, with a negative
// layer, below) the world. Higher layers draw later; the world is layer 0.
#pragma once

#include "core/Node.hpp"

namespace combrite {

class CanvasLayer : public Node {
public:
    explicit CanvasLayer(std::string name = {}, int draw_layer = 1) : Node(std::move(name)), layer(draw_layer) {}
    int layer;
    bool visible = true;
};

}  // namespace combrite
