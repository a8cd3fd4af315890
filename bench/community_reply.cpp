// A community reply of the full 8 MiB cap: the reading off the main loop (streaming JSON reader
// and level extraction), every main-loop frame from the reply's arrival to the page handed on,
// and every frame of the Community panel from New pressed to that page listed; the slowest frame
// must stay within the play screen's frame goal (1/60 s). Two shapes: many ordinary level posts, and one post
// whose body is a pack of tiny levels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "audio/NullAudioServer.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "core/MemoryClipboard.hpp"
#include "core/SceneTree.hpp"
#include "io/HttpTransport.hpp"
#include "loop/MainLoop.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/CommunityPanel.hpp"
#include "menu/Main.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/UIScaler.hpp"
#include "sdl/HeadlessRunner.hpp"
#include "services/CommunityLevels.hpp"
#include "services/CommunityListing.hpp"
#include "services/GameSettings.hpp"
#include "services/RedditLevelParser.hpp"

namespace combrite {
namespace {

constexpr std::size_t CAP = CommunityLevels::MAX_REPLY_BYTES;

std::string json_text(const std::string& text) { return nlohmann::json(text).dump(); }

std::string level_text(int n) {
    std::string text = "    Combrite level v1\n    Level " + std::to_string(n) + "\n    Bench\n\n\n";
    for (int row = 0; row < 33; ++row) text += "    " + std::string(66, '.') + "\n";
    return text;
}

std::string reply_of_posts(const std::vector<std::string>& bodies) {
    std::string reply = R"({"kind":"Listing","data":{"after":"t3_next","children":[)";
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i) reply += ',';
        reply += R"({"kind":"t3","data":{"title":"Post )" + std::to_string(i) +
                 R"(","author":"bench","ups":12,"num_comments":3,"url":"https://x/y","link_flair_text":"Easy","selftext":)" +
                 json_text(bodies[i]) + "}}";
    }
    return reply + "]}}";
}

// Ordinary posts of one large level each, as many as fit under the cap.
std::string many_posts_reply() {
    const std::string body = "My level:\n\n***\n\n" + level_text(0);
    const std::size_t per_post = reply_of_posts({body}).size() - reply_of_posts({}).size() + 1;
    // The titles' numbers grow by a few digits along the page.
    return reply_of_posts(std::vector<std::string>((CAP - 200) / (per_post + 5), body));
}

// One post whose body is a pack of the smallest levels, up to the cap.
std::string huge_pack_reply() {
    const std::string piece = "\n***\n    Combrite level v1\n    x.\n";
    const std::size_t room = CAP - reply_of_posts({""}).size() - 100;
    std::string body = "A pack.";
    for (std::size_t escaped = json_text(body).size(); escaped + json_text(piece).size() - 2 < room;
         escaped += json_text(piece).size() - 2) {
        body += piece;
    }
    return reply_of_posts({body});
}

// Hands the reply over at the next completed-I/O phase, as a backend would.
class ReplayTransport : public HttpTransport {
public:
    explicit ReplayTransport(const std::string& body) : body_(body) {}
    bool start(Id, const std::string&, ReplyHandler on_reply) override {
        handler_ = std::move(on_reply);
        return true;
    }
    void cancel(Id) override { handler_ = nullptr; }
    void deliver_completed() override {
        if (!handler_) return;
        ReplyHandler handler = std::move(handler_);
        handler_ = nullptr;
        handler(HttpReply{HttpReply::Result::SUCCESS, 200, {}, body_, {}});
    }

private:
    const std::string& body_;
    ReplyHandler handler_;
};

