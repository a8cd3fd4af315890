// Addresses of the board's listing and search, and the handling of each reply.
#include "services/CommunityLevels.hpp"

#include "base/Log.hpp"
#include "services/CommunityListing.hpp"
#include "services/GameSettings.hpp"
#include "services/RedditLevelParser.hpp"

namespace combrite {

namespace {

std::string transport_cause(HttpRequest::Result result, const std::string& words) {
    std::string cause;
    switch (result) {
        case HttpRequest::Result::CANT_CONNECT: cause = "could not connect"; break;
        case HttpRequest::Result::TLS_HANDSHAKE_ERROR: cause = "the secure connection failed"; break;
        case HttpRequest::Result::TIMEOUT: cause = "no reply in time"; break;
        case HttpRequest::Result::BODY_SIZE_LIMIT_EXCEEDED: cause = "the reply is too large"; break;
        case HttpRequest::Result::REDIRECT_LIMIT_REACHED: cause = "too many redirects"; break;
        default: cause = "the transfer failed"; break;
    }
    return words.empty() ? cause : cause + " (" + words + ")";
}

}  // namespace

CommunityLevels::CommunityLevels(std::string base_url)
    : Node("CommunityLevels"), base_url_(std::move(base_url)) {}

std::string CommunityLevels::request_url(std::string_view sort, std::string_view after, std::string_view search) const {
    const std::string limit = "limit=" + std::to_string(GameSettings::POSTS_PER_PAGE);
    std::string url = base_url_;
    if (search.empty()) {
        url += "/" + std::string(sort) + ".json?" + limit;
    } else {
        url += "/search.json?q=" + HttpRequest::percent_encode(search) + "&restrict_sr=on&sort=" + std::string(sort) +
               "&" + limit;
    }
    if (sort == "top") url += "&t=all";
    // The token comes from the reply: encoded, it can only ever be the one query value.
    if (!after.empty()) url += "&after=" + HttpRequest::percent_encode(after);
    return url;
}

void CommunityLevels::fetch_levels(const std::string& sort, const std::string& after, const std::string& search) {
    current_sort = sort;
    current_after = after;
    search_query = search;
    const std::string url = request_url(sort, after, search);
    Log::info("Fetching from URL: " + url);
    HttpRequest* request = add_child(std::make_unique<HttpRequest>());
    request->request_completed.connect(
        [this, request, url](HttpRequest::Result result, int status, const std::vector<std::string>&,
                             const std::string& body) { _on_request_completed(request, url, result, status, body); });
    if (!request->request(url)) {
        remove_child(request);
        _fail({url, "the request could not start"},
              "Failed to start request");
    }
}

void CommunityLevels::get_next_page() { fetch_levels(current_sort, current_after, search_query); }

void CommunityLevels::_on_request_completed(HttpRequest* request, const std::string& url, HttpRequest::Result result,
                                            int status, const std::string& body) {
    request->queue_free();
    // Every outcome passes through the reading queue, so each reply is answered in arrival order
    // even while a large one before it is still being read.
    if (result != HttpRequest::Result::SUCCESS || body.size() > MAX_REPLY_BYTES) {
        Failure failure{url, result == HttpRequest::Result::SUCCESS ? "the reply is too large"
                                                                     : transport_cause(result, request->failure())};
        reading_.start([this, failure](const std::atomic<bool>&) {
            return [this, failure] { _fail(failure, "Request failed"); };
        });
        return;
    }
    if (status != 200) {
        reading_.start([this, url, status](const std::atomic<bool>&) {
            return [this, url, status] {
                _fail({url, "the server answered " + std::to_string(status)}, "HTTP error: " + std::to_string(status));
            };
        });
        return;
    }
    reading_.start([this, url, body](const std::atomic<bool>& stop) -> BackgroundQueue::Finish {
        std::optional<CommunityListing::Page> page = CommunityListing::read(body, &stop);
        if (stop) return {};
        if (!page) return [this, url] { _fail({url, "the reply is not a listing in JSON"}, "Failed to parse JSON"); };
        if (page->posts.size() > MAX_POSTS_PER_PAGE) page->posts.resize(MAX_POSTS_PER_PAGE);
        LevelDataList levels;
        levels.reserve(page->posts.size());
        for (LevelData& post : page->posts) {
            if (stop) return {};
            post.level_texts = RedditLevelParser::parse_reddit_post(post.selftext);
            levels.push_back(std::make_shared<const LevelData>(std::move(post)));
        }
        return [this, levels = std::move(levels), after = std::move(page->after)] { _emit_page(levels, after); };
    });
}

void CommunityLevels::_fail(Failure failure, const std::string& error) {
    last_failure = std::move(failure);
    load_failed.emit(error);
}

void CommunityLevels::_emit_page(const LevelDataList& levels, const std::optional<std::string>& after) {
    if (after) current_after = *after;
    levels_loaded.emit(levels);
}

}  // namespace combrite
