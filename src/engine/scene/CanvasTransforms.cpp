// Screen placement of a node, walking up its ancestors.
#include "scene/CanvasTransforms.hpp"

#include "core/Node2D.hpp"
#include "core/SceneTree.hpp"
#include "scene/CanvasItem.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

Transform2D CanvasTransforms::screen_transform(const Node& node) {
    Transform2D t;
    for (const Node* n = &node; n; n = n->parent()) {
        if (dynamic_cast<const CanvasLayer*>(n)) return t;
        if (auto* n2d = dynamic_cast<const Node2D*>(n)) {
            t = n2d->local_transform() * t;
        } else if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
            t = item->canvas_placement().transform * t;
        }
        if (!n->parent() && n->tree()) return n->tree()->service<Viewport>().world_to_screen() * t;
    }
    return t;
}

bool CanvasTransforms::visible_in_tree(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
            if (!layer->visible) return false;
        } else if (auto* n2d = dynamic_cast<const Node2D*>(n)) {
            if (!n2d->visible) return false;
        } else if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
            if (!item->canvas_placement().visible) return false;
        }
    }
    return true;
}

int CanvasTransforms::layer_of(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) return layer->layer;
    }
    return 0;
}

int CanvasTransforms::z_of(const Node& node) {
    int z = 0;
    for (const Node* n = &node; n; n = n->parent()) {
        if (dynamic_cast<const CanvasLayer*>(n)) break;
        if (auto* n2d = dynamic_cast<const Node2D*>(n)) {
            z += n2d->z_index;
        } else if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
            z += item->canvas_placement().z_index;
        }
    }
    return z;
}

}  // namespace combrite
