// The tree service that knows the screen: its size (from the tree's Screen), the current camera, the
// pointer's last position, and the colour the frame is cleared with.
#pragma once

#include "core/NodeHandle.hpp"
#include "math/Color.hpp"
#include "math/Transform2D.hpp"
#include "math/Vec2.hpp"
#include "scene/Camera2D.hpp"

namespace combrite {

class SceneTree;
class Screen;

class Viewport {
public:
    explicit Viewport(SceneTree& tree);
    Vec2 size() const;
    Camera2D* camera() const { return camera_.get(); }
    void set_camera(Camera2D* camera);

    Transform2D world_to_screen() const;
    Vec2 screen_to_world(Vec2 screen) const;
    Vec2 world_to_screen(Vec2 world) const { return world_to_screen().apply(world); }

    // The pointer (or first finger) in screen pixels and in the world.
    Vec2 pointer_position() const { return pointer_; }
    Vec2 pointer_world_position() const { return screen_to_world(pointer_); }
    void set_pointer_position(Vec2 p) { pointer_ = p; }

    Color clear_color{0.0, 0.0, 0.0, 1.0};

private:
    const Screen& screen_;
    NodeHandle<Camera2D> camera_;
    Vec2 pointer_;
};

}  // namespace combrite
