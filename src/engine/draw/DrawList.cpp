// Building and joining drawing lists.
#include "draw/DrawList.hpp"

#include <algorithm>
#include <cmath>

namespace combrite {

// Commands own consecutive ranges of one index array: set_state opens a range at the present end,
// and triangles added later lengthen the last one. Clearing also resets the clip, so it does not
// carry over into the next list.
void DrawList::clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    set_clip(false);
}

void DrawList::set_state(TextureId texture, bool clipped, const Rect2& clip) {
    if (!commands.empty()) {
        const auto& last = commands.back();
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) return;
        // A command that received no indices would draw nothing, so the new one takes its place.
        if (last.index_count == 0) {
            commands.pop_back();
        }
    }
    commands.push_back({texture, clipped, clip, static_cast<std::uint32_t>(indices.size()), 0});
}

void DrawList::add_triangle(int a, int b, int c) {
    if (commands.empty()) set_state(NO_TEXTURE);
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    commands.back().index_count += 3;
}

DrawVertex* DrawList::add_vertices(std::size_t count) {
    const std::size_t first = vertices.size();
    vertices.resize(first + count);
    // The pointer is taken after the resize, which may have moved the storage.
    return vertices.data() + first;
}

int* DrawList::add_indices(std::size_t count) {
    if (commands.empty()) set_state(NO_TEXTURE);
    const std::size_t first = indices.size();
    indices.resize(first + count);
    commands.back().index_count += static_cast<std::uint32_t>(count);
    return indices.data() + first;
}

}  // namespace combrite
