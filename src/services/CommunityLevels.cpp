// Addresses of the board's listing and search, and the handling of each reply.
#include "services/CommunityLevels.hpp"

#include "base/Log.hpp"
#include "services/CommunityListing.hpp"
#include "services/GameSettings.hpp"
#include "services/RedditLevelParser.hpp"

namespace combrite {

// Fetches the board's posts a page at a time and answers through signals. fetch_levels stores the
// terms of the request, builds the address and starts a child HttpRequest; its completion hands
// the outcome to one reading queue, whose finishing step emits levels_loaded or load_failed.
// get_next_page repeats the stored terms with the token the last handled page left in
// current_after, so it belongs after levels_loaded: called sooner, it asks for the same page
// again.
CommunityLevels::CommunityLevels(std::string base_url)
    : Node("CommunityLevels"), base_url_(std::move(base_url)) {}

// With sort "top", token "abc" and no search, the address ends in
// "/top.json?limit=20&t=all&after=abc". The sort goes in unencoded, so it must be a plain word.
std::string CommunityLevels::request_url(std::string_view sort, std::string_view after, std::string_view search) const {
    const std::string limit = "limit=" + std::to_string(GameSettings::POSTS_PER_PAGE);
    std::string url = base_url_;
    if (search.empty()) {
        url += "/" + std::string(sort) + ".json?" + limit;
    } else {
        // Encoding keeps an "&" or "=" in the search text from starting a parameter of its own;
        // restrict_sr holds the search to this board.
        url += "/search.json?q=" + HttpRequest::percent_encode(search) + "&restrict_sr=on&sort=" + std::string(sort) +
               "&" + limit;
    }
    if (sort == "top") url += "&t=all";
    // The token comes from the reply: encoded, it can only ever be the one query value.
    if (!after.empty()) url += "&after=" + HttpRequest::percent_encode(after);
    return url;
}

void CommunityLevels::fetch_levels(const std::string& sort, const std::string& after, const std::string& search) {
    // get_next_page passes these very members by reference, so each is only assigned to itself
    // then. Clearing one first would wipe the argument before request_url reads it.
    current_sort = sort;
    current_after = after;
    search_query = search;
    transport_words.clear();
    const std::string url = request_url(sort, after, search);
    Log::info("Fetching from URL: " + url);
    HttpRequest* request = add_child(std::make_unique<HttpRequest>());
    // The raw pointer stays good for the callback because the request is a child of this node and
    // is freed only after it has completed.
    request->request_completed.connect(
        [this, request](HttpRequest::Result result, int status, const std::vector<std::string>&, const std::string& body) {
            _on_request_completed(request, result, status, body);
        });
    // A request that cannot start is answered within this call, without the queue, so listeners
    // must be connected before fetching.
    if (!request->request(url)) {
        remove_child(request);
        load_failed.emit("Failed to start request", "the request could not be started");
    }
}

void CommunityLevels::get_next_page() { fetch_levels(current_sort, current_after, search_query); }

void CommunityLevels::_on_request_completed(HttpRequest* request, HttpRequest::Result result, int status,
                                            const std::string& body) {
    // The request is still emitting its signal here, so it is freed later, not at once. Its
    // failure text is copied into the task below for the same reason.
    request->queue_free();
    // Every outcome passes through the reading queue, so each reply is answered in arrival order
    // even while a large one before it is still being read.
    if (result != HttpRequest::Result::SUCCESS || body.size() > MAX_REPLY_BYTES) {
        const std::string cause =
            result == HttpRequest::Result::SUCCESS ? _cause_of(HttpRequest::Result::BODY_SIZE_LIMIT_EXCEEDED) : _cause_of(result);
        reading_.start([this, cause, words = request->failure()](const std::atomic<bool>&) {
            return [this, cause, words] {
                transport_words = words;
                load_failed.emit("Request failed", cause);
            };
        });
        return;
    }
    if (status != 200) {
        const std::string cause = status == 429 ? "it is busy and asks for a pause (HTTP 429)"
                                                : "it answered with HTTP error " + std::to_string(status);
        reading_.start([this, status, cause](const std::atomic<bool>&) {
            return [this, status, cause] { load_failed.emit("HTTP error: " + std::to_string(status), cause); };
        });
        return;
    }
    // The task holds its own copy of the body and touches no member while reading; only the
    // returned finishing step uses this node.
    reading_.start([this, body](const std::atomic<bool>& stop) -> BackgroundQueue::Finish {
        std::optional<CommunityListing::Page> page = CommunityListing::read(body, &stop);
        // A stopped read also returns nothing, so this test must come before the next one, or a
        // cancelled reply would be reported as bad JSON.
        if (stop) return {};
        if (!page) return [this] { load_failed.emit("Failed to parse JSON", "its reply was not a list of posts"); };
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

std::string CommunityLevels::_cause_of(HttpRequest::Result result) {
    switch (result) {
        case HttpRequest::Result::CANT_CONNECT: return "the connection was refused or there is no network";
        case HttpRequest::Result::TLS_HANDSHAKE_ERROR: return "the secure connection failed";
        case HttpRequest::Result::TIMEOUT: return "it did not answer in time";
        case HttpRequest::Result::BODY_SIZE_LIMIT_EXCEEDED: return "its reply was too large";
        case HttpRequest::Result::REDIRECT_LIMIT_REACHED: return "it sent the request round too many redirects";
        case HttpRequest::Result::SUCCESS:
        case HttpRequest::Result::REQUEST_FAILED: break;
    }
    return "the request failed";
}

// The token is stored before the signal, so a listener may call get_next_page at once. An empty
// token leads back to the first page; an absent one, from a reply of another shape, leaves
// current_after as it was.
void CommunityLevels::_emit_page(const LevelDataList& levels, const std::optional<std::string>& after) {
    if (after) current_after = *after;
    levels_loaded.emit(levels);
}

}  // namespace combrite
