// The current HTTP transport.
#include "io/HttpTransport.hpp"

namespace combrite {

namespace {
// Holds the one transport that requests look up when they start, and turns a batch of finished
// transfers into handler calls.
HttpTransport* g_current = nullptr;
}

HttpTransport* HttpTransport::current() { return g_current; }
void HttpTransport::set_current(HttpTransport* transport) { g_current = transport; }

void HttpTransport::hand_over(Finished done, std::map<Id, ReplyHandler>& handlers) {
    for (auto& [id, reply] : done) {
        const auto it = handlers.find(id);
        if (it == handlers.end()) continue;  // cancelled after it finished
        ReplyHandler handler = std::move(it->second);
        // Erased before the call, so a handler that starts or cancels transfers can change the map
        // freely.
        handlers.erase(it);
        handler(std::move(reply));
    }
}

}  // namespace combrite
