// Clickable polygons.
#include "scene/ClickArea.hpp"

#include "scene/PolygonMath.hpp"

namespace combrite {

bool ClickArea::contains_local(Vec2 p) const { return polygon.size() >= 3 && PolygonMath::contains(polygon, p); }

}  // namespace combrite
