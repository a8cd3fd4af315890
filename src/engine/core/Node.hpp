// A named item of the scene tree; a parent owns its children.
#pragma once

#include <cstddef>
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

    // Where it stands among its parent's children (0 without a parent).
    std::size_t index_in_parent() const { return index_in_parent_; }
    // A number no other node of this run had, so data kept by slot can tell a new node.
    std::uint64_t serial() const { return serial_; }
    // While in a tree: a small number no other node of that tree holds, reused once it leaves,
    // so the tree's services keep per-node data in arrays.
    std::uint32_t tree_slot() const { return tree_slot_; }
    // Counts the times it entered a tree, so a record of one stay tells that it ended.
    std::uint32_t tree_entries() const { return tree_entries_; }

private:
    friend class SceneTree;
    void adopt(std::unique_ptr<Node> child);
    void set_tree(SceneTree* tree);
    // Destroys every child queued for release, in one pass over the children.
    void release_queued_children();
    void _number_children_from(std::size_t first);

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    bool queued_for_deletion_ = false;
    std::size_t index_in_parent_ = 0;
    std::uint64_t serial_;
    std::uint32_t tree_slot_ = 0;
    std::uint32_t tree_entries_ = 0;
    bool wants_process_ = true;
    bool wants_input_ = true;
    std::shared_ptr<Node*> life_;
};

}  // namespace combrite
