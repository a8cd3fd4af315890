// The libcurl worker: a multi handle driven by curl_multi_poll, woken when work arrives.
#include "sdl/CurlHttpTransport.hpp"

#include <curl/curl.h>

#include <memory>
#include <vector>

#include "io/HttpRequest.hpp"
#include "jobs/CompletedIoSource.hpp"

namespace combrite {

namespace {

// Downloads on one worker thread with a curl multi handle, while the main thread starts, cancels
// and delivers. Addresses and cancellations go to the worker, and replies come back, through
// queues guarded by mutex_; the reply handlers stay on the main thread's side. Queuing work is
// followed by a wake-up, since the worker may be asleep in its poll. Curl holds plain pointers to
// each transfer's state for its callbacks, so that state must stay in place until its easy handle
// is cleaned up.
struct Transfer {
    HttpTransport::Id id = 0;
    CURL* easy = nullptr;
    long long max_body = 0;
    bool body_too_large = false;
    HttpReply reply;
    // Starts empty, so that the worker can tell whether curl wrote a message.
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Counts the bytes received so far, which also catches a reply that did not declare its
    // length. A body of exactly max_body passes; one byte more does not.
    if (static_cast<long long>(t->reply.body.size() + n) > t->max_body) {
        t->body_too_large = true;
        return 0;  // aborts the transfer
    }
    t->reply.body.append(data, n);
    return n;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Curl's header data has no terminating zero, so the length must be given.
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    // A status line starts a new response (after a redirect): keep only the final one's headers.
    if (line.starts_with("HTTP/")) t->reply.headers.clear();
    else if (!line.empty()) t->reply.headers.push_back(std::move(line));
    // Returning anything but the full count would make curl fail the transfer.
    return n;
}

HttpReply::Result result_of(CURLcode code, bool body_too_large) {
    // Asked first, because an abort from on_body reaches here as a write error and would otherwise
    // count as REQUEST_FAILED.
    if (body_too_large) return HttpReply::Result::BODY_SIZE_LIMIT_EXCEEDED;
    switch (code) {
        case CURLE_OK: return HttpReply::Result::SUCCESS;
        case CURLE_OPERATION_TIMEDOUT: return HttpReply::Result::TIMEOUT;
        case CURLE_FILESIZE_EXCEEDED: return HttpReply::Result::BODY_SIZE_LIMIT_EXCEEDED;
        case CURLE_TOO_MANY_REDIRECTS: return HttpReply::Result::REDIRECT_LIMIT_REACHED;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT: return HttpReply::Result::CANT_CONNECT;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE: return HttpReply::Result::TLS_HANDSHAKE_ERROR;
        default: return HttpReply::Result::REQUEST_FAILED;
    }
}

// The address's scheme in lower case, or "" when it does not parse.
std::string scheme_of(const std::string& url) {
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    std::string out;
    // Without flags curl rejects an address that has no scheme, so such an address gives an empty
    // result.
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
        out = scheme;
    }
    // Both clean-up calls accept null, so the failure paths need no branch of their own.
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return out;
}

// While nothing runs, the worker sleeps until a wake-up; curl shortens the wait for its own timers.
constexpr int IDLE_POLL_MS = 24 * 60 * 60 * 1000;

}  // namespace

bool CurlHttpTransport::is_http_address(const std::string& url) {
    const std::string scheme = scheme_of(url);
    return scheme == "http" || scheme == "https";
}

const char* CurlHttpTransport::redirect_protocols(const std::string& url) {
    // A plain http request may move up to https; the result is a literal, so the caller need not
    // keep it.
    return scheme_of(url) == "https" ? "https" : "http,https";
}

CurlHttpTransport::CurlHttpTransport() : CurlHttpTransport(Limits{}) {}

CurlHttpTransport::CurlHttpTransport(Limits limits, std::string user_agent)
    : limits_(limits), user_agent_(std::move(user_agent)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, because the worker uses multi_, limits_ and user_agent_ from its own thread.
    worker_ = std::thread([this] { _run_worker(); });
}

// The worker must have been joined before the multi handle is cleaned up, since it uses that
// handle until it ends. Transfers still running are dropped without a reply.
CurlHttpTransport::~CurlHttpTransport() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

