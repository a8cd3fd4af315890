// The tree in pre-order, each node typed once (layer, Node2D, drawable item), for the walks
// that run every frame or every event: drawing and the controls' hit test. Kept between calls
// and brought up to date by the nodes' stamps: a subtree that did not change is copied from the
// last index as it stands, so a change costs a copy, not a walk with a type test per node.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace combrite {

class CanvasItem;
class CanvasLayer;
class Node;
class Node2D;
class SceneTree;

class SceneIndex {
public:
    struct Entry {
        Node* node;
        Node2D* node_2d;       // when no layer
        CanvasItem* item;      // when no layer
        CanvasLayer* layer;
        int parent;            // index, -1 for the root
        int subtree_end;       // index after the last descendant
        std::uint64_t subtree_stamp;
    };

    // The entries of the tree's nodes, up to date.
    const std::vector<Entry>& entries(SceneTree& tree);
    // The index of a node in entries(), or -1.
    int find(const Node& node) const;

private:
    void _copy(Node& node, int old_index, int parent);

    std::vector<Entry> entries_;
    std::vector<Entry> old_;
    std::uint64_t version_ = ~std::uint64_t{0};
    const SceneTree* tree_ = nullptr;
};

}  // namespace combrite
