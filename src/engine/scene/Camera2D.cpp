// The camera's view transform.
#include "scene/Camera2D.hpp"

#include "core/SceneTree.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

void Camera2D::make_current() {
    if (tree()) tree()->service<Viewport>().set_camera(this);
}

bool Camera2D::is_current() const { return tree() && tree()->service<Viewport>().camera() == this; }

// Solves for the origin that puts position at the centre: on an 800 by 600 screen, zoom 2 and
// position (100, 50) give origin (200, 200), so that point lands on (400, 300).
Transform2D Camera2D::world_to_screen(Vec2 screen_size) const {
    return {{zoom.x, 0.0}, {0.0, zoom.y}, screen_size / 2.0 - Vec2{position.x * zoom.x, position.y * zoom.y}};
}

}  // namespace combrite
