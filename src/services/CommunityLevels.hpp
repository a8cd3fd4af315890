// The community board client: asks the board's listing or search for one page of posts at a
// time and hands each page on as records (levels_loaded) or says why it could not (load_failed).
// Replies are read off the main loop and handed on in the order they arrived. One client lives
// as a child of each menu screen; freeing it drops every request still in flight.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Node.hpp"
#include "core/Signal.hpp"
#include "io/HttpRequest.hpp"
#include "jobs/BackgroundQueue.hpp"
#include "services/GameSettings.hpp"
#include "services/LevelData.hpp"

namespace combrite {

class CommunityLevels : public Node {
public:
    // A reply larger than the transport's cap is refused even if a transport lets it through.
    static constexpr std::size_t MAX_REPLY_BYTES = 8u * 1024 * 1024;
    // The page size asked for; a reply holding more posts is cut to its first ones, so a forged
    // page cannot flood the list (listing a post costs the menu a share of a frame).
    static constexpr std::size_t MAX_POSTS_PER_PAGE = GameSettings::POSTS_PER_PAGE;

    // `base_url`: the board's address without a slash at the end (GameSettings::REDDIT_API_URL).
    explicit CommunityLevels(std::string base_url);

    // The sort, paging token and search of the last request; once its reply is handled, the
    // token is the one for the page after it ("" when the reply gave none).
    std::string current_sort = "new";
    std::string current_after;
    std::string search_query;

    Signal<const LevelDataList&> levels_loaded;
    // The error as logged, and what went wrong in the player's words ("the connection was
    // refused or there is no network").
    Signal<const std::string&, const std::string&> load_failed;
    // The transport's own words for the failure of the last request that got no reply ("Failed
    // to connect to ... port 1"), set before load_failed, for the tools; the player is shown the cause.
    std::string transport_words;

    // One page: sort "new" or "top"; `after` a paging token or ""; `search` a text or "".
    void fetch_levels(const std::string& sort = "new", const std::string& after = "", const std::string& search = "");
    // The page after the last one; the first page again when the last reply carried no token.
    void get_next_page();

    // The address fetch_levels asks for.
    std::string request_url(std::string_view sort, std::string_view after, std::string_view search) const;


private:
    void _on_request_completed(HttpRequest* request, HttpRequest::Result result, int status, const std::string& body);
    static std::string _cause_of(HttpRequest::Result result);
    void _emit_page(const LevelDataList& levels, const std::optional<std::string>& after);

    const std::string base_url_;
    BackgroundQueue reading_;
};

}  // namespace combrite
