// A receiver whose connections end when it is destroyed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/Connection.hpp"

namespace combrite {

class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { disconnect_all(); }

    void track(Connection connection) {
        // Ended connections are swept only when the list has doubled, so tracking stays cheap.
        if (connections_.size() >= sweep_at_) {
            std::erase_if(connections_, [](const Connection& c) { return !c.connected(); });
            sweep_at_ = std::max<std::size_t>(MIN_SWEEP, 2 * connections_.size());
        }
        connections_.push_back(std::move(connection));
    }
    void disconnect_all() {
        for (auto& c : connections_) c.disconnect();
        connections_.clear();
    }

private:
    static constexpr std::size_t MIN_SWEEP = 16;
    std::vector<Connection> connections_;
    std::size_t sweep_at_ = MIN_SWEEP;
};

}  // namespace combrite
