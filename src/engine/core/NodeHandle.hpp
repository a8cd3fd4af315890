// A weak reference to a node: empty once the node is destroyed.
// Tweens, timers and deferred calls hold these, so a freed target makes them harmless.
#pragma once

#include <memory>

namespace combrite {

class Node;

template <typename T = Node>
class NodeHandle {
public:
    NodeHandle() = default;
    NodeHandle(std::weak_ptr<Node*> life, T* node) : life_(std::move(life)), node_(node) {}

    T* get() const { return life_.expired() ? nullptr : node_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    std::weak_ptr<Node*> life_;
    T* node_ = nullptr;
};

}  // namespace combrite
