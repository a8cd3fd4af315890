// Ownership and lookup of the scene tree's nodes.
#include "core/Node.hpp"

#include <algorithm>
#include <atomic>

#include "core/SceneTree.hpp"

namespace combrite {

namespace {
// Atomic: background jobs build boards of their own (nodes outside any tree) on other threads.
std::atomic<std::uint64_t> g_last_serial{0};
}  // namespace

// Keeps a tree of nodes in which each parent owns its children, and keeps parent_ and
// index_in_parent_ in step as children come and go. Entering or leaving a SceneTree spreads from a
// node down its whole branch through set_tree(). Freeing takes two steps: queue_free() marks a
// node, and release_queued_children() on its parent later destroys it.
Node::Node(std::string name)
    : name_(std::move(name)), serial_(g_last_serial.fetch_add(1) + 1), life_(std::make_shared<Node*>(this)) {}

void Node::_number_children_from(std::size_t first) {
    for (std::size_t i = first; i < children_.size(); ++i) children_[i]->index_in_parent_ = i;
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
    child->index_in_parent_ = children_.size();
    Node* raw = child.get();
    children_.push_back(std::move(child));
    // Comes last, so that the hooks run on entry already find the child in its place under its
    // parent.
    if (tree_) raw->set_tree(tree_);
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) return nullptr;
    if (tree_) child->set_tree(nullptr);
    const std::size_t at = child->index_in_parent_;  // read after the exit hooks, which may add or remove
    std::unique_ptr<Node> owned = std::move(children_[at]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
    _number_children_from(at);
    owned->parent_ = nullptr;
    owned->index_in_parent_ = 0;
    return owned;
}

void Node::release_queued_children() {
    std::vector<std::unique_ptr<Node>> kept, released;
    // Both lists keep their order, and the survivors are renumbered before any exit hook of a
    // released child runs.
    for (auto& c : children_) (c->queued_for_deletion_ ? released : kept).push_back(std::move(c));
    children_ = std::move(kept);
    _number_children_from(0);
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
    // Outside a tree only the mark is set; set_tree() reports it when the node enters one.
    if (tree_) tree_->queue_free(this);
}

void Node::on_process(double) { wants_process_ = false; }

void Node::on_input(InputEvent&) { wants_input_ = false; }

void Node::set_tree(SceneTree* tree) {
    if (tree_ == tree) return;
    if (tree_) {
        // The exit hook runs while tree_ still points to the old tree, and before the children
        // leave.
        on_exit();
        tree_->_node_left(*this);
    }
    tree_ = tree;
    if (tree_) {
        ++tree_entries_;
        tree_->_node_entered(*this);
    }
    // Children go first, so by the time a node's on_ready() runs, theirs have run.
    for (const auto& c : children_) c->set_tree(tree);
    if (tree_) {
        if (queued_for_deletion_) tree_->queue_free(this);
        on_ready();
    }
}

}  // namespace combrite
