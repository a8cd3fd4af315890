// The nodes of one tree that take a hook (on_process, on_input), in tree order. Kept up to date as
// nodes enter and leave: entering nodes wait until the next read and are then merged in by their
// place, so adding a node costs its own share, never a walk of the tree.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Node.hpp"

namespace combrite {

class SceneTree;

class TreeOrderList {
public:
    // True while a node still takes the hook (false once its base hook ran).
    using Wants = bool (Node::*)() const;
    explicit TreeOrderList(Wants wants) : wants_(wants) {}

    struct Listed {
        NodeHandle<Node> node;
        std::uint32_t entry;  // the node's tree_entries() when it entered
    };

    // The node entered the tree; called parents before children.
    void entered(Node& node);
    // The nodes in `tree` that take the hook, in tree order. Hooks run from the list may free or
    // move nodes: test each with current() before calling it.
    const std::vector<Listed>& nodes(const SceneTree& tree);
    // Still alive, in `tree`, in the stay it was listed for.
    static Node* current(const Listed& listed, const SceneTree& tree);
    // True when `a` comes before `b` in tree order (a parent before its children, siblings in
    // their order); false for nodes of different trees.
    static bool in_order(const Node& a, const Node& b);

private:
    void _merge_entered(const SceneTree& tree);

    Wants wants_;
    std::vector<Listed> listed_;   // in tree order
    std::vector<Listed> entered_;  // since the last read
    std::size_t tidy_at_ = 64;     // a list nobody reads is cleared of ended stays at this size
};

}  // namespace combrite
