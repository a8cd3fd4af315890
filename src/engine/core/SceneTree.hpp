// Owns the root node and releases freed nodes at the end of each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Node.hpp"
#include "core/NodeHandle.hpp"
#include "core/TreeOrderList.hpp"

namespace combrite {

class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *root_; }

    // The one way to reach a service (timers, tweens, input routing, the screen, the theme...):
    // the one provided, else one made on first use (T::make_default() for an interface, from
    // the tree when T takes it, else default-constructed) and owned by the tree; owned ones are
    // destroyed after the nodes.
    template <typename T>
    T& service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) {
            if constexpr (requires { T::make_default(); }) slot = T::make_default();
            else if constexpr (std::is_constructible_v<T, SceneTree&>) slot = std::make_shared<T>(*this);
            else slot = std::make_shared<T>();
        }
        return *std::static_pointer_cast<T>(slot);
    }
    // Hands the tree a service its owner keeps (the platform's, or one shared by the program's
    // trees); it must outlive the tree's nodes. Replaces any service of that type.
    template <typename T>
    void provide(T& service) {
        services_[std::type_index(typeid(T))] = std::shared_ptr<void>(std::shared_ptr<void>(), &service);
    }
    // The service when it exists already, else nullptr.
    template <typename T>
    T* find_service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The nodes that override on_process, and those that override on_input, in tree order (as
    // far as known yet: a node is left out once its base hook ran).
    const std::vector<TreeOrderList::Listed>& process_nodes() { return process_nodes_.nodes(*this); }
    const std::vector<TreeOrderList::Listed>& input_nodes() { return input_nodes_.nodes(*this); }

    // Called by Node::queue_free for nodes inside this tree.
    void queue_free(Node* node);
    // The last step of a frame: destroys every node queued for release.
    void release_freed();

private:
    friend class Node;
    void _node_entered(Node& node);
    void _node_left(Node& node);

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;  // outlives root_
    TreeOrderList process_nodes_{&Node::wants_process};
    TreeOrderList input_nodes_{&Node::wants_input};
    std::vector<std::uint32_t> free_slots_;
    std::uint32_t slot_count_ = 0;  // every slot given out so far is below it
    std::unique_ptr<Node> root_;
    std::vector<NodeHandle<Node>> free_queue_;
};

}  // namespace combrite
