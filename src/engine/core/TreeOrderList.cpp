// Keeping a tree's hook lists in tree order as nodes enter and leave.
#include "core/TreeOrderList.hpp"

#include <algorithm>

#include "core/SceneTree.hpp"

namespace combrite {

namespace {

// Keeps the hook list lazily: entered() only queues a node with its entry count, and nodes() drops
// listings that no longer hold, then merges the queue in. A listing holds while the entry count it
// was made with equals the node's present one, so a node that left and came back counts under its
// newest listing only. The order comes from in_order, which climbs parent links.
std::size_t depth_of(const Node* node) {
    std::size_t depth = 0;
    for (; node->parent(); node = node->parent()) ++depth;
    return depth;
}

}  // namespace

bool TreeOrderList::in_order(const Node& first, const Node& second) {
    const Node* a = &first;
    const Node* b = &second;
    const std::size_t own_depth_a = depth_of(a), own_depth_b = depth_of(b);
    std::size_t depth_a = own_depth_a, depth_b = own_depth_b;
    for (; depth_a > depth_b; --depth_a) a = a->parent();
    for (; depth_b > depth_a; --depth_b) b = b->parent();
    if (a == b) return own_depth_a < own_depth_b;  // one holds the other, which comes first
    // At equal depth, both climb until they share a parent. Nodes of different trees stop when
    // both parents are null, which the return below turns into false.
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    return a->parent() && a->index_in_parent() < b->index_in_parent();
}

void TreeOrderList::entered(Node& node) {
    entered_.push_back({node.handle(), node.tree_entries()});
    if (entered_.size() < tidy_at_) return;
    std::erase_if(entered_, [](const Listed& l) {
        const Node* n = l.node.get();
        return !n || !n->tree() || n->tree_entries() != l.entry;
    });
    // The next sweep waits until the queue doubles: 100 survivors set the limit to 200, and fewer
    // than 32 leave it at 64.
    tidy_at_ = std::max<std::size_t>(64, 2 * entered_.size());
}

Node* TreeOrderList::current(const Listed& listed, const SceneTree& tree) {
    Node* node = listed.node.get();
    return node && node->tree() == &tree && node->tree_entries() == listed.entry ? node : nullptr;
}

const std::vector<TreeOrderList::Listed>& TreeOrderList::nodes(const SceneTree& tree) {
    // Erasing keeps the order of the rest, which the later std::merge relies on.
    std::erase_if(listed_, [&](const Listed& l) {
        const Node* n = current(l, tree);
        return !n || !(n->*wants_)();
    });
    if (!entered_.empty()) _merge_entered(tree);
    return listed_;
}

void TreeOrderList::_merge_entered(const SceneTree& tree) {
    std::vector<Listed> fresh;
    for (Listed& l : entered_) {
        if (const Node* n = current(l, tree); n && (n->*wants_)()) fresh.push_back(std::move(l));
    }
    entered_.clear();
    tidy_at_ = 64;
    if (fresh.empty()) return;
    // No null check is needed, as both lists have just been filtered through current().
    const auto by_place = [](const Listed& x, const Listed& y) { return in_order(*x.node.get(), *y.node.get()); };
    // Nodes come parents first, a subtree at a time: mostly in order already, and then checking
    // costs a comparison a node where sorting costs one for each halving.
    if (!std::is_sorted(fresh.begin(), fresh.end(), by_place)) std::stable_sort(fresh.begin(), fresh.end(), by_place);
    std::vector<Listed> merged;
    merged.reserve(listed_.size() + fresh.size());
    std::merge(std::make_move_iterator(listed_.begin()), std::make_move_iterator(listed_.end()),
               std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()), std::back_inserter(merged),
               by_place);
    listed_ = std::move(merged);
}

}  // namespace combrite
