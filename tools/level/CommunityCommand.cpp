// community: reads the community board the way the game's Community panel does and prints the
// posts that hold levels, as lines or JSON, optionally saving every level text as a file.
#include <charconv>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/ExitCode.hpp"
#include "base/TextPreview.hpp"
#include "Counted.hpp"
#include "io/FileSystem.hpp"
#include "io/Json.hpp"
#include "LevelCommands.hpp"
#include "LevelToolHelp.hpp"
#include "loop/MainLoop.hpp"
#include "sdl/CurlHttpTransport.hpp"
#include "services/CommunityLevels.hpp"
#include "services/GameSettings.hpp"

namespace combrite {

namespace {

// Past the transport's own time-out: a reply that never comes counts as a failed request.
constexpr auto PAGE_DEADLINE = std::chrono::seconds(60);

struct Request {
    std::string sort = "new";
    std::string search;
    int pages = 1;
    bool json = false;
    std::optional<std::filesystem::path> save_dir;
    std::string error;  // what is wrong with the command line; empty when it is right
};

Request parse(const Args& args) {
    Request r;
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        const bool takes_value = a == "--search" || a == "--save" || a == "--pages";
        if (a == "--top") r.sort = "top";
        else if (a == "--json") r.json = true;
        else if (!takes_value) r.error = (a.starts_with('-') ? "unknown option " : "unexpected argument ") + a;
        else if (i + 1 >= args.size()) r.error = a + " needs a value";
        else if (a == "--search") r.search = args[++i];
        else if (a == "--save") r.save_dir = args[++i];
        else {
            const std::string& v = args[++i];
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), r.pages);
            if (ec != std::errc() || end != v.data() + v.size() || r.pages < 1) {
                r.error = "--pages wants a whole number from 1, not " + v;
            }
        }
    }
    return r;
}

// Post text is outside input: control characters (terminal escapes among them) are not printed.
std::string printable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            out += ' ';
            i += c1 ? 1 : 0;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void print_line(int position, const LevelData& post) {
    std::cout << std::setw(3) << position << "  \"" << printable(post.title) << "\" by " << printable(post.author)
              << ", " << counted(post.upvotes, "upvote", "upvotes") << ", "
              << counted(post.comments, "comment", "comments") << ", "
              << (post.difficulty.empty() ? std::string("no difficulty") : post.difficulty) << ", "
              << counted(static_cast<std::int64_t>(post.level_texts.size()), "level", "levels") << '\n';
}

void print_json(const LevelData& post) {
    const nlohmann::json j{{"title", post.title},       {"author", post.author},         {"upvotes", post.upvotes},
                           {"comments", post.comments}, {"difficulty", post.difficulty}, {"url", post.url},
                           {"levels", post.level_texts}};
    std::cout << Json::stringify(j) << '\n';
}

// File names come from the post's place in the listing and the level's place in the post only.
std::string file_name(int position, std::size_t level) {
    std::ostringstream name;
    name << "post" << std::setw(3) << std::setfill('0') << position << "_level" << std::setw(2) << level + 1
         << ".combrite";
    return name.str();
}

bool save(const std::filesystem::path& dir, int position, const LevelData& post, std::ostream& report) {
    for (std::size_t i = 0; i < post.level_texts.size(); ++i) {
        const std::filesystem::path path = dir / file_name(position, i);
        if (const auto written = FileSystem::write_text(path.string(), post.level_texts[i]); !written) {
            LevelToolHelp::error("community", "cannot write " + path.string() + ": " + written.error);
            return false;
        }
        report << "saved " << path.string() << '\n';
    }
    return true;
}

// One page, or the failure text; the frame loop runs until the client answers.
struct PageResult {
    LevelDataList levels;
    std::string error;
};

// Asks for the page with `ask` and runs the frame loop until the client answers; a failure is
// said with the address and its cause.
PageResult fetch_page(MainLoop& loop, CurlHttpTransport& transport, CommunityLevels& client,
                      const std::function<void()>& ask) {
    std::optional<PageResult> result;
    Connection loaded = client.levels_loaded.connect([&](const LevelDataList& l) { result = PageResult{l, ""}; });
    Connection failed = client.load_failed.connect([&](const std::string& error, const std::string& cause) {
        // The token stays the one asked with until a page arrives.
        const std::string url = client.request_url(client.current_sort, client.current_after, client.search_query);
        const std::string words = client.transport_words.empty() ? "" : " (" + client.transport_words + ")";
        result = PageResult{{}, error + ": " + url + ": " + cause + words};
    });
    // Connected first: a request that cannot start fails at once, inside `ask`.
    ask();
    const auto deadline = std::chrono::steady_clock::now() + PAGE_DEADLINE;
    while (!result && std::chrono::steady_clock::now() < deadline) {
        // Returns early when a reply arrives; a read page waits at most this long for its frame.
        transport.wait_for_reply(5);
        loop.step(1.0 / 60.0);
    }
    loaded.disconnect();
    failed.disconnect();
    return result.value_or(PageResult{{}, "Request failed: no answer within " +
                                              std::to_string(PAGE_DEADLINE.count()) + " s"});
}

}  // namespace

int run_community(const Args& args) {
    const Request request = parse(args);
    if (!request.error.empty()) return LevelToolHelp::usage_error("community", request.error);
    const std::string address = GameSettings::community_address();
    if (!CurlHttpTransport::is_http_address(address)) {
        LevelToolHelp::error("community", "the board's address " + TextPreview::of(address) +
                                              " is neither http:// nor https:// (COMBRITE_COMMUNITY_URL)");
        return ExitCode::NO;
    }
    if (request.save_dir) {
        std::error_code ec;
        std::filesystem::create_directories(*request.save_dir, ec);
        if (ec) {
            LevelToolHelp::error("community", "cannot make " + request.save_dir->string() + ": " + ec.message());
            return ExitCode::NO;
        }
    }
    CurlHttpTransport transport;
    HttpTransport::set_current(&transport);
    MainLoop loop;
    CommunityLevels& client = *loop.tree().root().add_child(std::make_unique<CommunityLevels>(address));
    std::ostream& report = request.json ? std::cerr : std::cout;
    int status = ExitCode::SUCCESS;
    int position = 0;
    for (int page = 0; page < request.pages; ++page) {
        const PageResult result = fetch_page(loop, transport, client, [&] {
            if (page == 0) client.fetch_levels(request.sort, "", request.search);
            else client.get_next_page();
        });
        if (!result.error.empty()) {
            LevelToolHelp::error("community", result.error);
            status = ExitCode::NO;
            break;
        }
        for (const auto& post : result.levels) {
            if (post->level_texts.empty()) continue;  // the game does not list it either
            ++position;
            if (request.json) print_json(*post);
            else print_line(position, *post);
            if (request.save_dir && !save(*request.save_dir, position, *post, report)) status = ExitCode::NO;
        }
        // The board starts over after its last page; the tool stops there instead.
        if (client.current_after.empty()) break;
    }
    loop.tree().root().remove_child(&client);
    HttpTransport::set_current(nullptr);
    return status;
}

}  // namespace combrite
