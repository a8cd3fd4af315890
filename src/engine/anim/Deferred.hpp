// Calls deferred to the deferred stage of the current frame (after every process hook), bound to
// an owner node: a call whose owner was freed is dropped. Calls queued by deferred calls also run
// in the same stage.
#pragma once

#include <functional>
#include <vector>

#include "core/Node.hpp"
#include "core/NodeHandle.hpp"

namespace combrite {

class Deferred {
public:
    // `owner` must be inside a scene tree.
    static void call(Node& owner, std::function<void()> fn);

    void add(NodeHandle<Node> owner, std::function<void()> fn);
    void run();
    bool empty() const { return calls_.empty(); }

private:
    struct Call {
        NodeHandle<Node> owner;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
};

}  // namespace combrite
