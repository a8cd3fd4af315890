// Screen size, camera and pointer of a tree.
#include "scene/Viewport.hpp"

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"

namespace combrite {

// Answers from the tree's Screen and a camera handle, working the transform out anew at each call,
// with a default one when there is no camera.
Viewport::Viewport(SceneTree& tree) : screen_(tree.service<Screen>()) {}

Vec2 Viewport::size() const { return screen_.size(); }

void Viewport::set_camera(Camera2D* camera) {
    // Null clears the camera, leaving an empty handle.
    camera_ = camera ? camera->handle_as(camera) : NodeHandle<Camera2D>{};
}

Transform2D Viewport::world_to_screen() const {
    const Camera2D* cam = camera_.get();
    return cam ? cam->world_to_screen(size()) : Transform2D{};
}

Vec2 Viewport::screen_to_world(Vec2 screen) const { return world_to_screen().inverse().apply(screen); }

}  // namespace combrite
