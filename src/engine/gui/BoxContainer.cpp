// Column and row layout.
#include "gui/BoxContainer.hpp"

#include <algorithm>

namespace combrite {

// Lays children out one after another along a main axis and remembers the slots for later lookups.
// The setters only queue a layout; _layout_children then takes the total from _get_minimum_size,
// hands out the spare room and fills placed_. children_in searches those slots by halving, and
// returns false when they cannot be relied on, so the caller has to look at every child.
void BoxContainer::set_vertical(bool vertical) {
    vertical_ = vertical;
    _queue_layout();
}

void BoxContainer::set_separation(double separation) {
    separation_ = separation;
    _queue_layout();
}

void BoxContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    _queue_layout();
}

Vec2 BoxContainer::_get_minimum_size() const {
    double main = 0, cross = 0;
    const auto children = _layout_children_list();
    for (const Control* c : children) {
        const Vec2 m = c->get_combined_minimum_size();
        main += vertical_ ? m.y : m.x;
        cross = std::max(cross, vertical_ ? m.x : m.y);
    }
    // Gaps lie only between children: 50 and 30 with separation 4 need 84. The check keeps the
    // unsigned size() - 1 from wrapping round when there are none.
    if (!children.empty()) main += separation_ * static_cast<double>(children.size() - 1);
    return vertical_ ? Vec2{cross, main} : Vec2{main, cross};
}

void BoxContainer::_layout_children() {
    placed_.clear();
    const auto children = _layout_children_list();
    if (children.empty()) return;
    const double available = vertical_ ? size().y : size().x;
    const double cross_size = vertical_ ? size().x : size().y;
    const Vec2 min_total = _get_minimum_size();
    // Never negative: in too little room the children keep their minimum sizes and run past the
    // end.
    const double extra = std::max(0.0, available - (vertical_ ? min_total.y : min_total.x));

    double ratio_sum = 0;
    for (const Control* c : children) {
        const int flags = vertical_ ? c->size_flags_vertical() : c->size_flags_horizontal();
        if (flags & SIZE_EXPAND) ratio_sum += c->size_flags_stretch_ratio;
    }
    double cursor = 0;
    if (ratio_sum == 0) {
        if (alignment_ == Alignment::CENTER) cursor = extra / 2;
        if (alignment_ == Alignment::END) cursor = extra;
    }
    for (Control* c : children) {
        const Vec2 m = c->get_combined_minimum_size();
        const int flags = vertical_ ? c->size_flags_vertical() : c->size_flags_horizontal();
        double length = vertical_ ? m.y : m.x;
        // With 200 available and a minimum of 84, 116 is spare; ratios 1 and 3 turn lengths 50 and
        // 30 into 79 and 117, filling 0 to 79 and 83 to 200.
        if (ratio_sum > 0 && (flags & SIZE_EXPAND)) length += extra * c->size_flags_stretch_ratio / ratio_sum;
        const Rect2 room = vertical_ ? Rect2{{0, cursor}, {cross_size, length}} : Rect2{{cursor, 0}, {length, cross_size}};
        _fit_by_flags(*c, room);
        // Records the slot handed out, with the index among all children, which children_in needs
        // to look the node up.
        placed_.push_back({cursor, cursor + length, c->index_in_parent(), c});
        cursor += length + separation_;
    }
    const bool all_controls = std::ranges::all_of(this->children(), [](const auto& child) {
        return dynamic_cast<const Control*>(child.get()) != nullptr;
    });
    // The search needs ends in rising order. With separation -10, lengths 20 and 5 would end at 20
    // and then 15.
    if (!all_controls || separation_ < 0) placed_.clear();
    placed_children_ = this->children().size();
}

bool BoxContainer::children_in(const Rect2& local_rect, std::size_t& first, std::size_t& end) const {
    // A layout still to come may have moved the children: then every one is looked at.
    const auto& kids = children();
    if (placed_.empty() || kids.size() != placed_children_) return false;
    const double from = vertical_ ? local_rect.position.y : local_rect.position.x;
    const double to = from + (vertical_ ? local_rect.size.y : local_rect.size.x);
    // Only the main axis is compared, and slots that just touch the rectangle count. A rectangle
    // wholly within a gap gives an empty range and still returns true.
    const auto begin = std::partition_point(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.end < from; });
    const auto stop = std::partition_point(begin, placed_.end(), [&](const Placed& p) { return p.begin <= to; });
    if (begin == stop) {
        first = end = 0;
        return true;
    }
    const Placed& last = *(stop - 1);
    // An equal count can hide a reordering, so the nodes at both ends must still be where the
    // layout found them.
    if (last.child >= kids.size() || kids[begin->child].get() != begin->node || kids[last.child].get() != last.node) {
        return false;
    }
    first = begin->child;
    end = last.child + 1;
    return true;
}

}  // namespace combrite
