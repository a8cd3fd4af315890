// Typing a tree's nodes once each.
#include "scene/NodeKinds.hpp"

#include "core/Node2D.hpp"
#include "scene/CanvasItem.hpp"
#include "scene/CanvasLayer.hpp"

namespace combrite {

const NodeKinds::Kind& NodeKinds::of(const Node& node) {
    const std::uint32_t at = node.tree_slot();
    if (at >= slots_.size()) slots_.resize(at + 1);
    Slot& slot = slots_[at];
    if (slot.serial != node.serial()) slot = {node.serial(), type(node)};
    return slot.kind;
}

NodeKinds::Kind NodeKinds::type(const Node& node) {
    // The walks that draw write the items' caches: a tree's nodes are never const objects.
    Node& typed = const_cast<Node&>(node);
    auto* layer = dynamic_cast<CanvasLayer*>(&typed);
    if (layer) return {nullptr, nullptr, layer};
    return {dynamic_cast<Node2D*>(&typed), dynamic_cast<CanvasItem*>(&typed), nullptr};
}

}  // namespace combrite
