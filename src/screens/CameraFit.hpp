// The camera that frames a board: a box around every item (and the description, when shown),
// padded, fitted into the screen with a margin, the zoom clamped.
#pragma once

#include <optional>
#include <vector>

#include "Vec2.hpp"

namespace combrite {

class CameraFit {
public:
    static constexpr double HEX_RADIUS = 35.0;
    static constexpr double CAMERA_PADDING = 80.0;
    static constexpr double CAMERA_FIT_MARGIN = 0.85;

    struct Box {
        Vec2 min;
        Vec2 max;
        Vec2 size() const { return max - min; }
        Vec2 centre() const { return (min + max) / 2.0; }
    };
    struct Result {
        Vec2 position;
        double zoom = 1.0;
        Box box;
    };

    // Nothing for a board without items.
    static std::optional<Result> fit(const std::vector<Vec2>& item_positions, const std::optional<Box>& label,
                                     Vec2 screen_size);
};

}  // namespace combrite
