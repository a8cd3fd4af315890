// What each node of a tree is to the walks that run every frame or every event (drawing, the
// controls' hit test): a screen layer, a Node2D, a drawable item. Typed once per node and kept by
// its tree slot, so those walks make no type test.
#pragma once

#include <cstdint>
#include <vector>

namespace combrite {

class CanvasItem;
class CanvasLayer;
class Node;
class Node2D;

class NodeKinds {
public:
    struct Kind {
        Node2D* node_2d;   // when no layer
        CanvasItem* item;  // when no layer
        CanvasLayer* layer;
    };

    // For a node in the tree that owns this service.
    const Kind& of(const Node& node);
    // Typed afresh, for a node outside any tree.
    static Kind type(const Node& node);

private:
    struct Slot {
        std::uint64_t serial = 0;  // of the node typed here; a slot passes to other nodes in turn
        Kind kind{};
    };
    std::vector<Slot> slots_;
};

}  // namespace combrite
