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

// Most nodes are not rotated: skip the sine and cosine for them.
Transform2D local_transform(const Node2D& n) {
    if (n.rotation == 0.0) return {{n.scale.x, 0.0}, {0.0, n.scale.y}, n.position};
    return n.local_transform();
}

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

void SceneDrawer::flatten(Node& node, int parent) {
    const int index = static_cast<int>(flat_.size());
    auto* layer = dynamic_cast<CanvasLayer*>(&node);
    auto* node_2d = layer ? nullptr : dynamic_cast<Node2D*>(&node);
    flat_.push_back({&node, node_2d, layer ? nullptr : dynamic_cast<CanvasItem*>(&node), layer, parent, 0});
    for (const auto& child : node.children()) flatten(*child, index);
    flat_[index].subtree_end = static_cast<int>(flat_.size());
}

bool SceneDrawer::draw(SceneTree& tree) {
    if (flat_tree_ != &tree || flat_version_ != tree.structure_version()) {
        flat_.clear();
        flatten(tree.root(), -1);
        flat_tree_ = &tree;
        flat_version_ = tree.structure_version();
    }
    entries_.clear();
    any_redrawn_ = false;
    FontBackend* fonts = FontBackend::current();
    if (fonts) fonts->begin_frame();
    font_generation_ = fonts ? fonts->generation() : 0;

    states_.resize(flat_.size());
    WalkState world;
    world.transform = tree.service<Viewport>().world_to_screen();
    for (std::size_t i = 0; i < flat_.size();) {
        const FlatNode& f = flat_[i];
        WalkState& state = states_[i];
        state = f.parent < 0 ? world : states_[static_cast<std::size_t>(f.parent)];
        if (!visit(f, state)) {
            i = static_cast<std::size_t>(f.subtree_end);  // hidden: skip the whole subtree
            continue;
        }
        ++i;
    }
    if (!force_ && !any_redrawn_ && entries_ == last_entries_) return false;
    force_ = false;
    compose();
    std::swap(entries_, last_entries_);
    return true;
}

bool SceneDrawer::visit(const FlatNode& f, WalkState& state) {
    CanvasItem* item = f.item;
    if (f.layer) {
        if (!f.layer->visible) return false;
        state = WalkState{};
        state.layer = f.layer->layer;
    } else if (f.node_2d) {
        const Node2D& n = *f.node_2d;
        if (!n.visible) return false;
        state.transform = state.transform * local_transform(n);
        state.modulate = state.modulate * n.modulate;
        state.z += n.z_index;
    } else if (item) {
        const CanvasPlacement place = item->canvas_placement();
        if (!place.visible) return false;
        state.transform = state.transform * place.transform;
        state.modulate = state.modulate * place.modulate;
        state.z += place.z_index;
    }
    if (!item) return true;
    auto& cache = item->cache_;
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
    if (!cache.list.empty()) entries_.push_back({item, state.layer, state.z, state.clipped, state.clip});
    Rect2 local_clip;
    if (item->clips_children(local_clip)) {
        const Rect2 r = screen_bounds(state.transform, local_clip);
        state.clip = state.clipped ? state.clip.intersection(r) : r;
        state.clipped = true;
    }
    return true;
}

void SceneDrawer::compose() {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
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
