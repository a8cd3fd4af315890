// The fit arithmetic of the camera after a load.
#include "presentation/CameraFit.hpp"

#include <algorithm>

#include "presentation/TouchGesture.hpp"

namespace combrite {

// Works out the camera position and zoom that show all items in the free part of the screen. It
// boxes the item centres widened by the hex radius, takes the tighter of the two zoom ratios,
// clamps it, and then places the camera using the clamped zoom.
std::optional<CameraFit::Result> CameraFit::fit(const std::vector<Vec2>& item_positions, const Rect2& area,
                                                Vec2 screen_size, double reserve_below) {
    if (item_positions.empty()) return std::nullopt;
    Box items{item_positions.front(), item_positions.front()};
    const Vec2 radius{HEX_RADIUS, HEX_RADIUS};
    for (Vec2 p : item_positions) {
        items.min = {std::min(items.min.x, p.x - radius.x), std::min(items.min.y, p.y - radius.y)};
        items.max = {std::max(items.max.x, p.x + radius.x), std::max(items.max.y, p.y + radius.y)};
    }
    const Vec2 padding{CAMERA_PADDING, CAMERA_PADDING};
    const Box box{items.min - padding, items.max + padding};
    const Vec2 size = box.size();
    // Keeps the height positive when the reserve is larger than the area.
    const double room_height = std::max(1.0, area.size.y - reserve_below);
    const double wanted = std::min(area.size.x / size.x, room_height / size.y) * CAMERA_FIT_MARGIN;
    const double zoom = std::clamp(wanted, TouchGesture::MIN_CAMERA_ZOOM, TouchGesture::max_zoom(screen_size));
    // The box's centre goes to the centre of the room the area keeps for the board.
    const Vec2 target{area.position.x + area.size.x / 2.0, area.position.y + room_height / 2.0};
    // The camera position is the board point at the screen's centre, so the target's offset from
    // that centre is turned into board units: 100 pixels at zoom 2 are 50 units.
    const Vec2 position = box.centre() - (target - screen_size / 2.0) / zoom;
    return Result{position, zoom, box, items};
}

}  // namespace combrite
