// The fit arithmetic of the camera after a load.
#include "CameraFit.hpp"

#include <algorithm>

#include "TouchGesture.hpp"

namespace combrite {

// Grows a box over the items and the label, pads it, and picks the zoom at which both its width
// and height fit.
std::optional<CameraFit::Result> CameraFit::fit(const std::vector<Vec2>& item_positions,
                                                const std::optional<Box>& label, Vec2 screen_size) {
    if (item_positions.empty()) return std::nullopt;
    // Starting from a real item keeps the origin out of the box when the board lies far from it.
    Box box{item_positions.front(), item_positions.front()};
    auto cover = [&box](Vec2 lo, Vec2 hi) {
        box.min = {std::min(box.min.x, lo.x), std::min(box.min.y, lo.y)};
        box.max = {std::max(box.max.x, hi.x), std::max(box.max.y, hi.y)};
    };
    const Vec2 radius{HEX_RADIUS, HEX_RADIUS};
    for (Vec2 p : item_positions) cover(p - radius, p + radius);
    if (label) cover(label->min, label->max);
    const Vec2 padding{CAMERA_PADDING, CAMERA_PADDING};
    box.min -= padding;
    box.max += padding;
    const Vec2 size = box.size();
    // The tighter side decides. A single item gives a box of 230 x 230; on 1920 x 1080 that is
    // 1080 / 230 * 0.85, about 3.99, which is then clamped to 3.5.
    const double zoom = std::min(screen_size.x / size.x, screen_size.y / size.y) * CAMERA_FIT_MARGIN;
    return Result{box.centre(), std::clamp(zoom, TouchGesture::MIN_CAMERA_ZOOM, TouchGesture::MAX_CAMERA_ZOOM), box};
}

}  // namespace combrite
