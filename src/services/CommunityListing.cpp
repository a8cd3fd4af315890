// A streaming reader of listing replies: follows data.children[].data and data.after, and reads
// every other member only far enough to step over it. A member given twice counts as its last.
#include "services/CommunityListing.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "io/Json.hpp"

namespace combrite {

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t sequence_length(std::string_view text, std::size_t i) {
    // Past the end this gives 0, which is no continuation byte, so a sequence cut off by the end
    // of the text counts as invalid without a separate bounds check.
    const auto byte = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    const auto follows = [&](std::size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(k) >= low && byte(k) <= high;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    // Leads 0xC0 and 0xC1 are left out because they could only spell ASCII in two bytes. The
    // narrower second bytes after 0xE0 and 0xF0 refuse such overlong forms too, and the one after
    // 0xF4 stops at U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
    if (lead == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;  // no surrogates
    if (lead >= 0xE1 && lead <= 0xEF) return follows(1) && follows(2) ? 3 : 0;
    if (lead == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
    if (lead == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequence_length(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Works byte by byte on A to Z only, so multi-byte characters pass unchanged and the locale plays
// no part.
std::string lower_ascii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// What the next value stands for, decided by the key before it or the array holding it.
enum class Slot { IGNORED, TOP, LISTING, CHILDREN, CHILD, POST, TITLE, AUTHOR, UPS, COMMENTS, URL, SELFTEXT, FLAIR, AFTER };
// The containers open around the reading point.
enum class Frame { SKIPPED, TOP, LISTING, CHILDREN, CHILD, POST };

// A scalar value as the record reads it: a text, a number, or neither.
struct Scalar {
    // Points into the parser's own string, which lasts only for the callback; _take copies what it
    // keeps.
    const std::string* text = nullptr;
    std::optional<std::int64_t> number;
};

// Keeps its place with frames_, the stack of open containers, and next_, the slot the coming value
// fills. A key sets next_ by the innermost frame; an opening, a scalar or a close resets it for a
// following array element. A record is filled in post_, moves to child_post_ when its object
// closes and to posts_ when the child closes. A callback that returns false ends the parse.
class ListingReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ListingReader(const std::atomic<bool>* stop) : stop_(stop) {}

    CommunityListing::Page page() && {
        CommunityListing::Page page;
        page.posts = std::move(posts_);
        // Without a "children" array the token stays absent, which tells a reply of another shape
        // from a last page, whose token is "".
        if (shaped_) page.after = std::move(after_);
        return page;
    }

    bool null() override { return _value({}); }
    bool boolean(bool) override { return _value({}); }
    bool number_integer(number_integer_t n) override { return _value({nullptr, n}); }
    bool number_unsigned(number_unsigned_t n) override {
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        // Numbers above the signed maximum are held at it; a plain cast would turn them negative.
        return _value({nullptr, static_cast<std::int64_t>(std::min<std::uint64_t>(n, max))});
    }
    bool number_float(number_float_t n, const string_t&) override { return _value({nullptr, Json::to_integer(n)}); }
    bool string(string_t& s) override { return _value({&s, std::nullopt}); }
    bool binary(binary_t&) override { return _value({}); }

    bool key(string_t& k) override {
        if (_stopped()) return false;
        next_ = _slot_for_key(k);
        return true;
    }

    bool start_object(std::size_t) override {
        if (!_may_open()) return false;
        switch (next_) {
            case Slot::TOP: return _open(Frame::TOP);
            case Slot::LISTING: _start_listing(); return _open(Frame::LISTING);
            case Slot::CHILD: child_post_.reset(); return _open(Frame::CHILD);
            case Slot::POST:
                // A second "data" object in the same child starts from a fresh record, so no title
                // or flair of the first one leaks into it.
                post_ = LevelData{};
                flair_.reset();
                return _open(Frame::POST);
            // A container where a scalar belongs counts as absent: a title given as an object
            // becomes "Untitled", and what is inside is stepped over.
            default: _take({}); return _open(Frame::SKIPPED);
        }
    }
    bool start_array(std::size_t) override {
        if (!_may_open()) return false;
        if (next_ == Slot::CHILDREN) {
            posts_.clear();
            shaped_ = true;
            return _open(Frame::CHILDREN);
        }
        _take({});
        return _open(Frame::SKIPPED);
    }
    bool end_object() override { return _close(); }
    bool end_array() override { return _close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool _stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }
    // Both openings ask this first, so frames_ never grows past Json::MAX_DEPTH; one level more
    // fails the whole read.
    bool _may_open() const { return !_stopped() && frames_.size() < static_cast<std::size_t>(Json::MAX_DEPTH); }

    bool _open(Frame frame) {
        frames_.push_back(frame);
        next_ = _slot_for_element();
        return true;
    }

    bool _close() {
        const Frame closing = frames_.back();
        frames_.pop_back();
        if (closing == Frame::POST) {
            // Worked out only at the close, because title and flair may come in either order and
            // may be repeated.
            post_.difficulty = CommunityListing::difficulty_of(flair_, post_.title);
            child_post_ = std::move(post_);
        } else if (closing == Frame::CHILD && child_post_) {
            // Only a child that still holds a post adds a record; one without "data" adds nothing.
            posts_.push_back(std::move(*child_post_));
            child_post_.reset();
        }
        next_ = _slot_for_element();
        return true;
    }

    Slot _slot_for_element() const {
        if (frames_.empty()) return Slot::IGNORED;
        // Elements of "children" have no key before them, so the slot must be set again after each
        // one. A stray number in the array fills a CHILD slot, is ignored, and the next object is
        // still read as a child.
        return frames_.back() == Frame::CHILDREN ? Slot::CHILD : Slot::IGNORED;
    }

    // The same key means different things by frame: "data" is the listing at the top and the post
    // inside a child. Within a skipped container no key matches, so a "title" nested deeper in a
    // post cannot overwrite the post's own.
    Slot _slot_for_key(std::string_view k) const {
        switch (frames_.back()) {
            case Frame::TOP: return k == "data" ? Slot::LISTING : Slot::IGNORED;
            case Frame::LISTING:
                if (k == "children") return Slot::CHILDREN;
                return k == "after" ? Slot::AFTER : Slot::IGNORED;
            case Frame::CHILD: return k == "data" ? Slot::POST : Slot::IGNORED;
            case Frame::POST:
                if (k == "title") return Slot::TITLE;
                if (k == "author") return Slot::AUTHOR;
                if (k == "ups") return Slot::UPS;
                if (k == "num_comments") return Slot::COMMENTS;
                if (k == "url") return Slot::URL;
                if (k == "selftext") return Slot::SELFTEXT;
                if (k == "link_flair_text") return Slot::FLAIR;
                return Slot::IGNORED;
            default: return Slot::IGNORED;
        }
    }

    // A new listing replaces the one read before it, also when it is no object at all.
    void _start_listing() {
        shaped_ = false;
        posts_.clear();
        after_.clear();
    }

    bool _value(const Scalar& value) {
        _take(value);
        next_ = _slot_for_element();
        return true;
    }

    // Applies a scalar, or a container read as absent (empty Scalar), to the slot it fills.
    void _take(const Scalar& value) {
        // Only texts pass; a null, number or container gives the fallback.
        const auto text_or = [&](std::string fallback) { return value.text ? *value.text : fallback; };
        switch (next_) {
            case Slot::LISTING: _start_listing(); break;
            case Slot::CHILDREN:
                posts_.clear();
                shaped_ = false;
                break;
            // For a child with "data" as an object and then "data": 5, the last one counts, so the
            // post already read is dropped.
            case Slot::POST: child_post_.reset(); break;
            case Slot::AFTER: after_ = text_or(""); break;
            case Slot::TITLE: post_.title = text_or("Untitled"); break;
            case Slot::AUTHOR: post_.author = text_or("Unknown"); break;
            case Slot::URL: post_.url = text_or(""); break;
            case Slot::SELFTEXT: post_.selftext = text_or(""); break;
            case Slot::UPS: post_.upvotes = value.number.value_or(0); break;
            case Slot::COMMENTS: post_.comments = value.number.value_or(0); break;
            case Slot::FLAIR:
                if (value.text) flair_ = *value.text;
                else flair_.reset();
                break;
            default: break;
        }
    }

    const std::atomic<bool>* stop_;
    std::vector<Frame> frames_;
    // Starts at TOP for the outermost value only; no later step sets it again. A reply that is an
    // array at the top is therefore skipped whole and gives an empty page.
    Slot next_ = Slot::TOP;
    bool shaped_ = false;  // the last listing holds a "children" array
    std::vector<LevelData> posts_;
    std::string after_;
    std::optional<LevelData> child_post_;  // the last "data" post of the child being read
    LevelData post_;
    std::optional<std::string> flair_;
};

}  // namespace

std::optional<CommunityListing::Page> CommunityListing::read(std::string_view body, const std::atomic<bool>* stop) {
    // No JSON text holds a raw NUL, and the parser would take one for the end of the text.
    if (body.find('\0') != std::string_view::npos) return std::nullopt;
    // Declared out here because body may view it until the parse ends. The records hold copies, so
    // nothing in the page points into it.
    std::string repaired;
    if (!is_valid_utf8(body)) {
        repaired = valid_utf8(body);
        body = repaired;
    }
    ListingReader reader(stop);
    // Bad JSON, too deep nesting and a raised stop flag all end here alike; a caller that must
    // tell them apart checks its flag.
    if (!nlohmann::json::sax_parse(body.begin(), body.end(), &reader)) return std::nullopt;
    return std::move(reader).page();
}

std::string CommunityListing::difficulty_of(std::optional<std::string_view> flair, std::string_view title) {
    const std::string f = flair ? lower_ascii(*flair) : std::string();
    // Two-word ranges first: "easy-medium" would otherwise read as "Easy".
    for (const auto& [word, shown] : {std::pair{"easy-medium", "Easy-Medium"}, std::pair{"medium-hard", "Medium-Hard"},
                                      std::pair{"easy-hard", "Easy-Hard"}, std::pair{"easy", "Easy"},
                                      std::pair{"medium", "Medium"}, std::pair{"hard", "Hard"}}) {
        if (f.find(word) != std::string::npos) return shown;
    }
    // Reached when the flair is missing or names no difficulty. The title is tested for single
    // words only, in this order, so "Medium to hard" gives "Medium".
    const std::string t = lower_ascii(title);
    for (const auto& [word, shown] : {std::pair{"easy", "Easy"}, std::pair{"medium", "Medium"}, std::pair{"hard", "Hard"}}) {
        if (t.find(word) != std::string::npos) return shown;
    }
    return "";
}

std::string CommunityListing::valid_utf8(std::string_view text) {
    static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequence_length(text, i);
        if (n == 0) {
            // Goes on by a single byte, so each byte that starts no valid sequence gets its own
            // mark: E2 82 followed by "a" becomes two marks and then "a".
            out += REPLACEMENT;
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace combrite
