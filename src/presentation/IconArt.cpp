// Seven hexagons as the board draws them: flat tops, a rim and a face, blue, black and hidden yellow.
#include "presentation/IconArt.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "presentation/HexCellVisual.hpp"
#include "presentation/HexCorners.hpp"

namespace combrite {

namespace {

// A cell's centre in board pixels for board steps (x, y): x columns, y half-rows.
constexpr double COLUMN_STEP = 43.30127;
constexpr double HALF_ROW_STEP = 25.0;

struct Cell {
    int x, y;
    Color rim, face;
};

std::vector<Cell> flower() {
    using V = HexCellVisual;
    const Cell blue{0, 0, V::COLOR_BLUE_BORDER, V::COLOR_BLUE};
    const Cell black{0, 0, V::COLOR_BLACK_BORDER, V::COLOR_BLACK};
    const Cell hidden{0, 0, V::COLOR_YELLOW_BORDER, V::COLOR_YELLOW};
    const auto at = [](Cell c, int x, int y) {
        c.x = x;
        c.y = y;
        return c;
    };
    return {at(blue, 0, 0),    at(blue, 0, -2),  at(hidden, 1, -1), at(black, 1, 1),
            at(blue, 0, 2),    at(hidden, -1, 1), at(black, -1, -1)};
}

std::string hex_color(Color c) {
    const auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

}  // namespace

std::vector<IconShape> IconArt::shapes() {
    const double rim = HexCellVisual::HEX_SIZE * HexCellVisual::OUTER_SCALE;
    const double face = rim * HexCellVisual::INNER_SCALE;
    // The flower is taller (two half-rows and a flat half-height) than wide (a column and a corner):
    // its height fills the icon but for a small margin.
    const double half_height = 2 * HALF_ROW_STEP + rim * std::sqrt(3.0) / 2;
    const double scale = SIZE * 0.96 / (2 * std::max(half_height, COLUMN_STEP + rim));
    std::vector<IconShape> out;
    for (const Cell& c : flower()) {
        const Vec2 centre{SIZE / 2 + c.x * COLUMN_STEP * scale, SIZE / 2 + c.y * HALF_ROW_STEP * scale};
        for (const auto& [radius, color] : {std::pair{rim, c.rim}, std::pair{face, c.face}}) {
            IconShape shape{{}, color};
            for (const Vec2& p : HexCorners::hexagon(radius * scale)) shape.points.push_back(centre + p);
            out.push_back(std::move(shape));
        }
    }
    return out;
}

std::string IconArt::svg() {
    char header[200];
    std::snprintf(header, sizeof header,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\">\n",
                  SIZE, SIZE, SIZE, SIZE);
    std::string out = header;
    for (const IconShape& s : shapes()) {
        out += "  <polygon fill=\"" + hex_color(s.color) + "\" points=\"";
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            char point[48];
            std::snprintf(point, sizeof point, "%s%.2f,%.2f", i ? " " : "", s.points[i].x, s.points[i].y);
            out += point;
        }
        out += "\"/>\n";
    }
    return out + "</svg>\n";
}

}  // namespace combrite
