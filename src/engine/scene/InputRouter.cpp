// Delivery of input events: screen-level handlers, controls, then clickable areas.
#include "scene/InputRouter.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/SceneTree.hpp"
#include "scene/CanvasTransforms.hpp"
#include "scene/ClickArea.hpp"
#include "scene/NodeKinds.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

namespace {
// The pointer follows mouse events and the first finger; other fingers leave it alone.
bool moves_pointer(const InputEvent& e) {
    if (e.is<MouseButtonEvent>() || e.is<MouseMotionEvent>()) return true;
    if (auto* t = e.get<TouchEvent>()) return t->index == 0;
    if (auto* d = e.get<DragEvent>()) return d->index == 0;
    return false;
}
}  // namespace

bool InputRouter::route(SceneTree& tree, InputEvent event) {
    // Once set, this stays set for the life of the router.
    touch_seen_ = touch_seen_ || event.is<TouchEvent>();
    if (auto* touch = event.get<TouchEvent>(); touch && touch->index == 0) {
        MouseButtonEvent button;
        button.pressed = touch->pressed;
        button.position = touch->position;
        InputEvent mouse(button);
        // Set before delivery, so that handlers can tell this event from one of a real mouse.
        mouse.from_touch = true;
        deliver(tree, mouse);
    } else if (auto* drag = event.get<DragEvent>(); drag && drag->index == 0) {
        MouseMotionEvent motion;
        motion.position = drag->position;
        motion.relative = drag->relative;
        motion.left_held = true;
        InputEvent mouse(motion);
        mouse.from_touch = true;
        deliver(tree, mouse);
    }
    // The touch or drag itself goes out even when its mouse twin was consumed, since each event
    // carries its own handled flag. Only this event's flag is returned.
    deliver(tree, event);
    return event.handled;
}

void InputRouter::deliver(SceneTree& tree, InputEvent& event) {
    // Moved before any handler runs, so code that reads the viewport's pointer during this event
    // sees the new position.
    if (moves_pointer(event)) tree.service<Viewport>().set_pointer_position(event.position());

    // Handlers may add, free or route events themselves: walk a copy, so a nested delivery can
    // bring the list up to date under it.
    const std::vector<TreeOrderList::Listed> nodes = tree.input_nodes();
    for (const auto& listed : nodes) {
        // An earlier handler may have removed or freed a node in the copy, so each entry is
        // resolved against the tree just before use and skipped when it gives null.
        Node* node = TreeOrderList::current(listed, tree);
        if (!node || node->is_queued_for_deletion()) continue;
        node->on_input(event);
        if (event.handled) break;
    }
    if (event.handled) return;

    if (control_handler_ && control_handler_(event)) {
        event.handled = true;
        return;
    }

    // Releases and motion end here; only presses reach the clickable areas.
    auto* press = event.get<MouseButtonEvent>();
    if (!press || !press->pressed) return;
    if (ClickArea* area = click_area_at(tree, press->position)) {
        // The area consumes the press whether or not anything listens to its signal. The flag is
        // set first, so listeners run with the event already settled.
        event.handled = true;
        area->pressed.emit(press->button);
    }
}

// Fills the gap with the last entry instead of shifting the rest, which is allowed because
// click_area_at does not rely on list order. An area that is not listed is ignored.
void InputRouter::remove_area(ClickArea& area) {
    const auto it = std::find(areas_.begin(), areas_.end(), &area);
    if (it == areas_.end()) return;
    *it = areas_.back();
    areas_.pop_back();
}

ClickArea* InputRouter::click_area_at(SceneTree& tree, Vec2 screen_point) {
    ClickArea* best = nullptr;
    std::tuple<int, int> best_key{};
    NodeKinds& kinds = tree.service<NodeKinds>();
    const Transform2D world_to_screen = tree.service<Viewport>().world_to_screen();
    // Later in tree order wins among equals, as it is drawn on top.
    for (ClickArea* area : tree.service<InputRouter>().areas_) {
        if (!area->input_pickable || area->is_queued_for_deletion()) continue;
        const CanvasTransforms::Place place = CanvasTransforms::place_of(*area, kinds, world_to_screen);
        // The polygon is in local space, so the screen point is brought into it through the
        // inverse transform.
        if (!place.visible || !area->contains_local(place.transform.inverse().apply(screen_point))) continue;
        const std::tuple<int, int> key{place.layer, place.z};
        // Layer counts before z: key (1, 0) beats (0, 50). Equal keys need the explicit tree order
        // test, because the list is unordered.
        if (!best || key > best_key || (key == best_key && TreeOrderList::in_order(*best, *area))) {
            best = area;
            best_key = key;
        }
    }
    return best;
}

}  // namespace combrite
