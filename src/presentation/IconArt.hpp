// The game's icon as shapes: seven cells in a flower, each a rim with a face, in the board's colours.
#pragma once

#include <string>
#include <vector>

#include "math/Color.hpp"
#include "math/Vec2.hpp"

namespace combrite {

struct IconShape {
    std::vector<Vec2> points;  // a convex polygon in icon units, 0 to SIZE on both axes
    Color color;
};

class IconArt {
public:
    static constexpr double SIZE = 256.0;

    // Back to front.
    static std::vector<IconShape> shapes();
    // The same shapes as a scalable picture.
    static std::string svg();
};

}  // namespace combrite
