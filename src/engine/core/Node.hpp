// A named item of the scene tree; a parent owns its children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/NodeHandle.hpp"
#include "core/Trackable.hpp"

namespace combrite {

class SceneTree;
struct InputEvent;

class Node : public Trackable {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // Takes ownership; returns the child typed as given.
    template <typename T>
    T* add_child(std::unique_ptr<T> child) {
        T* raw = child.get();
        adopt(std::move(child));
        return raw;
    }
    // Hands the child back to the caller; nullptr when it is not a child of this node.
    std::unique_ptr<Node> remove_child(Node* child);
    // The direct child with this name, or nullptr.
    Node* find_child(std::string_view name) const;

    // Releases the node at the end of the current frame; until then it stays where it is.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }

    template <typename T>
    NodeHandle<T> handle_as(T* self) const { return NodeHandle<T>(life_, self); }
    NodeHandle<Node> handle() { return NodeHandle<Node>(life_, this); }

    // Hooks the tree calls: entering a tree, each frame, leaving a tree.
    virtual void on_ready() {}
    virtual void on_process(double /*dt*/) {}
    virtual void on_exit() {}
    // Sees every input event first, parents before children; set event.handled to consume it.
    virtual void on_input(InputEvent& /*event*/) {}

private:
    friend class SceneTree;
    void adopt(std::unique_ptr<Node> child);
    void set_tree(SceneTree* tree);
    // Destroys every child queued for release, in one pass over the children.
    void release_queued_children();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    bool queued_for_deletion_ = false;
    std::shared_ptr<Node*> life_;
};

}  // namespace combrite
