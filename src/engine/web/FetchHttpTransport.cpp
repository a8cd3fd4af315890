// Browser transfers: one emscripten_fetch each, loaded into memory, closed when they end.
#include "web/FetchHttpTransport.hpp"

#include <emscripten.h>

#include <cstring>
#include <sstream>
#include <string_view>
#include <utility>

namespace combrite {

namespace {

// Only absolute http and https addresses with a host.
bool is_http_address(std::string_view url) {
    auto lower_starts = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            const char c = url[i] >= 'A' && url[i] <= 'Z' ? static_cast<char>(url[i] - 'A' + 'a') : url[i];
            if (c != prefix[i]) return false;
        }
        const char host_start = url[prefix.size()];
        return host_start != '/' && host_start != '?' && host_start != '#';
    };
    if (url.find_first_of(" \t\r\n") != std::string_view::npos) return false;
    return lower_starts("http://") || lower_starts("https://");
}

std::vector<std::string> headers_of(emscripten_fetch_t* fetch) {
    std::vector<std::string> headers;
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return headers;
    std::string raw(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
    raw.resize(std::strlen(raw.c_str()));
    std::istringstream lines(raw);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (!line.empty()) headers.push_back(std::move(line));
    }
    return headers;
}

// emscripten_fetch_close() alone leaves the browser's request running, and its events would then
// write into the freed transfer: stop the request first. Closing also calls the error handler of
// a transfer not yet done; without its user data that handler knows to do nothing.
EM_JS(void, abort_request, (unsigned id), {
    var request = typeof Fetch !== "undefined" && Fetch.xhrs[id - 1];
    if (request && request.readyState !== 4) request.abort();
});

void close_quietly(emscripten_fetch_t* fetch) {
    abort_request(fetch->id);
    fetch->userData = nullptr;
    emscripten_fetch_close(fetch);
}

}  // namespace

FetchHttpTransport::~FetchHttpTransport() {
    for (auto& [id, transfer] : running_) close_quietly(transfer->fetch);
}

bool FetchHttpTransport::start(Id id, const std::string& url, ReplyHandler on_reply) {
    if (!is_http_address(url)) return false;
    auto transfer = std::make_unique<Transfer>();
    transfer->owner = this;
    transfer->id = id;
    transfer->started_ms = emscripten_get_now();

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // Straight to the network: no look in (or copy to) a browser-side cache first.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = limits_.timeout_ms;
    attr.userData = transfer.get();
    attr.onsuccess = _on_fetch_done;
    attr.onerror = _on_fetch_done;
    attr.onprogress = _on_fetch_progress;
    handlers_[id] = std::move(on_reply);
    Transfer& started = *transfer;
    running_[id] = std::move(transfer);
    // The callbacks never run inside this call: the browser reports from its own event loop.
    started.fetch = emscripten_fetch(&attr, url.c_str());
    if (!started.fetch) {
        running_.erase(id);
        handlers_.erase(id);
        return false;
    }
    return true;
}

void FetchHttpTransport::cancel(Id id) {
    handlers_.erase(id);
    const auto it = running_.find(id);
    if (it == running_.end()) return;
    close_quietly(it->second->fetch);  // aborts the transfer
    running_.erase(it);
}

void FetchHttpTransport::deliver_completed() { hand_over(std::exchange(done_, {}), handlers_); }

void FetchHttpTransport::_on_fetch_progress(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    if (!transfer) return;
    const unsigned long long cap = transfer->owner->limits_.max_body_bytes;
    const unsigned long long seen = fetch->dataOffset + fetch->numBytes;
    if (fetch->totalBytes <= cap && seen <= cap) return;
    HttpReply reply;
    reply.result = HttpReply::Result::BODY_SIZE_LIMIT_EXCEEDED;
    reply.status_code = fetch->status;
    transfer->owner->_finish(*transfer, std::move(reply));
}

void FetchHttpTransport::_on_fetch_done(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    if (!transfer) return;  // closed by us
    FetchHttpTransport& owner = *transfer->owner;
    HttpReply reply;
    reply.status_code = fetch->status;
    if (fetch->status == 0) {
        // The browser tells neither a time-out nor a refused connection apart from other failures
        // (nor a cross-origin refusal): the clock tells the first.
        const double elapsed = emscripten_get_now() - transfer->started_ms;
        reply.result = elapsed >= owner.limits_.timeout_ms ? HttpReply::Result::TIMEOUT
                                                            : HttpReply::Result::CANT_CONNECT;
    } else if (fetch->numBytes > owner.limits_.max_body_bytes) {
        reply.result = HttpReply::Result::BODY_SIZE_LIMIT_EXCEEDED;
    } else {
        reply.result = HttpReply::Result::SUCCESS;
        reply.headers = headers_of(fetch);
        reply.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    owner._finish(*transfer, std::move(reply));
}

void FetchHttpTransport::_finish(Transfer& transfer, HttpReply reply) {
    const Id id = transfer.id;
    close_quietly(transfer.fetch);
    done_.emplace_back(id, std::move(reply));
    running_.erase(id);  // releases `transfer`
}

}  // namespace combrite
