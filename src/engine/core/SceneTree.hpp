// Owns the root node and releases freed nodes at the end of each frame.
#pragma once

#include <memory>
#include <vector>

#include "Node.hpp"
#include "NodeHandle.hpp"

namespace combrite {

class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *root_; }

    // Called by Node::queue_free for nodes inside this tree.
    void queue_free(Node* node);
    // The last step of a frame: destroys every node queued for release.
    void release_freed();

private:
    std::unique_ptr<Node> root_;
    std::vector<NodeHandle<Node>> free_queue_;
};

}  // namespace combrite
