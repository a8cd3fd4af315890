// Converts layout sizes given for a 1920 x 1080 reference screen into real pixels,
// within the largest centred 16:9 area of the visible screen (the safe area).
#pragma once

#include <map>
#include <string>

#include "core/Signal.hpp"
#include "core/Trackable.hpp"
#include "math/Rect2.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class Screen;

class UIScaler : public Trackable {
public:
    static constexpr double REFERENCE_WIDTH = 1920.0;
    static constexpr double REFERENCE_HEIGHT = 1080.0;
    static constexpr double REFERENCE_ASPECT = REFERENCE_WIDTH / REFERENCE_HEIGHT;

    // The reference values stand until the first computation.
    UIScaler();
    // The program's start-up: reads the platform flags, computes, follows every resize, logs.
    explicit UIScaler(Screen& screen);
    ~UIScaler() override;

    double viewport_width = REFERENCE_WIDTH;
    double viewport_height = REFERENCE_HEIGHT;
    double viewport_aspect = REFERENCE_ASPECT;
    double safe_width = REFERENCE_WIDTH;
    double safe_height = REFERENCE_HEIGHT;
    double scale_x = 1.0;
    double scale_y = 1.0;
    double scale_uniform = 1.0;
    bool is_mobile = false;

    Signal<> dimensions_changed;

    // Recomputes every field from the visible screen size and announces dimensions_changed.
    void compute_dimensions(Vec2 viewport_size);
    void log_summary() const;

    double percent_width(double percent) const { return safe_width * percent; }
    double percent_height(double percent) const { return safe_height * percent; }
    Vec2 percent_size(double width_percent, double height_percent) const {
        return {percent_width(width_percent), percent_height(height_percent)};
    }
    double ref_width(double pixels) const { return pixels * scale_x; }
    double ref_height(double pixels) const { return pixels * scale_y; }
    Vec2 ref_size(double width_px, double height_px) const { return {ref_width(width_px), ref_height(height_px)}; }
    double ref_uniform(double pixels) const { return pixels * scale_uniform; }
    int font_size(double reference_size) const { return static_cast<int>(reference_size * scale_y); }

    Vec2 button_size(double width_percent = 0.15, double height_percent = 0.08) const {
        return percent_size(width_percent, height_percent);
    }
    Vec2 small_button_size() const { return percent_size(0.1, 0.06); }
    Vec2 large_button_size() const { return percent_size(0.2, 0.1); }
    Vec2 icon_button_size() const {
        const double s = percent_height(0.08);
        return {s, s};
    }

    double safe_margin_x() const { return (viewport_width - safe_width) / 2.0; }
    double safe_margin_y() const { return (viewport_height - safe_height) / 2.0; }

    Rect2 get_safe_area_rect() const { return {{safe_margin_x(), safe_margin_y()}, {safe_width, safe_height}}; }

    std::map<std::string, int> get_font_sizes() const;
};

}  // namespace combrite
