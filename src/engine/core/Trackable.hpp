// A receiver whose connections end when it is destroyed.
#pragma once

#include <vector>

#include "Connection.hpp"

namespace combrite {

class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { disconnect_all(); }

    void track(Connection connection) {
        std::erase_if(connections_, [](const Connection& c) { return !c.connected(); });
        connections_.push_back(std::move(connection));
    }
    void disconnect_all() {
        for (auto& c : connections_) c.disconnect();
        connections_.clear();
    }

private:
    std::vector<Connection> connections_;
};

}  // namespace combrite
