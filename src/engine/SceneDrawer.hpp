// Walks a tree into a DrawList: layers in order (world under the camera at layer 0), then z
// (inherited: a child's z adds to its parent's), then tree order. Items whose screen transform,
// tint and draw version are unchanged reuse their cached drawing, and when nothing at all changed
// the last list stands and draw() reports no change.
#pragma once

#include <vector>

#include "DrawList.hpp"
#include "Rect2.hpp"

namespace combrite {

class SceneTree;
class CanvasItem;

class SceneDrawer {
public:
    // Rebuilds the list when needed; true when it differs from the last one.
    bool draw(SceneTree& tree);
    const DrawList& list() const { return list_; }
    // The next draw() rebuilds even if nothing seems changed (after the backend lost its textures).
    void invalidate() { force_ = true; }

private:
    struct Entry {
        CanvasItem* item;
        int layer;
        int z;
        bool clipped;
        Rect2 clip;
        bool operator==(const Entry&) const = default;
    };
    struct WalkState;
    void walk(class Node& node, WalkState& state);
    void compose();

    DrawList list_;
    std::vector<Entry> entries_;
    std::vector<Entry> last_entries_;
    bool any_redrawn_ = false;
    bool force_ = true;
    unsigned font_generation_ = 0;
};

}  // namespace combrite
