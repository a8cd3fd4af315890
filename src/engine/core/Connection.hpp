// A link from a signal to one handler; ends when either end is destroyed or on disconnect().
#pragma once

#include <memory>

namespace combrite {

// What a signal keeps per handler; the signal owns it, connections only observe it.
struct ConnectionState {
    bool connected = true;
};

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<ConnectionState> state) : state_(std::move(state)) {}

    void disconnect() {
        if (auto s = state_.lock()) s->connected = false;
        state_.reset();
    }
    bool connected() const {
        auto s = state_.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<ConnectionState> state_;
};

}  // namespace combrite
