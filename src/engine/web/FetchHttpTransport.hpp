// HTTP GETs through the browser's fetch (emscripten_fetch), with no worker thread: the browser
// runs the transfer and calls back on the main thread between frames; replies wait in a queue
// until the main loop's deliver_completed(), as on the desktop. The time-out and the body cap
// are the desktop's; redirects are followed by the browser itself, which keeps its own limit.
#pragma once

#include <emscripten/fetch.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "io/HttpTransport.hpp"

namespace combrite {

class FetchHttpTransport : public HttpTransport {
public:
    struct Limits {
        unsigned timeout_ms = 20000;
        unsigned long long max_body_bytes = 8ULL * 1024 * 1024;
    };

    FetchHttpTransport() : FetchHttpTransport(Limits{}) {}
    explicit FetchHttpTransport(Limits limits) : limits_(limits) {}
    ~FetchHttpTransport() override;

    bool start(Id id, const std::string& url, ReplyHandler on_reply) override;
    void cancel(Id id) override;
    void deliver_completed() override;

private:
    struct Transfer {
        FetchHttpTransport* owner = nullptr;
        Id id = 0;
        double started_ms = 0;
        emscripten_fetch_t* fetch = nullptr;
    };

    static void _on_fetch_done(emscripten_fetch_t* fetch);
    static void _on_fetch_progress(emscripten_fetch_t* fetch);
    void _finish(Transfer& transfer, HttpReply reply);

    const Limits limits_;
    std::map<Id, std::unique_ptr<Transfer>> running_;
    std::map<Id, ReplyHandler> handlers_;
    Finished done_;
};

}  // namespace combrite
