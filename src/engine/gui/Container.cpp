// Placing a child in the room its container gives it.
#include "gui/Container.hpp"

#include <algorithm>

namespace combrite {

// Places each axis separately from the child's flags; fill wins over the shrink flags, and centre
// over end. In a room 100 long, a child with minimum 40 starts at 30 when centred and at 60 at the
// end; a minimum of 120 overflows the room.
void Container::_fit_by_flags(Control& child, const Rect2& room) {
    const Vec2 min = child.get_combined_minimum_size();
    auto place = [](double begin, double length, double minimum, int flags) {
        if (flags & SIZE_FILL) return std::pair{begin, std::max(length, minimum)};
        double start = begin;
        if (flags & SIZE_SHRINK_CENTER) start += (length - minimum) / 2;
        else if (flags & SIZE_SHRINK_END) start += length - minimum;
        return std::pair{start, minimum};
    };
    const auto [x, w] = place(room.position.x, room.size.x, min.x, child.size_flags_horizontal());
    const auto [y, h] = place(room.position.y, room.size.y, min.y, child.size_flags_vertical());
    _fit_child_in_rect(child, {{x, y}, {w, h}});
}

}  // namespace combrite
