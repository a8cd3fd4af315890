// Changing the current screen: the next one is attached beside the current one (so its start-up
// runs at once) and the current one is released at the end of the frame.
#pragma once

#include <memory>

#include "core/Node.hpp"

namespace combrite {

class SceneSwitch {
public:
    // `current` must have a parent; returns the attached screen.
    template <typename T>
    static T* replace(Node& current, std::unique_ptr<T> next) {
        T* attached = current.parent()->add_child(std::move(next));
        current.queue_free();
        return attached;
    }
};

}  // namespace combrite
