// The walk from scene tree to drawing list, with per-item caches.
#include "scene/SceneDrawer.hpp"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/Node2D.hpp"
#include "core/SceneTree.hpp"
#include "draw/FontBackend.hpp"
#include "draw/Painter.hpp"
#include "scene/CanvasItem.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

namespace {
// Turns a tree into a drawing list in two passes. The walk carries transform, tint, z, layer and
// clip from parent to child and records an entry for each item that may show, either stale or fit
// for reuse. If something changed, composing sorts the entries and fills next_, drawing the stale
// items and copying the others out of list_, then swaps the two lists. The caches kept on the
// items hold offsets into list_, so a cache with segments is good only while its list_frame names
// that list.
bool same(const Transform2D& a, const Transform2D& b) {
    return a.x_axis == b.x_axis && a.y_axis == b.y_axis && a.origin == b.origin;
}
}  // namespace

bool SceneDrawer::draw(SceneTree& tree) {
    entries_.clear();
    stale_.clear();
    any_redrawn_ = false;
    FontBackend* fonts = FontBackend::current();
    if (fonts) fonts->begin_frame();
    // Read once before the walk, so that items are compared with, and after drawing stamped with,
    // the same generation.
    font_generation_ = fonts ? fonts->generation() : 0;

    kinds_ = &tree.service<NodeKinds>();
    WalkState world;
    world.transform = tree.service<Viewport>().world_to_screen();
    _walk(tree.root(), world);
    // Entry comparison leaves out staleness, so any_redrawn_ has to be asked too. Returning here
    // leaves last_entries_, list_ and the caches as they were, still matching one another.
    if (!force_ && !any_redrawn_ && entries_ == last_entries_) return false;
    force_ = false;
    compose();
    std::swap(entries_, last_entries_);
    return true;
}

// The state comes by value: visit() changes this copy, and each child starts from the same result
// whatever its siblings did.
void SceneDrawer::_walk(Node& node, WalkState state) {
    const NodeKinds::Kind& kind = kinds_->of(node);
    if (!visit(kind, state)) return;
    const auto& children = node.children();
    std::size_t first = 0, end = children.size();
    if (state.clipped && kind.item && !children.empty()) {
        // The clip is in screen space, so the inverse transform takes it into the item's space.
        // first and end already span all the children, for children_in to narrow.
        kind.item->children_in(state.transform.inverse().bounds_of(state.clip), first, end);
    }
    for (std::size_t i = first; i < end; ++i) _walk(*children[i], state);
}

bool SceneDrawer::visit(const NodeKinds::Kind& kind, WalkState& state) {
    CanvasItem* item = kind.item;
    if (kind.layer) {
        if (!kind.layer->visible) return false;
        // A layer starts from a fresh state, so the camera, tint, z and clip above it do not reach
        // its subtree.
        state = WalkState{};
        state.layer = kind.layer->layer;
    } else if (kind.node_2d) {
        const Node2D& n = *kind.node_2d;
        if (!n.visible) return false;
        state.transform = state.transform * n.local_transform();
        state.modulate = state.modulate * n.modulate;
        // Offsets add up on the way down: a node with 3 under a parent at 2 is drawn at z 5.
        state.z += n.z_index;
    } else if (item) {
        const CanvasPlacement place = item->canvas_placement();
        if (!place.visible) return false;
        state.transform = state.transform * place.transform;
        state.modulate = state.modulate * place.modulate;
        state.z += place.z_index;
    }
    if (!item) return true;
    // Wholly outside the clip: nothing of it shows, and of its subtree too when that lies within.
    Rect2 local;
    // A culled item gets no entry, so its list_frame falls behind and it is drawn anew when it
    // shows again. If its children may reach outside it, the walk goes on, with its clip still
    // applied to them.
    if (state.clipped && item->drawn_rect(local) && !state.transform.bounds_of(local).intersects(state.clip)) {
        return item->children_within() ? false : _place_clip(item, state);
    }
    const auto& cache = item->cache_;
    // A drawing kept in an older list (the item was hidden since) is gone; an empty one is not.
    const bool kept = cache.list_frame != 0 && (cache.list_frame == list_frame_ || cache.segments.empty());
    const bool stale = !kept || cache.version != item->draw_version() || cache.font_generation != font_generation_ ||
                       !(cache.modulate == state.modulate) || !same(cache.transform, state.transform);
    // An item known to draw nothing is left out, so the comparison with the last frame ignores it.
    if (stale) {
        // The index is taken before the placement is pushed on the next line, so the two must stay
        // in this order.
        entries_.push_back({item, state.layer, state.z, state.clipped, state.clip, static_cast<int>(stale_.size())});
        stale_.push_back({state.transform, state.modulate});
        any_redrawn_ = true;
    } else if (!cache.segments.empty()) {
        entries_.push_back({item, state.layer, state.z, state.clipped, state.clip, -1});
    }
    // Narrowed only after the item's own entry was recorded: an item's clip bears on its children,
    // not on itself.
    return _place_clip(item, state);
}

