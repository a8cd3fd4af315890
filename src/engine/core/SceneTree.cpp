// The end-of-frame release of nodes.
#include "SceneTree.hpp"

namespace combrite {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) { root_->set_tree(this); }

SceneTree::~SceneTree() {
    root_->set_tree(nullptr);
    root_.reset();
}

void SceneTree::queue_free(Node* node) { free_queue_.push_back(node->handle()); }

void SceneTree::release_freed() {
    // Freeing may queue more nodes (destructors of children do not, but handlers might).
    while (!free_queue_.empty()) {
        auto batch = std::move(free_queue_);
        free_queue_.clear();
        for (auto& h : batch) {
            Node* node = h.get();
            if (!node || !node->parent()) continue;
            node->parent()->remove_child(node);  // the returned owner destroys it here
        }
    }
}

}  // namespace combrite
