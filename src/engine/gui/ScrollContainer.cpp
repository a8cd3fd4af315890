// Scrolling layout, gestures and the scrollbar.
#include "gui/ScrollContainer.hpp"

#include <algorithm>
#include <cmath>

#include "draw/Painter.hpp"
#include "gui/DefaultLook.hpp"

namespace combrite {

// Shows a tall column of content through a shorter view by laying the children out at minus the
// scroll offset. Wheel steps, scrollbar drags and touch drags all end in set_scroll_vertical,
// which clamps the offset and queues the layout that moves the children. A gesture state links the
// input handlers: a press records the starting point and offset, motion works from those two, and
// a release or cancel clears the state.
ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::STOP);
}

double ScrollContainer::max_scroll_vertical() const { return std::max(0.0, content_height() - size().y); }

void ScrollContainer::set_scroll_vertical(double offset) {
    // The limit comes through content_height(), which flushes layouts first, so an offset set just
    // after adding children is clamped against their new height.
    const double clamped = std::clamp(offset, 0.0, max_scroll_vertical());
    if (clamped == scroll_) return;
    scroll_ = clamped;
    queue_redraw();
    // Children are placed at -scroll_, so a redraw alone would not move them.
    _queue_layout();
}

Vec2 ScrollContainer::_get_minimum_size() const {
    double width = 0;
    for (const Control* c : _layout_children_list()) width = std::max(width, c->get_combined_minimum_size().x);
    // A height of 0 lets the view be shorter than its content. The bar's width is reserved even
    // when no bar shows.
    return {width + SCROLLBAR_WIDTH, 0.0};
}

void ScrollContainer::_layout_children() {
    const auto children = _layout_children_list();
    // The height must be settled first: _scrollable() and the scroll limit below both read it.
    content_height_ = 0;
    for (const Control* c : children) content_height_ = std::max(content_height_, c->get_combined_minimum_size().y);
    const double width = _scrollable() ? size().x - SCROLLBAR_WIDTH : size().x;
    // Content shrinking from 1000 to 800 in a view of 300 lowers the limit from 700 to 500, and an
    // offset of 700 follows it.
    scroll_ = std::clamp(scroll_, 0.0, max_scroll_vertical());
    for (Control* c : children) {
        _fit_child_in_rect(*c, {{0, -scroll_}, {width, std::max(content_height_, size().y)}});
    }
    queue_redraw();
}

bool ScrollContainer::clips_children(Rect2& local_rect) const {
    local_rect = {{0, 0}, size()};
    return true;
}

double ScrollContainer::_wheel_step() const { return std::max(20.0, size().y / 8.0); }

Rect2 ScrollContainer::_grabber_rect() const {
    const double view = size().y;
    // The grabber covers the share of the track that the view covers of the content: a view of 300
    // over 1200 gives 75. At offset 450 of 900 it sits at 112.5, halfway down its 225 of travel.
    const double h = std::clamp(view * view / std::max(content_height_, 1.0), 24.0, view);
    const double max = max_scroll_vertical();
    const double y = max > 0 ? scroll_ / max * (view - h) : 0.0;
    return {{size().x - SCROLLBAR_WIDTH, y}, {SCROLLBAR_WIDTH, h}};
}

bool ScrollContainer::_gui_input(InputEvent& event, Vec2 local_point) {
    if (const auto* b = event.get<MouseButtonEvent>()) {
        if (b->button == MouseButton::WHEEL_UP || b->button == MouseButton::WHEEL_DOWN) {
            if (!_scrollable()) return false;
            set_scroll_vertical(scroll_ + (b->button == MouseButton::WHEEL_DOWN ? 1 : -1) * _wheel_step());
            return true;
        }
        if (b->button != MouseButton::LEFT) return false;
        // A release is consumed only if it ends a gesture that was under way.
        if (!b->pressed) {
            const bool had = gesture_ != Gesture::NONE;
            gesture_ = Gesture::NONE;
            return had;
        }
        press_point_ = local_point;
        press_scroll_ = scroll_;
        if (_scrollable() && local_point.x >= size().x - SCROLLBAR_WIDTH) {
            const Rect2 grabber = _grabber_rect();
            if (!grabber.has_point(local_point)) {
                // A press on the track beside the grabber jumps there, centred.
                const double travel = std::max(1.0, size().y - grabber.size.y);
                // With a view of 300, content of 1200 and a grabber of 75, a press at y 187.5
                // gives 150 / 225 * 900 = 600.
                set_scroll_vertical((local_point.y - grabber.size.y / 2) / travel * max_scroll_vertical());
                // The jump may have been clamped, so the drag starts from the offset really
                // reached.
                press_scroll_ = scroll_;
            }
            gesture_ = Gesture::SCROLLBAR;
            return true;
        }
        if (event.from_touch && _scrollable()) {
            gesture_ = Gesture::TOUCH_DRAG;
            return true;
        }
        return false;
    }
    if (event.is<MouseMotionEvent>()) {
        const double dy = local_point.y - press_point_.y;
        if (gesture_ == Gesture::TOUCH_DRAG) {
            // The content follows the finger: moving up 30 pixels makes dy -30 and raises the
            // offset by 30.
            set_scroll_vertical(press_scroll_ - dy);
        } else if (gesture_ == Gesture::SCROLLBAR) {
            const double travel = std::max(1.0, size().y - _grabber_rect().size.y);
            // Pointer travel is scaled up to content: 25 pixels of 225 move an offset range of 900
            // by 100.
            set_scroll_vertical(press_scroll_ + dy / travel * max_scroll_vertical());
        }
        return gesture_ != Gesture::NONE;
    }
    return false;
}

void ScrollContainer::_descendant_pressed(const InputEvent& event, Vec2 local_point) {
    if (!event.from_touch || !_scrollable()) return;
    // Only a candidate so far, so the pressed item keeps the touch until _descendant_dragged sees
    // enough vertical movement.
    gesture_ = Gesture::TOUCH_CANDIDATE;
    press_point_ = local_point;
    press_scroll_ = scroll_;
}

bool ScrollContainer::_descendant_dragged(const InputEvent& event, Vec2 local_point) {
    if (gesture_ != Gesture::TOUCH_CANDIDATE || !event.from_touch) return false;
    if (std::fabs(local_point.y - press_point_.y) <= DRAG_THRESHOLD) return false;
    // press_point_ stays where the touch began, so the first scroll step includes the distance
    // spent reaching the threshold.
    gesture_ = Gesture::TOUCH_DRAG;
    return true;
}

void ScrollContainer::_press_cancelled() { gesture_ = Gesture::NONE; }

void ScrollContainer::draw(Painter& painter) {
    _begin_draw(painter);
    if (const StyleBoxFlat* bg = get_theme_stylebox_override(StyleSlot::PANEL)) painter.draw_box({{0, 0}, size()}, *bg);
    if (!_scrollable()) return;
    StyleBoxFlat look;
    look.bg_color = DefaultLook::TRACK.with_alpha(0.4);
    look.set_corner_radius_all(static_cast<int>(SCROLLBAR_WIDTH / 2));
    painter.draw_box({{size().x - SCROLLBAR_WIDTH, 0}, {SCROLLBAR_WIDTH, size().y}}, _stylebox(StyleSlot::SCROLL, look));
    // The same fallback look serves both parts, so its colour changes only after the track is
    // drawn.
    look.bg_color = _color(ColorSlot::GRABBER_COLOR, {0.6, 0.6, 0.65, 0.9});
    painter.draw_box(_grabber_rect(), _stylebox(StyleSlot::GRABBER, look));
}

}  // namespace combrite
