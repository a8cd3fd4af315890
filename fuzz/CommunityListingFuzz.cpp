// Any bytes as a reply of the community board: the streaming reader gives exactly what a plain
// reading of the parsed document gives (records, defaults, the paging token, refusals), and
// every text it hands on is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.hpp"
#include "io/Json.hpp"
#include "services/CommunityListing.hpp"

namespace combrite {
namespace {

// The reply shape read the simple way, through the parsed document.
std::optional<CommunityListing::Page> read_whole(std::string_view body) {
    // The parser gets the repaired text while CommunityListing::read gets the raw body, so the two
    // agree only if the reader treats bad UTF-8 as valid_utf8 does.
    const auto document = Json::parse(CommunityListing::valid_utf8(body));
    if (!document) return std::nullopt;
    CommunityListing::Page page;
    const nlohmann::json* listing = Json::get_object(*document, "data");
    const nlohmann::json* children = listing ? Json::get_array(*listing, "children") : nullptr;
    // A document that parses but holds no children array is an empty page, not a refusal. The
    // token then keeps its default, even if the listing carries an "after".
    if (!children) return page;
    for (const nlohmann::json& child : *children) {
        const nlohmann::json* post = Json::get_object(child, "data");
        // A child without a data object adds no record and does not end the loop.
        if (!post) continue;
        LevelData d;
        // The defaults stand in only where the read gives no value; a title that is present but
        // empty stays empty.
        d.title = Json::get_string(*post, "title").value_or("Untitled");
        d.author = Json::get_string(*post, "author").value_or("Unknown");
        d.upvotes = Json::get_integer(*post, "ups").value_or(0);
        d.comments = Json::get_integer(*post, "num_comments").value_or(0);
        d.url = Json::get_string(*post, "url").value_or("");
        d.selftext = Json::get_string(*post, "selftext").value_or("");
        // The title must be set by now, as the difficulty is drawn from the flair and the title
        // together, the default title included.
        d.difficulty = CommunityListing::difficulty_of(Json::get_string(*post, "link_flair_text"), d.title);
        page.posts.push_back(std::move(d));
    }
    // Reached only with a children array, so listing is not null here. A missing token becomes an
    // empty text, which differs from the unset token of the early return.
    page.after = Json::get_string(*listing, "after").value_or("");
    return page;
}

bool is_valid_utf8(const std::string& text) { return CommunityListing::valid_utf8(text) == text; }

}  // namespace
}  // namespace combrite

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace combrite;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::optional<CommunityListing::Page> page = CommunityListing::read(body);
    const std::optional<CommunityListing::Page> whole = read_whole(body);
    // Has to come before the reads below: once both agree, testing page alone is enough to
    // dereference whole.
    fuzz_check(page.has_value() == whole.has_value(), "the reader refuses exactly what the document parser refuses");
    if (!page) return 0;
    fuzz_check(page->after == whole->after, "the paging token agrees with the document");
    fuzz_check(page->posts == whole->posts, "the records agree with the document");
    for (const LevelData& post : page->posts) {
        fuzz_check(is_valid_utf8(post.title) && is_valid_utf8(post.author) && is_valid_utf8(post.url) &&
                       is_valid_utf8(post.selftext),
                   "every text handed on is valid UTF-8");
    }
    if (page->after) fuzz_check(is_valid_utf8(*page->after), "the token is valid UTF-8");
    return 0;
}
