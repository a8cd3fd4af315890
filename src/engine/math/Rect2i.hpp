// An integer rectangle: a position and a size.
#pragma once

#include "math/Vec2i.hpp"

namespace combrite {

struct Rect2i {
    Vec2i position;
    Vec2i size;
    constexpr bool operator==(const Rect2i&) const = default;
};

}  // namespace combrite
