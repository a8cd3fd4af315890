// Screen placement of a node, walking up its ancestors.
#include "scene/CanvasTransforms.hpp"

#include "core/Node2D.hpp"
#include "core/SceneTree.hpp"
#include "scene/CanvasItem.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/NodeKinds.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

namespace {

// `kinds` null: the node is in no tree, and nothing places it on the screen but its ancestors.
CanvasTransforms::Place place_by(const Node& node, NodeKinds* kinds, const Transform2D& world_to_screen) {
    CanvasTransforms::Place place;
    bool below_layer = true;  // the transform and z gather up to the nearest layer
    for (const Node* n = &node; n; n = n->parent()) {
        const NodeKinds::Kind kind = kinds ? kinds->of(*n) : NodeKinds::type(*n);
        if (kind.layer) {
            if (below_layer) place.layer = kind.layer->layer;
            below_layer = false;
            place.visible = place.visible && kind.layer->visible;
        } else if (kind.node_2d) {
            if (below_layer) {
                place.transform = kind.node_2d->local_transform() * place.transform;
                place.z += kind.node_2d->z_index;
            }
            place.visible = place.visible && kind.node_2d->visible;
        } else if (kind.item) {
            const CanvasPlacement at = kind.item->canvas_placement();
            if (below_layer) {
                place.transform = at.transform * place.transform;
                place.z += at.z_index;
            }
            place.visible = place.visible && at.visible;
        }
        if (!n->parent() && kinds && below_layer) place.transform = world_to_screen * place.transform;
    }
    return place;
}

}  // namespace

CanvasTransforms::Place CanvasTransforms::place_of(const Node& node) {
    SceneTree* tree = node.tree();
    if (!tree) return place_by(node, nullptr, {});
    return place_by(node, &tree->service<NodeKinds>(), tree->service<Viewport>().world_to_screen());
}

CanvasTransforms::Place CanvasTransforms::place_of(const Node& node, NodeKinds& kinds, const Transform2D& world_to_screen) {
    return place_by(node, &kinds, world_to_screen);
}

}  // namespace combrite
