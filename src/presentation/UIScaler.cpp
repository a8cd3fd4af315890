// The safe-area computation and the start-up summary.
#include "presentation/UIScaler.hpp"

#include <algorithm>
#include <cstdio>

#include "base/Log.hpp"
#include "core/Screen.hpp"

namespace combrite {

namespace {
// Fits the largest 16:9 area into the viewport and derives the scale factors that the sizing
// methods multiply by. Construction from a Screen computes them once and again at each
// size_changed, so sizes taken earlier go stale; dimensions_changed is the sign to ask again.
std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}
}  // namespace

UIScaler::UIScaler() = default;

UIScaler::UIScaler(Screen& screen) {
    is_mobile = screen.has_feature("mobile") || screen.has_feature("web_android") || screen.has_feature("web_ios");
    compute_dimensions(screen.size());
    screen.size_changed.connect(*this, [this](Vec2 size) { compute_dimensions(size); });
    log_summary();
}

UIScaler::~UIScaler() = default;

void UIScaler::compute_dimensions(Vec2 viewport_size) {
    viewport_width = viewport_size.x;
    viewport_height = viewport_size.y;
    viewport_aspect = viewport_width / viewport_height;
    // A 2400 x 1080 viewport is wider than 16:9, so the height stays and the width becomes 1920.
    // At 1080 x 2400 the width stays and the height becomes 607.5, a scale of 0.5625.
    if (viewport_aspect > REFERENCE_ASPECT) {
        safe_height = viewport_height;
        safe_width = safe_height * REFERENCE_ASPECT;
    } else {
        safe_width = viewport_width;
        safe_height = safe_width / REFERENCE_ASPECT;
    }
    scale_x = safe_width / REFERENCE_WIDTH;
    scale_y = safe_height / REFERENCE_HEIGHT;
    scale_uniform = std::min(scale_x, scale_y);
    // Emitted last, so that listeners read fields that already agree with each other.
    dimensions_changed.emit();
}

void UIScaler::log_summary() const {
    Log::debug("UIScaler: viewport " + fixed(viewport_width, 0) + "x" + fixed(viewport_height, 0));
    Log::debug("UIScaler: aspect ratio " + fixed(viewport_aspect, 3));
    Log::debug("UIScaler: safe area " + fixed(safe_width, 1) + "x" + fixed(safe_height, 1));
    Log::debug("UIScaler: scale " + fixed(scale_x, 3) + ", " + fixed(scale_y, 3));
    Log::debug("UIScaler: uniform scale " + fixed(scale_uniform, 3));
}

// Each size follows scale_y and is truncated: at 0.5625 "tiny" is 6.75 and becomes 6.
std::map<std::string, int> UIScaler::get_font_sizes() const {
    return {{"tiny", font_size(12)},  {"small", font_size(16)},  {"normal", font_size(20)},
            {"medium", font_size(24)}, {"large", font_size(32)}, {"xlarge", font_size(48)},
            {"huge", font_size(72)}};
}

}  // namespace combrite
