// Fingers now down and the two-finger pinch-and-pan worked out from them.
// The camera itself stays with the play screen; this only computes where it should go.
#pragma once

#include <map>
#include <optional>

#include "math/Vec2.hpp"

namespace combrite {

class TouchGesture {
public:
    static constexpr double MIN_CAMERA_ZOOM = 0.2;
    static constexpr double MAX_CAMERA_ZOOM = 3.5;
    // The largest zoom grows with a screen whose shorter side exceeds this, so a small board can
    // still fill a very large screen.
    static constexpr double REFERENCE_SHORTER_SIDE = 1080.0;

    struct TouchPoint {
        Vec2 position;
        Vec2 start_position;
        explicit TouchPoint(Vec2 at = {}) : position(at), start_position(at) {}
    };
    struct CameraPlacement {
        Vec2 position;
        Vec2 zoom;
    };

    std::map<int, TouchPoint> touch_points;
    bool is_two_finger_gesture = false;
    Vec2 initial_zoom{1.0, 1.0};
    Vec2 initial_camera_pos;
    double initial_distance = 0.0;

    // MAX_CAMERA_ZOOM, times the screen's shorter side over the reference where that is larger.
    static double max_zoom(Vec2 screen_size);
    // Within MIN_CAMERA_ZOOM and the largest zoom of a screen of that size.
    static Vec2 clamp_zoom(Vec2 zoom, Vec2 screen_size);

    void press(int index, Vec2 position) { touch_points.insert_or_assign(index, TouchPoint(position)); }
    bool has(int index) const { return touch_points.contains(index); }
    std::size_t count() const { return touch_points.size(); }

    // Only with exactly two fingers down.
    void start_two_finger_gesture(Vec2 camera_zoom, Vec2 camera_position);
    void end_two_finger_gesture() { is_two_finger_gesture = false; }
    // The camera after the fingers moved on a screen of that size; nothing unless the gesture is on
    // with exactly two fingers.
    std::optional<CameraPlacement> two_finger_step(Vec2 screen_size) const;

private:
    std::pair<const TouchPoint*, const TouchPoint*> two_fingers() const;
};

}  // namespace combrite
