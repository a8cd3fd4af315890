// A typed notification with any number of handlers.
// Emitting is safe while handlers connect, disconnect or destroy the receiver.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Connection.hpp"
#include "core/Trackable.hpp"

namespace combrite {

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (auto& slot : slots_) slot->state->connected = false;
    }

    // A connection that lives as long as the signal, or until disconnected.
    Connection connect(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->state = std::make_shared<ConnectionState>();
        slot->handler = std::move(handler);
        slots_.push_back(slot);
        return Connection(slot->state);
    }

    // A connection that also ends when the receiver is destroyed.
    Connection connect(Trackable& receiver, Handler handler) {
        Connection c = connect(std::move(handler));
        receiver.track(c);
        return c;
    }

    void emit(Args... args) {
        std::erase_if(slots_, [](const auto& s) { return !s->state->connected; });
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (slot->state->connected) slot->handler(args...);
        }
    }

    void disconnect_all() {
        for (auto& slot : slots_) slot->state->connected = false;
        slots_.clear();
    }

    std::size_t connection_count() const {
        std::size_t n = 0;
        for (const auto& s : slots_) n += s->state->connected ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        std::shared_ptr<ConnectionState> state;
        Handler handler;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace combrite
