// A frame's drawing as data: screen-space vertices with colour and texture coordinates, triangle
// indices, and commands that draw index ranges with one texture and one clip rectangle. A backend
// renders it as it stands; nothing here touches the platform.
#pragma once

#include <cstdint>
#include <vector>

#include "math/Color.hpp"
#include "math/Rect2.hpp"

namespace combrite {

// The same layout as the backend's vertex (two floats, four bytes of colour, two floats).
struct DrawVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

// A texture the backend knows by number: glyph atlas pages of the font backend.
using TextureId = int;
constexpr TextureId NO_TEXTURE = -1;

struct DrawCommand {
    TextureId texture = NO_TEXTURE;
    bool clipped = false;
    Rect2 clip;  // screen pixels, when clipped
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
};

class DrawList {
public:
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;

    void clear();
    bool empty() const { return commands.empty(); }
    // Starts a command unless the last one has this texture and clip; triangles added after it
    // belong to it. The one-argument form takes the clip set by set_clip.
    void set_state(TextureId texture, bool clipped, const Rect2& clip);
    void set_state(TextureId texture) { set_state(texture, clipped_, clip_); }
    // The clip of the commands started from now on (by a drawer placing a clipped item).
    void set_clip(bool clipped, const Rect2& clip = {}) {
        clipped_ = clipped;
        clip_ = clip;
    }
    struct Rgba8 {
        std::uint8_t r, g, b, a;
    };
    static Rgba8 pack(const Color& c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }
    // Appends a vertex and returns its number.
    int add_vertex(Vec2 p, const Color& c, float u = 0.0f, float v = 0.0f) { return add_vertex(p, pack(c), u, v); }
    int add_vertex(Vec2 p, Rgba8 c, float u = 0.0f, float v = 0.0f) {
        vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), c.r, c.g, c.b, c.a, u, v});
        return static_cast<int>(vertices.size() - 1);
    }
    static DrawVertex vertex(Vec2 p, Rgba8 c, float u = 0.0f, float v = 0.0f) {
        return {static_cast<float>(p.x), static_cast<float>(p.y), c.r, c.g, c.b, c.a, u, v};
    }
    // Room for `count` vertices at the end, to be filled in by the caller; valid until the next
    // addition.
    DrawVertex* add_vertices(std::size_t count);
    // Adds to the last command (an untextured, unclipped one when there is none yet).
    void add_triangle(int a, int b, int c);
    // Room for `count` indices (whole triangles) in the last command, filled in by the caller.
    int* add_indices(std::size_t count);

    static std::uint8_t to_byte(double channel) {
        return static_cast<std::uint8_t>((channel <= 0.0 ? 0.0 : channel >= 1.0 ? 1.0 : channel) * 255.0 + 0.5);
    }

private:
    bool clipped_ = false;
    Rect2 clip_;
};

}  // namespace combrite
