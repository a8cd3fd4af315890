// The mix-in of every node that draws. The scene drawer calls draw() in the item's local space
// only when its cached drawing is stale: when its screen transform, its tint or its draw version
// changed. Call queue_redraw() after changing anything else draw() reads.
//
// Items that are no Node2D (controls) tell the drawer through canvas_placement() where they and
// their children go, and may clip their children to a local rectangle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "draw/DrawList.hpp"
#include "math/Color.hpp"
#include "math/Rect2.hpp"
#include "math/Transform2D.hpp"

namespace combrite {

class Painter;

struct CanvasPlacement {
    Transform2D transform;  // local to parent
    Color modulate;         // multiplies down the tree
    int z_index = 0;        // added to the parent's
    bool visible = true;    // false hides the subtree
};

class CanvasItem {
public:
    virtual ~CanvasItem() = default;

    virtual void draw(Painter& painter) = 0;
    void queue_redraw() { ++draw_version_; }
    unsigned draw_version() const { return draw_version_; }

    // Ignored for Node2D items, which place themselves by their Node2D fields.
    virtual CanvasPlacement canvas_placement() const { return {}; }
    // When true, children are clipped to `local_rect` (mapped to the screen as a bounding box).
    virtual bool clips_children(Rect2& /*local_rect*/) const { return false; }
    // The local rectangle the item draws within, so that a clip that hides all of it spares the
    // drawing; false when it is not known (the item is then always drawn).
    virtual bool drawn_rect(Rect2& /*local_rect*/) const { return false; }
    // True when its children lie within drawn_rect too: a clip that hides the item hides them.
    virtual bool children_within() const { return false; }
    // Under a clip: the children that may show within `local_rect` run from `first` to before
    // `end`, in the order of the node's children, so a walk need not look at the others; false
    // when the item cannot tell.
    virtual bool children_in(const Rect2& /*local_rect*/, std::size_t& /*first*/, std::size_t& /*end*/) const {
        return false;
    }
    // True for the controls of the GUI layer, which it may then reach without a type test.
    virtual bool is_control() const { return false; }

private:
    friend class SceneDrawer;
    // Where the item's drawing stands in the drawer's last list, and what it was drawn from.
    struct Segment {
        TextureId texture;
        std::uint32_t first_index, index_count;
    };
    struct Cache {
        Transform2D transform;
        Color modulate;
        unsigned version = 0;
        unsigned font_generation = 0;
        std::uint64_t list_frame = 0;  // the drawer's list it lives in; 0: none
        std::uint32_t first_vertex = 0, vertex_count = 0;
        std::vector<Segment> segments;
    };
    Cache cache_;
    unsigned draw_version_ = 1;
};

}  // namespace combrite
