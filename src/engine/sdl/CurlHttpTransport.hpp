// HTTP GETs through libcurl on one worker thread; replies wait in a queue until the main loop's
// deliver_completed(). TLS peers are verified; time-out, body cap and redirect limit are
// transport failures. The first HTTPS transfer loads the CA bundle on the worker, never on a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "io/HttpRequest.hpp"
#include "io/HttpTransport.hpp"

namespace combrite {

class CurlHttpTransport : public HttpTransport {
public:
    struct Limits {
        long timeout_ms = 20000;
        long long max_body_bytes = 8LL * 1024 * 1024;
        long max_redirects = 5;
    };

    CurlHttpTransport();
    explicit CurlHttpTransport(Limits limits, std::string user_agent = HttpRequest::user_agent());
    ~CurlHttpTransport() override;

    bool start(Id id, const std::string& url, ReplyHandler on_reply) override;
    void cancel(Id id) override;
    void deliver_completed() override;

    // The schemes a redirect of this request may lead to: an https request never falls back to plain http.
    static const char* redirect_protocols(const std::string& url);
    // Only these addresses can start; the scheme is read as curl reads it, in any case.
    static bool is_http_address(const std::string& url);

    // Blocks until a reply is queued or the time passes; for tools and tests without a frame loop.
    void wait_for_reply(long timeout_ms);

private:
    void _run_worker();

    const Limits limits_;
    const std::string user_agent_;
    void* multi_ = nullptr;  // CURLM*, touched by the worker only (and curl_multi_wakeup)

    std::mutex mutex_;
    std::condition_variable reply_ready_;
    std::deque<std::pair<Id, std::string>> to_start_;
    std::set<Id> to_cancel_;
    Finished done_;
    bool stopping_ = false;

    std::map<Id, ReplyHandler> handlers_;  // main thread only
    std::thread worker_;
};

}  // namespace combrite
