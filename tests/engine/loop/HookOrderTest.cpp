// Process and input hooks run in tree order (parents before children, siblings in their order)
// however the nodes came: added later at an earlier place, moved, nested in one frame, taken out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/InputRouter.hpp"
#include "sdl/HeadlessRunner.hpp"

using namespace combrite;

namespace {

// Says its name when processed and when it sees an input event.
struct Hooked : Node {
    // Every node writes to the same vector, which is how the order between nodes becomes visible.
    Hooked(std::string name, std::vector<std::string>& heard) : Node(std::move(name)), heard_(heard) {}
    void on_process(double) override { heard_.push_back(name()); }
    void on_input(InputEvent&) override { heard_.push_back(name()); }
    std::vector<std::string>& heard_;
};

// Takes no hook: the loop leaves it out after its first frame.
struct Quiet : Node {
    using Node::Node;
};

struct HookOrder : ::testing::Test {
    HeadlessRunner runner{{200, 100}};
    std::vector<std::string> heard;

    // The parent owns the new node; the pointer returned is only for reaching it later.
    Node* add(Node& parent, const std::string& name) {
        return parent.add_child(std::make_unique<Hooked>(name, heard));
    }
    // Clears the list first, because process and input hooks share it, then runs exactly one frame
    // and returns a copy.
    std::vector<std::string> processed() {
        heard.clear();
        runner.step();
        return heard;
    }
    // Routes a key straight through the router without running a frame, so it shows the order as
    // the last frame left it.
    std::vector<std::string> saw_event() {
        heard.clear();
        KeyEvent key;
        key.key = Key::A;
        runner.tree().service<InputRouter>().route(runner.tree(), key);
        return heard;
    }
};

TEST_F(HookOrder, HooksRunInTreeOrderWhereverAndWheneverNodesWereAdded) {
    Node* a = add(runner.root(), "a");
    Node* quiet = runner.root().add_child(std::make_unique<Quiet>("quiet"));
    Node* c = add(runner.root(), "c");
    Node* a1 = add(*a, "a1");
    // Owns the detached q1 subtree between the step that takes it out and the one that puts it
    // back.
    std::unique_ptr<Node> kept;
    using Names = std::vector<std::string>;
    struct Step {
        const char* what;
        std::function<void()> change;
        Names processed;  // in the frame that follows the change
        Names saw_event;  // after that frame
    };
    // The tree after a1 has moved is a{a2}, quiet{q1{q1x}}, c{c1, a1{a1x}}, read parents first.
    // Putting q1 back under a, behind a2, gives the same list, since quiet itself is never heard.
    const Names all = {"a", "a2", "q1", "q1x", "c", "c1", "a1", "a1x"};
    // The steps build on each other: each change starts from the tree the one before it left, so
    // their order matters. In the last step c takes c1, a1 and a1x with it, but only after they
    // have been processed once more.
    const Step steps[] = {
        {"as built", [] {}, {"a", "a1", "c"}, {"a", "a1", "c"}},
        {"added later before the rest", [&] { add(*a1, "a1x"); }, {"a", "a1", "a1x", "c"}, {"a", "a1", "a1x", "c"}},
        {"a subtree under a node that takes no hook",
         [&] {
             // quiet takes no hook, yet its descendants must still be heard at its place, between
             // a's subtree and c.
             Node* q1 = add(*quiet, "q1");
             add(*q1, "q1x");
         },
         {"a", "a1", "a1x", "q1", "q1x", "c"}, {"a", "a1", "a1x", "q1", "q1x", "c"}},
        {"several places in one frame, the later first",
         [&] {
             // c1 is added before a2 although a2 comes earlier in the tree; the order of adding
             // must not show.
             add(*c, "c1");
             add(*a, "a2");
         },
         {"a", "a1", "a1x", "a2", "q1", "q1x", "c", "c1"}, {"a", "a1", "a1x", "a2", "q1", "q1x", "c", "c1"}},
        {"moved to another parent", [&] { c->add_child(a->remove_child(a1)); }, all, all},
        {"taken out and kept", [&] { kept = quiet->remove_child(quiet->children().front().get()); },
         {"a", "a2", "c", "c1", "a1", "a1x"}, {"a", "a2", "c", "c1", "a1", "a1x"}},
        {"put back under the first", [&] { a->add_child(std::move(kept)); }, all, all},
        {"freed: processed in its last frame", [&] { c->queue_free(); }, all, {"a", "a2", "q1", "q1x"}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(processed(), step.processed) << step.what;
        EXPECT_EQ(saw_event(), step.saw_event) << step.what;
    }
}

TEST_F(HookOrder, ANodeAddedByAHookRunsFromTheNextFrameAndOneTakenOutByAHookNoMore) {
    struct Adder : Node {
        std::vector<std::string>* heard = nullptr;
        // Not owned: the root owns this node until on_process moves it into held.
        Node* taken = nullptr;
        std::unique_ptr<Node> held;
        void on_process(double) override {
            heard->push_back("adder");
            // A filled held also marks the change as done, so later frames only add the name.
            if (held) return;
            // Both changes happen while the loop is going through the hooks. The new child must
            // wait for the next frame, and the later sibling must lose the turn it was about to
            // get. Holding the removed node keeps it alive meanwhile.
            add_child(std::make_unique<Hooked>("added", *heard));
            held = parent()->remove_child(taken);
        }
    };
    auto* adder = runner.root().add_child(std::make_unique<Adder>());
    adder->heard = &heard;
    adder->taken = add(runner.root(), "taken");
    EXPECT_EQ(processed(), (std::vector<std::string>{"adder"})) << "taken out before its turn";
    // The second frame runs the child right after its parent, and the removed node stays silent.
    EXPECT_EQ(processed(), (std::vector<std::string>{"adder", "added"}));
}

}  // namespace
