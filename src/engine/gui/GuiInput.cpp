// Hit testing, capture, hover, focus and modal dialogs for controls.
#include "gui/GuiInput.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "base/Log.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/Control.hpp"
#include "scene/CanvasTransforms.hpp"
#include "scene/InputRouter.hpp"
#include "scene/NodeKinds.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

namespace {

struct Hit {
    Control* control = nullptr;
    std::tuple<int, int> order{0, 0};  // layer, z; then tree order
};

struct Walk {
    NodeKinds& kinds;
    Transform2D world_to_screen;
    Vec2 point;
    Hit best;
};

// What a control hands on to its children.
struct Place {
    Transform2D transform;  // local to screen
    int layer = 0;
    int z = 0;
    bool clipped = false;
    Rect2 clip;
};

Vec2 centre_of(const Control& c) { return c.screen_rect().position + c.screen_rect().size / 2.0; }

void collect_buttons(Node& node, std::vector<Control*>& out) {
    if (auto* button = dynamic_cast<Button*>(&node)) {
        if (button->is_visible_in_tree() && !button->is_disabled()) out.push_back(button);
    }
    for (const auto& child : node.children()) collect_buttons(*child, out);
}

// The arrow's way as a unit step on the screen, or none for another key.
std::optional<Vec2> arrow_way(Key key) {
    switch (key) {
        case Key::LEFT: return Vec2{-1, 0};
        case Key::RIGHT: return Vec2{1, 0};
        case Key::UP: return Vec2{0, -1};
        case Key::DOWN: return Vec2{0, 1};
        default: return std::nullopt;
    }
}

// Places travel down the controls with the walk, so no control looks up its ancestors. Under a
// clip that leaves the point out nothing can be hit; under one that keeps it, neither can a
// container the point misses, nor its children. A child that is no control is left out: the
// controls below it begin walks of their own.
void walk(Control& c, Walk& w, Place place) {
    if (place.clipped && !place.clip.has_point(w.point)) return;
    const CanvasPlacement at = c.canvas_placement();
    if (!at.visible) return;
    place.transform = place.transform * at.transform;
    place.z += at.z_index;
    const Vec2 size = c.size();
    const Vec2 local = place.transform.inverse().apply(w.point);
    const bool under = local.x >= 0 && local.y >= 0 && local.x < size.x && local.y < size.y;
    if (place.clipped && c.children_within() && !under) return;
    if (c.mouse_filter() != Control::MouseFilter::IGNORE && under) {
        const std::tuple<int, int> order{place.layer, place.z};
        // Later in tree order wins among equals, as it is drawn on top.
        if (!w.best.control || order > w.best.order ||
            (order == w.best.order && TreeOrderList::in_order(*w.best.control, c))) {
            w.best = {&c, order};
        }
    }
    Rect2 clip;
    if (c.clips_children(clip)) {
        const Rect2 screen = place.transform.bounds_of({{0, 0}, size});
        place.clip = place.clipped ? place.clip.intersection(screen) : screen;
        place.clipped = true;
    }
    const auto& children = c.children();
    std::size_t first = 0, end = children.size();
    if (place.clipped && !children.empty()) c.children_in({local, {0, 0}}, first, end);
    for (std::size_t i = first; i < end; ++i) {
        CanvasItem* item = w.kinds.of(*children[i]).item;
        if (item && item->is_control()) walk(*static_cast<Control*>(item), w, place);
    }
}

// A walk from a control whose parent is no control, placed by its ancestors.
void walk_from(Control& top, Walk& w) {
    const CanvasTransforms::Place above = CanvasTransforms::place_of(*top.parent(), w.kinds, w.world_to_screen);
    if (!above.visible) return;
    Place place;
    place.transform = above.transform;
    place.layer = above.layer;
    place.z = above.z;
    walk(top, w, place);
}

}  // namespace

void GuiInput::attach(SceneTree& tree) {
    if (tree_ == &tree) return;
    tree_ = &tree;
    tree.service<InputRouter>().set_control_handler([this](InputEvent& event) { return handle(event); });
}

