// Owns the root node and releases freed nodes at the end of each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Node.hpp"
#include "core/NodeHandle.hpp"

namespace combrite {

class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *root_; }

    // A per-tree service (timers, tweens, input routing...), made on first use and owned by the
    // tree; it is destroyed after the nodes. T must be default-constructible.
    template <typename T>
    T& service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }
    // The service when it exists already, else nullptr.
    template <typename T>
    T* find_service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Changes whenever a node enters or leaves the tree, so per-frame walks can keep their node
    // lists until the structure changes.
    std::uint64_t structure_version() const { return structure_version_; }
    void note_structure_change() { ++structure_version_; }

    // Called by Node::queue_free for nodes inside this tree.
    void queue_free(Node* node);
    // The last step of a frame: destroys every node queued for release.
    void release_freed();

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;  // outlives root_
    std::unique_ptr<Node> root_;
    std::vector<NodeHandle<Node>> free_queue_;
    std::uint64_t structure_version_ = 0;
};

}  // namespace combrite
