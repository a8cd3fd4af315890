// Building and joining drawing lists.
#include "DrawList.hpp"

#include <algorithm>
#include <cmath>

namespace combrite {

void DrawList::clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
}

void DrawList::set_state(TextureId texture, bool clipped, const Rect2& clip) {
    if (!commands.empty()) {
        const auto& last = commands.back();
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) return;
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

void DrawList::append(const DrawList& other, bool clipped, const Rect2& clip) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& cmd : other.commands) {
        if (cmd.index_count == 0) continue;
        set_state(cmd.texture, clipped || cmd.clipped, clipped && cmd.clipped ? clip.intersection(cmd.clip)
                                                                              : (clipped ? clip : cmd.clip));
        const auto first = other.indices.begin() + cmd.first_index;
        for (auto it = first; it != first + cmd.index_count; ++it) indices.push_back(*it + base);
        commands.back().index_count += cmd.index_count;
    }
}

}  // namespace combrite