Control* GuiInput::top_modal() const {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it) {
        if (Control* c = it->get(); c && c->is_visible_in_tree() && c->tree() == tree_) return c;
    }
    return nullptr;
}

bool GuiInput::has_modal(SceneTree& tree) {
    const GuiInput* gui = tree.find_service<GuiInput>();
    return gui && gui->top_modal();
}

void GuiInput::push_modal(Control& dialog) {
    remove_modal(dialog);
    modals_.push_back(dialog.handle_as<Control>(&dialog));
}

void GuiInput::remove_modal(Control& dialog) {
    std::erase_if(modals_, [&](const NodeHandle<Control>& h) { return !h || h.get() == &dialog; });
}

Control* GuiInput::control_at(Vec2 screen_point) const {
    if (!tree_) return nullptr;
    Control::flush_layouts();  // before the walk, so no layout handler changes the tree under it
    Walk w{tree_->service<NodeKinds>(), tree_->service<Viewport>().world_to_screen(), screen_point, {}};
    if (Control* modal = top_modal()) {
        walk_from(*modal, w);
    } else {
        for (Control* top : tops_) walk_from(*top, w);
    }
    return w.best.control;
}

void GuiInput::add_top(Control& control) { tops_.push_back(&control); }

void GuiInput::remove_top(Control& control) { std::erase(tops_, &control); }

void GuiInput::set_focus(Control* control) {
    Control* old = focused_.get();
    if (old == control) return;
    focused_ = control ? control->handle_as<Control>(control) : NodeHandle<Control>();
    if (old) old->_focus_changed(false);
    if (control) control->_focus_changed(true);
}

void GuiInput::forget(Control& control) {
    if (focused_.get() == &control) set_focus(nullptr);
    if (hovered_.get() == &control) _set_hovered(nullptr);
    if (captured_.get() == &control) {
        captured_ = {};
        control._press_cancelled();
    }
    remove_modal(control);
}

void GuiInput::_set_hovered(Control* control) {
    Control* old = hovered_.get();
    if (old == control) return;
    hovered_ = control ? control->handle_as<Control>(control) : NodeHandle<Control>();
    if (old) old->_set_hovered(false);
    if (control) control->_set_hovered(true);
}

bool GuiInput::_dispatch(Control* target, InputEvent& event, Vec2 screen_point, bool through_stop) {
    bool stopped = false;
    for (Control* c = target; c; c = c->parent_control()) {
        if (c->mouse_filter() == Control::MouseFilter::IGNORE) continue;
        const Vec2 local = c->screen_transform().inverse().apply(screen_point);
        if (c->_gui_input(event, local)) {
            if (event.is<MouseButtonEvent>() && event.get<MouseButtonEvent>()->pressed) {
                captured_ = c->handle_as<Control>(c);
                for (Control* a = c->parent_control(); a; a = a->parent_control()) {
                    a->_descendant_pressed(event, a->screen_transform().inverse().apply(screen_point));
                }
            }
            return true;
        }
        if (c->mouse_filter() == Control::MouseFilter::STOP) {
            stopped = true;
            if (!through_stop) break;
        }
    }
    return stopped;
}

bool GuiInput::_handle_button(InputEvent& event, const MouseButtonEvent& button) {
    const bool wheel = button.button == MouseButton::WHEEL_UP || button.button == MouseButton::WHEEL_DOWN;
    if (!button.pressed && !wheel) {
        Control* c = captured_.get();
        if (!c) return top_modal() != nullptr;
        captured_ = {};
        c->_gui_input(event, c->screen_transform().inverse().apply(button.position));
        if (event.from_touch) _set_hovered(nullptr);  // a lifted finger hovers nothing
        return true;
    }
    Control* target = control_at(button.position);
    if (!wheel && focused_ && focused_.get() != target) set_focus(nullptr);
    if (!target) return top_modal() != nullptr;
    if (!wheel && target->focus_mode() != Control::FocusMode::NONE) set_focus(target);
    const bool used = _dispatch(target, event, button.position, wheel);
    return used || top_modal() != nullptr;
}

