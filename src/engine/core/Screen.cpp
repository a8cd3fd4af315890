// Screen size and feature flags.
#include "core/Screen.hpp"

namespace combrite {

// The new size is stored before it is emitted, so a handler that reads size() sees it; feature
// flags change without a notification.
void Screen::set_size(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    size_changed.emit(size);
}

bool Screen::has_feature(std::string_view name) const { return features_.find(name) != features_.end(); }

void Screen::set_feature(const std::string& name, bool on) {
    if (on) {
        features_.insert(name);
    } else {
        features_.erase(name);
    }
}

}  // namespace combrite
