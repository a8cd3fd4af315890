// The walk from scene tree to drawing list, with per-item caches.
#include "SceneDrawer.hpp"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "CanvasItem.hpp"
#include "CanvasLayer.hpp"
#include "FontBackend.hpp"
#include "Node2D.hpp"
#include "Painter.hpp"
#include "SceneTree.hpp"
#include "Viewport.hpp"

namespace combrite {

namespace {
bool same(const Transform2D& a, const Transform2D& b) {
    return a.x_axis == b.x_axis && a.y_axis == b.y_axis && a.origin == b.origin;
}

// All four corners are mapped because a rotation or mirror can make any of them the outermost. The
// result is an upright box, so a turned clip covers more than the turned rectangle: a 10 by 10
// square at the origin turned by 45 degrees gives a box about 14.1 on a side.
Rect2 screen_bounds(const Transform2D& t, const Rect2& r) {
    const Vec2 corners[4] = {t.apply(r.position), t.apply({r.end().x, r.position.y}), t.apply(r.end()),
                             t.apply({r.position.x, r.end().y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}
}  // namespace

// What a node takes over from its ancestors. Each walk() call changes its own copy, so a node's
// settings reach its children but not its siblings.
struct SceneDrawer::WalkState {
    Transform2D transform;
    Color modulate;
    int z = 0;
    int layer = 0;
    bool clipped = false;
    Rect2 clip;
};

bool SceneDrawer::draw(SceneTree& tree) {
    entries_.clear();
    any_redrawn_ = false;
    FontBackend* fonts = FontBackend::current();
    if (fonts) fonts->begin_frame();
    // Read once before the walk: if drawing text raises the generation midway, the caches filled
    // in this walk hold the old number and are rebuilt by the next draw().
    font_generation_ = fonts ? fonts->generation() : 0;
    WalkState state;
    state.transform = tree.service<Viewport>().world_to_screen();
    walk(tree.root(), state);
    // Both tests are needed: the entries show items added, removed, reordered, restacked or
    // clipped differently, while any_redrawn_ shows an item whose own drawing changed under an
    // equal entry.
    if (!force_ && !any_redrawn_ && entries_ == last_entries_) return false;
    force_ = false;
    compose();
    std::swap(entries_, last_entries_);
    return true;
}

void SceneDrawer::walk(Node& node, WalkState& parent) {
    WalkState state = parent;
    CanvasItem* item = nullptr;
    if (auto* layer = dynamic_cast<CanvasLayer*>(&node)) {
        if (!layer->visible) return;
        // A layer starts from a fresh state, so the camera transform, tint, z and clip of its
        // ancestors do not reach its children.
        state = WalkState{};
        state.layer = layer->layer;
    } else if (auto* n2d = dynamic_cast<Node2D*>(&node)) {
        if (!n2d->visible) return;
        state.transform = state.transform * n2d->local_transform();
        state.modulate = state.modulate * n2d->modulate;
        state.z += n2d->z_index;
        item = dynamic_cast<CanvasItem*>(&node);
    } else if ((item = dynamic_cast<CanvasItem*>(&node))) {
        const CanvasPlacement place = item->canvas_placement();
        if (!place.visible) return;
        state.transform = state.transform * place.transform;
        state.modulate = state.modulate * place.modulate;
        state.z += place.z_index;
    }
    if (item) {
        auto& cache = item->cache_;
        // Z and clip are left out of the test because compose() applies them: changing only those
        // reuses the cached drawing.
        if (!cache.valid || cache.version != item->draw_version() || cache.font_generation != font_generation_ ||
            !(cache.modulate == state.modulate) || !same(cache.transform, state.transform)) {
            cache.list.clear();
            Painter painter(cache.list, state.transform, state.modulate);
            item->draw(painter);
            cache.valid = true;
            cache.version = item->draw_version();
            cache.font_generation = font_generation_;
            cache.modulate = state.modulate;
            cache.transform = state.transform;
            any_redrawn_ = true;
        }
        // Recorded before the item's own clip is worked out, so that clip limits its children and
        // not the item itself.
        entries_.push_back({item, state.layer, state.z, state.clipped, state.clip});
        Rect2 local_clip;
        if (item->clips_children(local_clip)) {
            const Rect2 r = screen_bounds(state.transform, local_clip);
            // Nested clips can only shrink the visible area.
            state.clip = state.clipped ? state.clip.intersection(r) : r;
            state.clipped = true;
        }
    }
    for (std::size_t i = 0; i < node.children().size(); ++i) walk(*node.children()[i], state);
}

void SceneDrawer::compose() {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable: entries equal in layer and z keep the walk's order, parents before
    // their children. Z values 0, 2, 0 in one layer draw as first, third, second.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const Entry &ea = entries_[a], &eb = entries_[b];
        return ea.layer != eb.layer ? ea.layer < eb.layer : ea.z < eb.z;
    });
    list_.clear();
    for (std::size_t i : order) {
        const Entry& e = entries_[i];
        list_.append(e.item->cache_.list, e.clipped, e.clip);
    }
}

}  // namespace combrite
