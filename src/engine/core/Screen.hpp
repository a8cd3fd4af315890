// The visible screen: its size in pixels with a change notification, and the platform's feature
// flags ("mobile", "web_android", "web_ios", and REDUCED_MOTION_FEATURE when the system asks for
// less motion). A service of the scene tree, 1280 x 720 with no features until the window backend
// or a test sets them.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/Signal.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class Screen {
public:
    static constexpr Vec2 DEFAULT_SIZE{1280.0, 720.0};

    Vec2 size() const { return size_; }
    // Announces size_changed when the size really changes.
    void set_size(Vec2 size);
    Signal<Vec2> size_changed;

    // Screen pixels per point of the platform (2 on a doubled high-density display), 1 headless.
    double display_scale() const { return display_scale_; }
    void set_display_scale(double scale) { display_scale_ = scale > 0 ? scale : 1.0; }

    static constexpr const char* REDUCED_MOTION_FEATURE = "reduced_motion";
    bool has_feature(std::string_view name) const;
    void set_feature(const std::string& name, bool on);

private:
    Vec2 size_ = DEFAULT_SIZE;
    double display_scale_ = 1.0;
    std::set<std::string, std::less<>> features_;
};

}  // namespace combrite