bool SceneDrawer::_place_clip(const CanvasItem* item, WalkState& state) {
    Rect2 local_clip;
    if (item->clips_children(local_clip)) {
        // A rotated clip becomes the upright box around it. Nested clips can only shrink: x from 0
        // to 100 met by 50 to 200 leaves 50 to 100.
        const Rect2 r = state.transform.bounds_of(local_clip);
        state.clip = state.clipped ? state.clip.intersection(r) : r;
        state.clipped = true;
    }
    return true;
}

void SceneDrawer::compose() {
    order_.resize(entries_.size());
    std::iota(order_.begin(), order_.end(), 0);
    // Entries arrive in tree order, and the stable sort keeps that order among equals. Layer and z
    // pairs (0, 5), (0, 0), (1, -3) come out as the second, the first, the third.
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        const Entry &ea = entries_[a], &eb = entries_[b];
        return ea.layer != eb.layer ? ea.layer < eb.layer : ea.z < eb.z;
    });
    static std::uint64_t frames = 0;  // every drawer's lists, numbered apart
    // The first number is 1, which leaves 0 free to mean never drawn in visit().
    const std::uint64_t frame = ++frames;
    next_.clear();
    next_.vertices.reserve(list_.vertices.size());
    next_.indices.reserve(list_.indices.size());
    run_ = {};
    for (std::size_t i : order_) {
        const Entry& e = entries_[i];
        auto& cache = e.item->cache_;
        if (e.stale < 0) {
            _copy_item(e);
        } else {
            // Waiting copies come earlier in the order, so they must be in next_ before this item
            // adds to it.
            _flush_run();
            _draw_item(e);
        }
        cache.list_frame = frame;
    }
    _flush_run();
    // Swapped only after the last flush, which still reads from list_. From here the offsets in
    // the caches refer to the new list_.
    std::swap(list_, next_);
    list_frame_ = frame;
    // Kept as the next frame will see them: items that drew nothing stay out.
    std::erase_if(entries_, [](const Entry& e) { return e.item->cache_.segments.empty(); });
}

void SceneDrawer::_draw_item(const Entry& e) {
    auto& cache = e.item->cache_;
    const Placement& at = stale_[static_cast<std::size_t>(e.stale)];
    next_.set_clip(e.clipped, e.clip);
    const auto first_vertex = static_cast<std::uint32_t>(next_.vertices.size());
    const auto first_index = static_cast<std::uint32_t>(next_.indices.size());
    Painter painter(next_, at.transform, at.modulate);
    e.item->draw(painter);
    // Read after draw(), so a version change made while drawing does not make the item stale
    // again.
    cache.version = e.item->draw_version();
    cache.font_generation = font_generation_;
    cache.modulate = at.modulate;
    cache.transform = at.transform;
    cache.first_vertex = first_vertex;
    cache.vertex_count = static_cast<std::uint32_t>(next_.vertices.size()) - first_vertex;
    // Where the drawing stands, command by command, for the next frame to copy.
    cache.segments.clear();
    // The item's first triangles may have joined a command begun by an earlier item, so the search
    // goes back from the end to the first command reaching past first_index.
    auto c = next_.commands.end();
    while (c != next_.commands.begin() && (c - 1)->first_index + (c - 1)->index_count > first_index) --c;
    for (; c != next_.commands.end(); ++c) {
        // Cuts off the part belonging to earlier items: a command of 60 indices from 90, with the
        // item starting at 120, gives a segment of 30 from 120.
        const std::uint32_t from = std::max(c->first_index, first_index);
        const std::uint32_t end = c->first_index + c->index_count;
        if (end > from) cache.segments.push_back({c->texture, from, end - from});
    }
}

