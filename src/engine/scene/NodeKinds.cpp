// Typing a tree's nodes once each.
#include "scene/NodeKinds.hpp"

#include "core/Node2D.hpp"
#include "scene/CanvasItem.hpp"
#include "scene/CanvasLayer.hpp"

namespace combrite {

const NodeKinds::Kind& NodeKinds::of(Node& node) {
    const std::uint32_t at = node.tree_slot();
    if (at >= slots_.size()) slots_.resize(at + 1);
    Slot& slot = slots_[at];
    if (slot.serial != node.serial()) {
        auto* layer = dynamic_cast<CanvasLayer*>(&node);
        slot.serial = node.serial();
        slot.kind = {layer ? nullptr : dynamic_cast<Node2D*>(&node), layer ? nullptr : dynamic_cast<CanvasItem*>(&node),
                     layer};
    }
    return slot.kind;
}

}  // namespace combrite
