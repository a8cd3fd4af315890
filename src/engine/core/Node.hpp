// A named item of the scene tree; a parent owns its children.
#pragma once

#include <cstdint>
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
    virtual void on_process(double dt);
    virtual void on_exit() {}
    // Sees every input event first, parents before children; set event.handled to consume it.
    virtual void on_input(InputEvent& event);
    // False once the base on_process or on_input ran: the node does not override it, and the
    // loop leaves it out of its walks from then on (an override must not call the base hook).
    bool wants_process() const { return wants_process_; }
    bool wants_input() const { return wants_input_; }

    // Changes whenever a node is added or removed anywhere below this one. Each node starts with
    // a stamp no other node had, so walks that keep a copy of the tree can reuse what did not
    // change.
    std::uint64_t subtree_stamp() const { return subtree_stamp_; }

private:
    friend class SceneTree;
    void adopt(std::unique_ptr<Node> child);
    void set_tree(SceneTree* tree);
    // Destroys every child queued for release, in one pass over the children.
    void release_queued_children();
    void _stamp_children_changed();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    bool queued_for_deletion_ = false;
    std::uint64_t subtree_stamp_ = 0;
    bool wants_process_ = true;
    bool wants_input_ = true;
    std::shared_ptr<Node*> life_;
};

}  // namespace combrite
