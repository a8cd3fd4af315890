// Starting a GET and handing its reply to the subscribers.
#include "io/HttpRequest.hpp"

namespace combrite {

namespace {
// Each request takes a fresh id from this counter, which all nodes share, and gives the current
// transport a callback bound to the node. The node stays busy until that callback stores the error
// text and emits the reply; a second request before then is refused.
HttpTransport::Id g_next_id = 1;
}

HttpRequest::HttpRequest(std::string name) : Node(std::move(name)) {}

HttpRequest::~HttpRequest() {
    // The callback holds a bare pointer to this node, so a pending transfer is cancelled first. A
    // transport that is no longer current is not touched.
    if (busy_ && transport_ == HttpTransport::current()) transport_->cancel(id_);
}

bool HttpRequest::request(const std::string& url) {
    HttpTransport* transport = HttpTransport::current();
    if (busy_ || !transport) return false;
    const HttpTransport::Id id = g_next_id++;
    if (!transport->start(id, url, [this](HttpReply reply) { _on_transport_reply(std::move(reply)); })) {
        return false;
    }
    transport_ = transport;
    id_ = id;
    busy_ = true;
    return true;
}

void HttpRequest::_on_transport_reply(HttpReply reply) {
    // Cleared before the emit, so a subscriber may start the next request from inside the signal.
    busy_ = false;
    failure_ = std::move(reply.error);
    request_completed.emit(reply.result, reply.status_code, reply.headers, reply.body);
}

std::string HttpRequest::user_agent() { return "Combrite/" COMBRITE_VERSION; }

std::string HttpRequest::percent_encode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // Byte 0xC3 becomes "%C3": the high four bits pick C, the low four pick 3.
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace combrite
