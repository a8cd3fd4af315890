// Ownership, lookup and end-of-frame release in the scene tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Node2D.hpp"
#include "core/SceneTree.hpp"
#include "core/Signal.hpp"

namespace combrite {
namespace {

// Exercises the life of nodes in a scene tree: adding, finding, removing, queuing for release, and
// what children take from their parents. Probe adds one to a counter owned by the test when its
// node becomes ready or leaves, and does nothing while the pointer is null. NodeHandle shows
// whether a node still exists after queue_free and release_freed, where a raw pointer could not be
// asked.
struct Probe : Node {
    using Node::Node;
    int* ready = nullptr;
    int* exits = nullptr;
    void on_ready() override { if (ready) ++*ready; }
    void on_exit() override { if (exits) ++*exits; }
};

TEST(Node, FindsChildrenByNameAndHandsThemBack) {
    Node parent("p");
    Node* a = parent.add_child(std::make_unique<Node>("a"));
    parent.add_child(std::make_unique<Node>("b"));
    EXPECT_EQ(parent.find_child("a"), a);
    EXPECT_EQ(parent.find_child("z"), nullptr);
    // The returned owner keeps the node alive, so a can still be read below.
    auto owned = parent.remove_child(a);
    EXPECT_EQ(owned.get(), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(parent.children().size(), 1u);
    Node other;
    EXPECT_EQ(parent.remove_child(&other), nullptr);
}

TEST(Node, NodeFreedInItsOwnHandlerLivesUntilTheFrameEnds) {
    SceneTree tree;
    int exits = 0;
    auto* probe = tree.root().add_child(std::make_unique<Probe>("probe"));
    probe->exits = &exits;
    Signal<> clicked;
    bool alive_in_handler = false;
    NodeHandle<Node> h = probe->handle();
    // Naming the probe as receiver ties the connection to it, which is why the count falls to zero
    // once the node is released.
    clicked.connect(*probe, [&] {
        probe->queue_free();
        alive_in_handler = static_cast<bool>(h) && probe->is_queued_for_deletion();
    });
    clicked.emit();
    EXPECT_TRUE(alive_in_handler);
    // queue_free only marks the node, so it also outlives the emit call and goes at release_freed.
    EXPECT_TRUE(h);
    tree.release_freed();
    EXPECT_FALSE(h);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(clicked.connection_count(), 0u);
    EXPECT_EQ(tree.root().find_child("probe"), nullptr);
}

TEST(Node, ReleaseTakesOnlyTheQueuedChildrenAndKeepsTheOrderOfTheRest) {
    SceneTree tree;
    int exits = 0;
    std::vector<NodeHandle<Node>> handles;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        auto* p = tree.root().add_child(std::make_unique<Probe>(name));
        p->exits = &exits;
        handles.push_back(p->handle());
    }
    // The cast holds because each handle in the list was taken from a Probe.
    auto* grandchild = static_cast<Probe*>(handles[3].get())->add_child(std::make_unique<Probe>("d1"));
    grandchild->exits = &exits;
    NodeHandle<Node> grandchild_handle = grandchild->handle();
    handles[1]->queue_free();
    handles[3]->queue_free();
    grandchild->queue_free();  // inside a queued parent: goes with it
    tree.release_freed();
    std::vector<std::string> left;
    for (const auto& c : tree.root().children()) left.push_back(c->name());
    EXPECT_EQ(left, (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_FALSE(handles[1] || handles[3] || grandchild_handle);
    // One exit each for b, d and d1. Releasing d1 a second time on its own account would make it
    // 4.
    EXPECT_EQ(exits, 3);
}

TEST(Node, EnteringATreeRunsReadyForTheWholeSubtree) {
    SceneTree tree;
    int ready = 0;
    auto parent = std::make_unique<Probe>("p");
    parent->ready = &ready;
    auto* child = parent->add_child(std::make_unique<Probe>("c"));
    child->ready = &ready;
    // Moving the owner does not move the node, so child stays valid. The subtree was built outside
    // a tree, and joining one is what makes both nodes ready.
    tree.root().add_child(std::move(parent));
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(child->tree(), &tree);
}

TEST(Node2D, ChildrenInheritTransformTintAndVisibility) {
    Node2D parent;
    parent.position = {10, 0};
    parent.scale = {2, 2};
    parent.rotation = 3.14159265358979323846 / 2;
    parent.modulate = {1, 1, 1, 0.5};
    auto* child = parent.add_child(std::make_unique<Node2D>());
    child->position = {1, 0};
    child->modulate = {1, 0.5, 1, 0.5};
    // The child's origin (1, 0) is scaled to (2, 0), turned a quarter to (0, 2), then moved by
    // (10, 0) to (10, 2).
    const Vec2 p = child->global_transform().apply({0, 0});
    EXPECT_NEAR(p.x, 10.0, 1e-9);
    EXPECT_NEAR(p.y, 2.0, 1e-9);
    const Vec2 back = child->global_transform().inverse().apply(p);
    EXPECT_NEAR(back.x, 0.0, 1e-9);
    EXPECT_NEAR(back.y, 0.0, 1e-9);
    // Tints multiply channel by channel: alpha 0.5 * 0.5 = 0.25, green 1 * 0.5 = 0.5.
    EXPECT_DOUBLE_EQ(child->global_modulate().a, 0.25);
    EXPECT_DOUBLE_EQ(child->global_modulate().g, 0.5);
    parent.visible = false;
    // The child's own flag was not touched; the hidden parent is enough.
    EXPECT_FALSE(child->is_visible_in_tree());
}

}  // namespace
}  // namespace combrite
