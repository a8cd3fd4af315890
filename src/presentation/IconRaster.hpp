// Draws the icon's shapes into straight-alpha RGBA pixels with exact edge coverage.
#pragma once

#include <cstdint>
#include <vector>

#include "presentation/IconArt.hpp"

namespace combrite {

class IconRaster {
public:
    // A `side` by `side` picture, rows top to bottom, four bytes a pixel.
    static std::vector<std::uint8_t> draw(const std::vector<IconShape>& shapes, int side);
};

}  // namespace combrite
