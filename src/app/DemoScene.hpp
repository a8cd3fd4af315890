// The first screen until the play screen takes over: a small flower of hexagons with numbers and
// symbols under a camera; a click on a cell changes its colour and bounces it, the wheel zooms.
#pragma once

#include <memory>
#include <vector>

#include "Camera2D.hpp"
#include "MouseButton.hpp"
#include "Node2D.hpp"
#include "Tween.hpp"

namespace combrite {

class DemoScene : public Node2D {
public:
    DemoScene() : Node2D("DemoScene") {}
    void on_ready() override;
    void on_input(InputEvent& event) override;

private:
    void _add_cell(Vec2 at, int index);
    void _on_cell_clicked(Node2D* cell, MouseButton button);

    Camera2D* camera_ = nullptr;
    bool built_ = false;
};

}  // namespace combrite
