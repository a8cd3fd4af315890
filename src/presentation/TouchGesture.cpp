// Pinch zoom about the camera centre and pan by the fingers' common motion since touch-down.
#include "presentation/TouchGesture.hpp"

#include <algorithm>

namespace combrite {

// Works out a camera zoom and position from the touch points kept per finger index.
// start_two_finger_gesture stores the camera and the finger distance; each two_finger_step then
// computes from those stored values, not from the step before, so rounding does not build up.
double TouchGesture::max_zoom(Vec2 screen_size) {
    const double shorter = std::min(screen_size.x, screen_size.y);
    return MAX_CAMERA_ZOOM * std::max(1.0, shorter / REFERENCE_SHORTER_SIDE);
}

Vec2 TouchGesture::clamp_zoom(Vec2 zoom, Vec2 screen_size) {
    const double most = max_zoom(screen_size);
    return {std::clamp(zoom.x, MIN_CAMERA_ZOOM, most), std::clamp(zoom.y, MIN_CAMERA_ZOOM, most)};
}

// Needs two entries in the map; both callers check the count first.
std::pair<const TouchGesture::TouchPoint*, const TouchGesture::TouchPoint*> TouchGesture::two_fingers() const {
    auto it = touch_points.begin();
    const TouchPoint* first = &it->second;
    ++it;
    return {first, &it->second};
}

void TouchGesture::start_two_finger_gesture(Vec2 camera_zoom, Vec2 camera_position) {
    if (touch_points.size() != 2) return;
    auto [a, b] = two_fingers();
    is_two_finger_gesture = true;
    initial_zoom = camera_zoom;
    initial_camera_pos = camera_position;
    initial_distance = (a->position - b->position).length();
}

std::optional<TouchGesture::CameraPlacement> TouchGesture::two_finger_step(Vec2 screen_size) const {
    if (!is_two_finger_gesture || touch_points.size() != 2) return std::nullopt;
    auto [a, b] = two_fingers();
    const double distance = (a->position - b->position).length();
    const Vec2 centre = (a->position + b->position) / 2.0;
    const Vec2 initial_centre = (a->start_position + b->start_position) / 2.0;
    CameraPlacement placement{initial_camera_pos, initial_zoom};
    // Fingers that began at the same point have no ratio to scale by, so the zoom stays as it was.
    if (initial_distance > 0.0) placement.zoom = clamp_zoom(initial_zoom * (distance / initial_distance), screen_size);
    const Vec2 moved = centre - initial_centre;
    // Screen motion is divided by the new zoom, so the zoom must be settled first: 100 px to the
    // right at zoom 2 moves the camera 50 to the left.
    placement.position = initial_camera_pos - Vec2{moved.x / placement.zoom.x, moved.y / placement.zoom.y};
    return placement;
}

}  // namespace combrite
