// The end-of-frame release of nodes.
#include "core/SceneTree.hpp"

#include <unordered_set>

namespace combrite {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) { root_->set_tree(this); }

SceneTree::~SceneTree() {
    root_->set_tree(nullptr);
    root_.reset();
}

void SceneTree::_node_entered(Node& node) {
    if (free_slots_.empty()) {
        node.tree_slot_ = slot_count_++;
    } else {
        node.tree_slot_ = free_slots_.back();
        free_slots_.pop_back();
    }
    process_nodes_.entered(node);
    input_nodes_.entered(node);
}

void SceneTree::_node_left(Node& node) { free_slots_.push_back(node.tree_slot_); }

void SceneTree::queue_free(Node* node) { free_queue_.push_back(node->handle()); }

void SceneTree::release_freed() {
    // Freeing may queue more nodes (destructors of children do not, but handlers might).
    while (!free_queue_.empty()) {
        auto batch = std::move(free_queue_);
        free_queue_.clear();
        // One pass per parent: freeing many children of one board stays linear.
        std::unordered_set<Node*> seen;
        std::vector<NodeHandle<Node>> parents;
        for (auto& h : batch) {
            Node* node = h.get();
            if (node && node->parent() && seen.insert(node->parent()).second) parents.push_back(node->parent()->handle());
        }
        for (auto& p : parents) {
            if (Node* parent = p.get()) parent->release_queued_children();
        }
    }
}

}  // namespace combrite