bool GuiInput::_handle_motion(InputEvent& event, const MouseMotionEvent& motion) {
    if (Control* c = captured_.get()) {
        // A scrolling ancestor may take a touch drag away from the control that got the press.
        if (event.from_touch) {
            for (Control* a = c->parent_control(); a; a = a->parent_control()) {
                if (a->_descendant_dragged(event, a->screen_transform().inverse().apply(motion.position))) {
                    c->_press_cancelled();
                    captured_ = a->handle_as<Control>(a);
                    c = a;
                    break;
                }
            }
        }
        c->_gui_input(event, c->screen_transform().inverse().apply(motion.position));
        return true;
    }
    Control* target = control_at(motion.position);
    _set_hovered(target);
    if (!target) return top_modal() != nullptr;
    return _dispatch(target, event, motion.position, false) || top_modal() != nullptr;
}

bool GuiInput::_handle_keys(InputEvent& event) {
    if (Control* f = focused_.get(); f && f->is_visible_in_tree() && f->_gui_input(event, {})) return true;
    if (const auto* key = event.get<KeyEvent>(); key && key->pressed && _move_focus(*key)) return true;
    if (Control* modal = top_modal()) {
        modal->_gui_input(event, {});
        return true;  // keys never reach what lies under a modal dialog
    }
    return false;
}

// Buttons a pointer press at their centre would reach: not hidden behind an overlay or outside
// the open dialog, and not a backdrop that covers the whole screen.
std::vector<Control*> GuiInput::_focus_candidates() const {
    std::vector<Control*> buttons;
    if (!tree_) return buttons;
    Control* modal = top_modal();
    collect_buttons(modal ? static_cast<Node&>(*modal) : tree_->root(), buttons);
    const Vec2 screen = tree_->service<Screen>().size();
    std::erase_if(buttons, [&](Control* b) {
        const Rect2 r = b->screen_rect();
        if (r.size.x >= screen.x && r.size.y >= screen.y) return true;
        Control* hit = control_at(centre_of(*b));
        while (hit && hit != b) hit = hit->parent_control();
        return hit != b;
    });
    return buttons;
}

bool GuiInput::_move_focus(const KeyEvent& key) {
    const std::optional<Vec2> way = arrow_way(key.key);
    if (key.key != Key::TAB && !way) return false;
    const std::vector<Control*> buttons = _focus_candidates();
    if (buttons.empty()) return false;
    Control* current = focused_.get();
    const auto at = std::ranges::find(buttons, current);
    Control* next = nullptr;
    if (at == buttons.end()) {
        next = key.modifiers.shift ? buttons.back() : buttons.front();
    } else if (!way) {
        const auto i = static_cast<std::size_t>(at - buttons.begin());
        next = buttons[(i + (key.modifiers.shift ? buttons.size() - 1 : 1)) % buttons.size()];
    } else {
        // The nearest button ahead, a step aside counting twice a step ahead.
        const Vec2 from = centre_of(*current);
        double best = 0;
        for (Control* b : buttons) {
            const Vec2 d = centre_of(*b) - from;
            const double ahead = d.x * way->x + d.y * way->y;
            if (b == current || ahead < 1.0) continue;
            const double score = ahead + 2.0 * std::abs(d.x * way->y - d.y * way->x);
            if (!next || score < best) next = b, best = score;
        }
        if (!next) return true;  // nothing further that way: the focus stays
    }
    set_focus(next);
    next->queue_redraw();
    Log::debug("Keyboard focus: " + next->name());
    return true;
}

bool GuiInput::handle(InputEvent& event) {
    Control::flush_layouts();
    if (const auto* button = event.get<MouseButtonEvent>()) return _handle_button(event, *button);
    if (const auto* motion = event.get<MouseMotionEvent>()) return _handle_motion(event, *motion);
    if (event.is<KeyEvent>() || event.is<TextInputEvent>() || event.is<TextCompositionEvent>()) {
        return _handle_keys(event);
    }
    if (event.is<TouchEvent>() || event.is<DragEvent>()) return top_modal() != nullptr;
    if (event.is<BackRequestEvent>()) {
        if (Control* modal = top_modal()) return modal->_gui_input(event, {});
    }
    return false;
}

}  // namespace combrite
