// A clickable polygon in the node's space. A pointer-button press (left, right, middle, or a wheel
// step) inside it, on screen, emits `pressed` with the button. Only the topmost area under the
// pointer gets a press, and only when no earlier handler consumed the event. Hit-tested through
// the node's transforms and the camera.
#pragma once

#include <vector>

#include "core/Node2D.hpp"
#include "core/Signal.hpp"
#include "input/MouseButton.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class ClickArea : public Node2D {
public:
    using Node2D::Node2D;

    std::vector<Vec2> polygon;
    bool input_pickable = true;
    Signal<MouseButton> pressed;

    bool contains_local(Vec2 p) const;

    // Entering and leaving a tree: its InputRouter keeps the list of areas to hit.
    void on_ready() override;
    void on_exit() override;
};

}  // namespace combrite
