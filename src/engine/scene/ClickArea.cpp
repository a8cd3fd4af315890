// Clickable polygons.
#include "scene/ClickArea.hpp"

#include "core/SceneTree.hpp"
#include "scene/InputRouter.hpp"
#include "scene/PolygonMath.hpp"

namespace combrite {

// Fewer than three points enclose nothing, so such an area takes no press.
bool ClickArea::contains_local(Vec2 p) const { return polygon.size() >= 3 && PolygonMath::contains(polygon, p); }

void ClickArea::on_ready() { tree()->service<InputRouter>().add_area(*this); }

// The router holds a bare pointer to this area, so it must be withdrawn on leaving.
void ClickArea::on_exit() { tree()->service<InputRouter>().remove_area(*this); }

}  // namespace combrite
