// Carries out HTTP GETs for HttpRequest. A backend runs transfers off the main thread and hands
// each reply back from deliver_completed(), on the main loop. The program has at most one
// current transport; without one no request can start.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "io/HttpReply.hpp"
#include "jobs/CompletedIoSource.hpp"

namespace combrite {

class HttpTransport : public CompletedIoSource {
public:
    using Id = std::uint64_t;
    using ReplyHandler = std::function<void(HttpReply)>;

    // False when the transfer cannot begin (malformed address, unsupported scheme). Otherwise
    // `on_reply` runs exactly once, from deliver_completed(), unless cancel(id) comes first.
    virtual bool start(Id id, const std::string& url, ReplyHandler on_reply) = 0;
    // Abandons the transfer; its handler never runs.
    virtual void cancel(Id id) = 0;

    static HttpTransport* current();
    // The transport stays owned by the caller; nullptr leaves the program without one.
    static void set_current(HttpTransport* transport);

protected:
    using Finished = std::deque<std::pair<Id, HttpReply>>;
    // Runs the handler of each finished transfer not cancelled since, once, and forgets it.
    static void hand_over(Finished done, std::map<Id, ReplyHandler>& handlers);
};

}  // namespace combrite