// Unchanged items that lay one after another in the last list, under one clip, are copied
// together: one run of vertices and triangles, renumbered once.
void SceneDrawer::_copy_item(const Entry& e) {
    auto& cache = e.item->cache_;
    // There is a front segment because visit() records an item for copying only when its segments
    // are not empty.
    const std::uint32_t first_index = cache.segments.front().first_index;
    const auto& last = cache.segments.back();
    // Both vertices and indices must start exactly where the run ends. An item that was redrawn,
    // hidden or moved in the order leaves a gap, and copying across it would bring its old drawing
    // back.
    const bool continues = !run_.items.empty() && run_.clipped == e.clipped && (!e.clipped || run_.clip == e.clip) &&
                           cache.first_vertex == run_.vertex_end && first_index == run_.index_end;
    if (!continues) {
        _flush_run();
        run_.clipped = e.clipped;
        run_.clip = e.clip;
        run_.vertex_begin = cache.first_vertex;
        run_.index_begin = first_index;
    }
    run_.items.push_back(e.item);
    run_.vertex_end = cache.first_vertex + cache.vertex_count;
    run_.index_end = last.first_index + last.index_count;
}

void SceneDrawer::_flush_run() {
    if (run_.items.empty()) return;
    next_.set_clip(run_.clipped, run_.clip);
    const auto vertex_base = static_cast<std::uint32_t>(next_.vertices.size());
    const auto index_base = static_cast<std::uint32_t>(next_.indices.size());
    const auto v = list_.vertices.begin() + run_.vertex_begin;
    next_.vertices.insert(next_.vertices.end(), v, v + (run_.vertex_end - run_.vertex_begin));
    // Indices are absolute vertex numbers, so they move with the vertices. A run from vertex 100
    // placed at 60 has a shift of -40, and index 105 becomes 65.
    const int shift = static_cast<int>(vertex_base) - static_cast<int>(run_.vertex_begin);
    // The last list's commands over the run, each with its texture.
    auto c = std::upper_bound(list_.commands.begin(), list_.commands.end(), run_.index_begin,
                              [](std::uint32_t at, const DrawCommand& cmd) { return at < cmd.first_index; });
    // The search finds the first command starting after the run's beginning; the one before it may
    // hold that beginning.
    if (c != list_.commands.begin()) --c;
    for (; c != list_.commands.end() && c->first_index < run_.index_end; ++c) {
        // Commands may stretch over neighbours of the run, so each is trimmed to the run at both
        // ends.
        const std::uint32_t from = std::max(c->first_index, run_.index_begin);
        const std::uint32_t end = std::min(c->first_index + c->index_count, run_.index_end);
        if (end <= from) continue;
        next_.set_state(c->texture);
        int* out = next_.add_indices(end - from);
        const int* in = list_.indices.data() + from;
        for (std::uint32_t k = 0; k < end - from; ++k) out[k] = in[k] + shift;
    }
    // One shift serves all segments because the run's indices were copied without gaps. It is
    // signed, as the run may move towards the front.
    const auto index_shift = static_cast<std::int64_t>(index_base) - run_.index_begin;
    // The caches are renumbered only now: until the copy is made, their offsets must still point
    // into list_.
    for (CanvasItem* item : run_.items) {
        auto& cache = item->cache_;
        cache.first_vertex = static_cast<std::uint32_t>(cache.first_vertex + shift);
        for (auto& segment : cache.segments) {
            segment.first_index = static_cast<std::uint32_t>(segment.first_index + index_shift);
        }
    }
    run_.items.clear();
}

}  // namespace combrite