bool CurlHttpTransport::start(Id id, const std::string& url, ReplyHandler on_reply) {
    if (!multi_ || !is_http_address(url)) return false;
    // Stored before the id is queued, so the handler is in place however soon the reply comes. A
    // refused address returns above and leaves no handler behind.
    handlers_[id] = std::move(on_reply);
    {
        std::lock_guard lock(mutex_);
        to_start_.emplace_back(id, url);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return true;
}

void CurlHttpTransport::cancel(Id id) {
    // The handler goes at once, even if the reply already waits in done_. An unknown or already
    // removed id ends here without waking the worker.
    if (handlers_.erase(id) == 0) return;
    {
        std::lock_guard lock(mutex_);
        to_cancel_.insert(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpTransport::deliver_completed() {
    Finished done;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock and handed over after it, because a handler that calls start()
        // or cancel() locks mutex_ itself.
        done.swap(done_);
    }
    hand_over(std::move(done), handlers_);
}

void CurlHttpTransport::wait_for_reply(long timeout_ms) {
    std::unique_lock lock(mutex_);
    // The condition returns at once for a reply already queued and ignores false wake-ups. Nothing
    // is delivered here; that still takes deliver_completed().
    reply_ready_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return !done_.empty(); });
}

void CurlHttpTransport::_run_worker() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<Id, std::unique_ptr<Transfer>> running;
    // Takes a running transfer out of the map and passes its ownership to the caller. The easy
    // handle must leave the multi handle before it is cleaned up.
    auto finish = [&](Id id) {
        auto node = running.extract(id);
        curl_multi_remove_handle(multi, node.mapped()->easy);
        curl_easy_cleanup(node.mapped()->easy);
        return std::move(node.mapped());
    };
    for (;;) {
        std::deque<std::pair<Id, std::string>> starting;
        std::set<Id> cancelling;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Swapping empties both queues in one short lock, so curl's work below never holds up
            // the main thread.
            starting.swap(to_start_);
            cancelling.swap(to_cancel_);
        }
        for (auto& [id, url] : starting) {
            // Started and cancelled within one pass: the transfer is never opened.
            if (cancelling.contains(id)) continue;
            auto t = std::make_unique<Transfer>();
            t->id = id;
            t->max_body = limits_.max_body_bytes;
            t->easy = curl_easy_init();
            CURL* e = t->easy;
            curl_easy_setopt(e, CURLOPT_URL, url.c_str());
            curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, CurlHttpTransport::redirect_protocols(url));
            curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits_.max_redirects);
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.timeout_ms);
            // Stops early when the server declares too large a size; on_body covers the rest.
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_body_bytes));
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
            // The value 2 makes curl check that the certificate matches the host name.
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(e, CURLOPT_USERAGENT, user_agent_.c_str());
            curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
            // Keeps curl from using signals for time-outs, which do not go well with several
            // threads.
            curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
            curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header);
            curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
            curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
            // Leads from curl's finished message back to the Transfer.
            curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
            curl_multi_add_handle(multi, e);
            // Moving the pointer does not move the Transfer, so the addresses given to curl stay
            // valid.
            running.emplace(id, std::move(t));
        }
        for (Id id : cancelling) {
            if (running.contains(id)) finish(id);
        }

        int still_running = 0;
        curl_multi_perform(multi, &still_running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            // Result and status are read before finish(), which invalidates the message and frees
            // the easy handle.
            const CURLcode code = msg->data.result;
            long status = 0;
            curl_easy_getinfo(raw->easy, CURLINFO_RESPONSE_CODE, &status);
            std::unique_ptr<Transfer> t = finish(raw->id);
            // Tells only how the transport went: a 404 is a SUCCESS with status_code 404.
            t->reply.result = result_of(code, t->body_too_large);
            t->reply.status_code = static_cast<int>(status);
            if (t->reply.result != HttpReply::Result::SUCCESS) {
                // A failed transfer may have received part of the body, which is not passed on.
                t->reply.body.clear();
                t->reply.error = t->error[0] != '\0' ? t->error : curl_easy_strerror(code);
            }
            {
                std::lock_guard lock(mutex_);
                done_.emplace_back(t->id, std::move(t->reply));
            }
            // The reply is queued before either waiter is woken, so both find it there.
            reply_ready_.notify_all();
            CompletedIoSource::wake_loop();
        }
        // A wake-up sent before this call makes it return at once, so work queued since the swap
        // is not left waiting.
        curl_multi_poll(multi, nullptr, 0, IDLE_POLL_MS, nullptr);
    }
    while (!running.empty()) finish(running.begin()->first);
}

}  // namespace combrite
