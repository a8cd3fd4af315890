// Keeping the pre-order index of a tree up to date.
#include "scene/SceneIndex.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/Node2D.hpp"
#include "core/SceneTree.hpp"
#include "scene/CanvasItem.hpp"
#include "scene/CanvasLayer.hpp"

namespace combrite {

const std::vector<SceneIndex::Entry>& SceneIndex::entries(SceneTree& tree) {
    if (tree_ == &tree && version_ == tree.structure_version()) return entries_;
    std::swap(old_, entries_);
    if (tree_ != &tree) old_.clear();
    entries_.clear();
    entries_.reserve(old_.size());
    _copy(tree.root(), old_.empty() || old_.front().node != &tree.root() ? -1 : 0, -1);
    tree_ = &tree;
    version_ = tree.structure_version();
    return entries_;
}

int SceneIndex::find(const Node& node) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].node == &node) return static_cast<int>(i);
    }
    return -1;
}

// `old_index` is where the node stood in the last index, -1 when it is new there.
void SceneIndex::_copy(Node& node, int old_index, int parent) {
    const int index = static_cast<int>(entries_.size());
    if (old_index >= 0 && old_[static_cast<std::size_t>(old_index)].subtree_stamp == node.subtree_stamp()) {
        // Unchanged below: the old run of entries, renumbered.
        const int shift = index - old_index;
        const auto from = old_.begin() + old_index;
        entries_.insert(entries_.end(), from, old_.begin() + from->subtree_end);
        for (auto e = entries_.begin() + index; e != entries_.end(); ++e) {
            e->parent += shift;
            e->subtree_end += shift;
        }
        entries_[static_cast<std::size_t>(index)].parent = parent;
        return;
    }
    // Typed afresh: a node at an old node's address may be another node (only a stamp tells).
    auto* layer = dynamic_cast<CanvasLayer*>(&node);
    auto* node_2d = layer ? nullptr : dynamic_cast<Node2D*>(&node);
    entries_.push_back({&node, node_2d, layer ? nullptr : dynamic_cast<CanvasItem*>(&node), layer, parent, 0,
                        node.subtree_stamp()});

    // Where each child stood, when this node stood in the last index.
    std::unordered_map<const Node*, int> old_children;
    if (old_index >= 0) {
        const Entry& was = old_[static_cast<std::size_t>(old_index)];
        for (int c = old_index + 1; c < was.subtree_end; c = old_[static_cast<std::size_t>(c)].subtree_end) {
            old_children[old_[static_cast<std::size_t>(c)].node] = c;
        }
    }
    for (const auto& child : node.children()) {
        const auto it = old_children.find(child.get());
        _copy(*child, it == old_children.end() ? -1 : it->second, index);
    }
    entries_[static_cast<std::size_t>(index)].subtree_end = static_cast<int>(entries_.size());
}

}  // namespace combrite
