// Each pixel averages a grid of samples; shapes are laid over one another with "over" blending,
// so small icons keep smooth edges and no dark fringe.
#include "presentation/IconRaster.hpp"

#include <algorithm>
#include <cmath>

namespace combrite {

namespace {

// Turns convex polygons into pixels by testing 8 by 8 sample points in each pixel a shape may
// touch. Bounding boxes, worked out once, rule out shapes far from the pixel. The share of samples
// inside, times the shape's alpha, sets how strongly it covers what lies below, so list order is
// back to front. Colour stays premultiplied until the pixel is written.
constexpr int SAMPLES = 8;  // per axis and pixel

// Inside a convex polygon wound either way.
bool inside(const std::vector<Vec2>& polygon, Vec2 p) {
    // The side of the first edge that the point is not on; the other edges must agree. A point on
    // an edge counts as inside.
    int sign = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

double coverage(const std::vector<Vec2>& polygon, double x0, double y0, double step) {
    int hits = 0;
    for (int sy = 0; sy < SAMPLES; ++sy) {
        for (int sx = 0; sx < SAMPLES; ++sx) {
            // Samples sit at the middle of their squares: for a step of 1, at 0.0625, 0.1875 and
            // so on up to 0.9375.
            hits += inside(polygon, {x0 + (sx + 0.5) * step / SAMPLES, y0 + (sy + 0.5) * step / SAMPLES});
        }
    }
    return static_cast<double>(hits) / (SAMPLES * SAMPLES);
}

struct Bounds {
    double min_x, min_y, max_x, max_y;
};

// Needs at least one point, as the box starts from the first.
Bounds bounds(const std::vector<Vec2>& polygon) {
    Bounds b{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
    for (const Vec2& p : polygon) {
        b = {std::min(b.min_x, p.x), std::min(b.min_y, p.y), std::max(b.max_x, p.x), std::max(b.max_y, p.y)};
    }
    return b;
}

std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

std::vector<std::uint8_t> IconRaster::draw(const std::vector<IconShape>& shapes, int side) {
    const double step = IconArt::SIZE / side;  // icon units a pixel
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 0);
    std::vector<Bounds> boxes;
    for (const IconShape& s : shapes) boxes.push_back(bounds(s.points));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            double r = 0, g = 0, b = 0, a = 0;  // premultiplied while laying shapes over
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                const IconShape& s = shapes[i];
                const Bounds& box = boxes[i];
                if (box.max_x < x * step || box.min_x > (x + 1) * step || box.max_y < y * step ||
                    box.min_y > (y + 1) * step)
                    continue;
                const double cover = coverage(s.points, x * step, y * step, step) * s.color.a;
                if (cover == 0) continue;
                // A half-covered pixel over nothing gets half the colour and alpha 0.5; dividing
                // by alpha below brings the full colour back.
                r = s.color.r * cover + r * (1 - cover);
                g = s.color.g * cover + g * (1 - cover);
                b = s.color.b * cover + b * (1 - cover);
                a = cover + a * (1 - cover);
            }
            std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            // An untouched pixel has alpha 0 and stays transparent black instead of dividing by
            // zero.
            px[0] = byte(a > 0 ? r / a : 0);
            px[1] = byte(a > 0 ? g / a : 0);
            px[2] = byte(a > 0 ? b / a : 0);
            px[3] = byte(a);
        }
    }
    return rgba;
}

}  // namespace combrite
