// One HTTP GET as a scene node: request() starts it, request_completed reports it on the main
// loop. Freeing the node abandons a transfer still in flight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Node.hpp"
#include "core/Signal.hpp"
#include "io/HttpReply.hpp"
#include "io/HttpTransport.hpp"

namespace combrite {

class HttpRequest : public Node {
public:
    using Result = HttpReply::Result;

    explicit HttpRequest(std::string name = "HTTPRequest");
    ~HttpRequest() override;

    // Starts a GET of `url`; false when it could not start (also while one is still in flight).
    bool request(const std::string& url);
    bool is_busy() const { return busy_; }
    // The transport's words for why the last request failed; empty after a reply.
    const std::string& failure() const { return failure_; }

    // result, status code, headers, body.
    Signal<Result, int, const std::vector<std::string>&, const std::string&> request_completed;

    // "Combrite/<version>", sent with every request.
    static std::string user_agent();

    // Every byte of the UTF-8 text except A-Z a-z 0-9 - . _ ~ becomes "%" and two hex digits.
    static std::string percent_encode(std::string_view text);

private:
    void _on_transport_reply(HttpReply reply);

    HttpTransport* transport_ = nullptr;
    HttpTransport::Id id_ = 0;
    bool busy_ = false;
    std::string failure_;
};

}  // namespace combrite