template <class F>
double timed_ms(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const std::string& reply_for(int shape) {
    static const std::string many = many_posts_reply();
    static const std::string pack = huge_pack_reply();
    return shape == 0 ? many : pack;
}

void BM_ReadReplyOffTheMainLoop(benchmark::State& state) {
    const std::string& reply = reply_for(static_cast<int>(state.range(0)));
    std::size_t levels = 0;
    for (auto _ : state) {
        auto page = CommunityListing::read(reply);
        levels = 0;
        for (const LevelData& post : page->posts) levels += RedditLevelParser::parse_reddit_post(post.selftext).size();
        benchmark::DoNotOptimize(levels);
    }
    state.counters["reply_MiB"] = static_cast<double>(reply.size()) / (1024.0 * 1024.0);
    state.counters["posts"] = static_cast<double>(CommunityListing::read(reply)->posts.size());
    state.counters["levels"] = static_cast<double>(levels);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_ReadReplyOffTheMainLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Frames run back to back from the fetch until the page is handed on, then the page is let go;
// the figure that matters is the slowest of these.
void BM_ReplyMainLoopFrames(benchmark::State& state) {
    Log::set_info_to_console(false);
    const std::string& reply = reply_for(static_cast<int>(state.range(0)));
    ReplayTransport transport(reply);
    HttpTransport::set_current(&transport);
    double slowest = 0.0;
    double slowest_release = 0.0;
    int frames = 0;
    std::size_t posts = 0;
    for (auto _ : state) {
        MainLoop loop;
        auto* client = loop.tree().root().add_child(std::make_unique<CommunityLevels>("http://bench/z/b"));
        LevelDataList page;
        bool arrived = false;
        client->levels_loaded.connect([&](const LevelDataList& levels) {
            page = levels;
            arrived = true;
        });
        client->load_failed.connect([&](const std::string& error, const std::string&) { state.SkipWithError(error.c_str()); });
        client->fetch_levels();
        while (!arrived && !state.error_occurred()) {
            slowest = std::max(slowest, timed_ms([&] { loop.step(1.0 / 60.0); }));
            ++frames;
        }
        posts = page.size();
        // Clearing the list lets the records go, on the main loop too.
        slowest_release = std::max(slowest_release, timed_ms([&] { page.clear(); }));
    }
    HttpTransport::set_current(nullptr);
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["release_ms"] = slowest_release;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["posts"] = static_cast<double>(posts);
}
BENCHMARK(BM_ReplyMainLoopFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every frame from New pressed in the Community panel (the list cleared, the page fetched from
// the transport, read off the main loop and listed) until the page's Load More button is in the
// list, at 1920 x 1080.
void BM_CommunityPanelPageFrames(benchmark::State& state) {
    Log::set_info_to_console(false);
    Log::set_errors_to_console(false);
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "combrite-bench-community";
    std::filesystem::create_directories(user);
    ResourcePaths::set_user_root(user);
    ResourcePaths::set_resource_root(COMBRITE_SOURCE_DIR);
    ReplayTransport transport(reply_for(static_cast<int>(state.range(0))));
    HttpTransport::set_current(&transport);
    HeadlessRunner runner{{1920, 1080}};
    MemoryClipboard clipboard;
    NullAudioServer audio;
    Clipboard::set_current(&clipboard);
    AudioServer::set_current(&audio);
    AppTheme theme;
    UIScaler scaler;
    scaler.compute_dimensions({1920, 1080});
    auto settings = std::make_unique<GameSettings>(theme);
    runner.tree().provide(theme);
    runner.tree().provide(*settings);
    runner.tree().provide(scaler);
    runner.root().add_child(std::make_unique<Main>());
    runner.step();
    AndroidMainMenu& menu = *Main::controller_of(*runner.root().children().back());
    menu.show_state_at_once("community");
    runner.step();
    double slowest = 0.0;
    int frames = 0;
    for (auto _ : state) {
        frames = 0;
        menu._on_sort_changed("new");
        while (!menu.community_panel().first_load_more_button()) {
            slowest = std::max(slowest, timed_ms([&] { runner.step(); }));
            ++frames;
        }
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["frames"] = frames;
    state.counters["items"] = static_cast<double>(menu.community_panel().items().size());
    runner.root().remove_child(runner.root().children().back().get());
    settings.reset();
    AudioServer::set_current(nullptr);
    Clipboard::set_current(nullptr);
    HttpTransport::set_current(nullptr);
    std::filesystem::remove_all(user);
}
BENCHMARK(BM_CommunityPanelPageFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace combrite
