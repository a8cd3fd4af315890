// Text laid out at one pixel size: glyph quads in pixels (x from the start of their line, y from
// the top of the whole text) with atlas coordinates, and the width of each line. Made by the
// FontBackend.
#pragma once

#include <vector>

#include "draw/DrawList.hpp"

namespace combrite {

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels: x from the line start, y from the text top
    float u0, v0, u1, v1;  // atlas coordinates, 0..1
    TextureId page = NO_TEXTURE;
    bool colored = false;  // colour emoji: tinted by alpha only
};

struct TextLine {
    std::size_t first_quad = 0;
    std::size_t quad_count = 0;
    double width = 0.0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    int pixel_size = 0;
    double line_height = 0.0;  // distance between baselines
    double ascent = 0.0;
    unsigned generation = 0;  // the font backend's atlas generation the quads refer to

    double width() const;
    double height() const { return line_height * static_cast<double>(lines.size()); }
};

inline double TextLayout::width() const {
    double w = 0.0;
    for (const auto& line : lines) w = w > line.width ? w : line.width;
    return w;
}

}  // namespace combrite
