// Ownership and lookup of the scene tree's nodes.
#include "core/Node.hpp"

#include <algorithm>
#include <atomic>

#include "core/SceneTree.hpp"

namespace combrite {

namespace {
// Atomic: background jobs build boards of their own (nodes outside any tree) on other threads.
std::atomic<std::uint64_t> g_last_stamp{0};
}  // namespace

Node::Node(std::string name)
    : name_(std::move(name)), life_(std::make_shared<Node*>(this)) {
    subtree_stamp_ = g_last_stamp.fetch_add(1) + 1;
}

void Node::_stamp_children_changed() {
    const std::uint64_t stamp = g_last_stamp.fetch_add(1) + 1;
    for (Node* n = this; n; n = n->parent_) n->subtree_stamp_ = stamp;
}

Node::~Node() {
    disconnect_all();
    life_.reset();
    children_.clear();
}

void Node::adopt(std::unique_ptr<Node> child) {
    if (!child) return;
    if (child->parent_) {
        auto owned = child->parent_->remove_child(child.get());
        owned.release();  // the same object arrives through `child`
    }
    child->parent_ = this;
    Node* raw = child.get();
    children_.push_back(std::move(child));
    _stamp_children_changed();
    if (tree_) raw->set_tree(tree_);
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    if (tree_) child->set_tree(nullptr);
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    _stamp_children_changed();
    return owned;
}

void Node::release_queued_children() {
    std::vector<std::unique_ptr<Node>> kept, released;
    for (auto& c : children_) (c->queued_for_deletion_ ? released : kept).push_back(std::move(c));
    children_ = std::move(kept);
    if (!released.empty()) _stamp_children_changed();
    for (auto& c : released) {
        if (tree_) c->set_tree(nullptr);
        c->parent_ = nullptr;
    }
}  // the released children are destroyed here

Node* Node::find_child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

void Node::queue_free() {
    if (queued_for_deletion_) return;
    queued_for_deletion_ = true;
    if (tree_) tree_->queue_free(this);
}

void Node::on_process(double) { wants_process_ = false; }

void Node::on_input(InputEvent&) { wants_input_ = false; }

void Node::set_tree(SceneTree* tree) {
    if (tree_ == tree) return;
    if (tree_) {
        on_exit();
        tree_->note_structure_change();
    }
    tree_ = tree;
    if (tree_) tree_->note_structure_change();
    for (const auto& c : children_) c->set_tree(tree);
    if (tree_) {
        if (queued_for_deletion_) tree_->queue_free(this);
        on_ready();
    }
}

}  // namespace combrite
