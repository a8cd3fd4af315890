// Walks a tree into a DrawList: layers in order (world under the camera at layer 0), then z
// (inherited: a child's z adds to its parent's), then tree order. Items a clip hides wholly are
// left out, with their subtrees when those lie within them; children an item can tell lie
// outside the clip (the rows of a scrolled list) are not even looked at. Items whose screen transform,
// tint and draw version are unchanged copy their drawing from the last list; the others draw
// straight into the new one, so a drawing is written once. When nothing at all changed the last
// list stands and draw() reports no change.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/DrawList.hpp"
#include "math/Color.hpp"
#include "math/Rect2.hpp"
#include "math/Transform2D.hpp"
#include "scene/NodeKinds.hpp"

namespace combrite {

class CanvasItem;
class Node;
class SceneTree;

class SceneDrawer {
public:
    // Rebuilds the list when needed; true when it differs from the last one.
    bool draw(SceneTree& tree);
    const DrawList& list() const { return list_; }
    // The next draw() rebuilds even if nothing seems changed (after the backend lost its textures).
    void invalidate() { force_ = true; }
    bool needs_redraw() const { return force_; }

private:
    struct Entry {
        CanvasItem* item;
        int layer;
        int z;
        bool clipped;
        Rect2 clip;
        // For a stale item, where in stale_ it is drawn from; -1 for one copied as it was. Not
        // part of the comparison with the last frame.
        int stale;
        bool operator==(const Entry& o) const {
            return item == o.item && layer == o.layer && z == o.z && clipped == o.clipped && clip == o.clip;
        }
    };
    struct Placement {
        Transform2D transform;
        Color modulate;
    };
    struct WalkState {
        Transform2D transform;
        Color modulate;
        int z = 0;
        int layer = 0;
        bool clipped = false;
        Rect2 clip;
    };
    // Places the node and walks its subtree (under a clip, only the children that may show).
    void _walk(Node& node, WalkState state);
    // Places one node from its parent's state; false when it hides its subtree.
    bool visit(const NodeKinds::Kind& kind, WalkState& state);
    // Narrows the state's clip to what the item clips its children to; true.
    static bool _place_clip(const CanvasItem* item, WalkState& state);
    void compose();
    void _draw_item(const Entry& e);
    void _copy_item(const Entry& e);
    void _flush_run();

    // Unchanged items waiting to be copied together from the last list.
    struct CopyRun {
        std::vector<CanvasItem*> items;
        bool clipped = false;
        Rect2 clip;
        std::uint32_t vertex_begin = 0, vertex_end = 0, index_begin = 0, index_end = 0;
    };
    CopyRun run_;

    NodeKinds* kinds_ = nullptr;  // of the tree being drawn

    DrawList list_;
    DrawList next_;  // the list being composed; the two swap
    std::uint64_t list_frame_ = 0;  // names list_ for the items' caches, unique across drawers
    std::vector<Entry> entries_;
    std::vector<Entry> last_entries_;
    std::vector<Placement> stale_;
    std::vector<std::size_t> order_;
    bool any_redrawn_ = false;
    bool force_ = true;
    unsigned font_generation_ = 0;
};

}  // namespace combrite
