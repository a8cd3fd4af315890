// A stand-in for the community site on 127.0.0.1, serving listing replies from the fixtures in
// tests/fixtures/community. The site prefix picks the behaviour: "" answers, "/busy" says 429,
// "/broken" sends text that is not JSON, "/quiet" sends a page without level posts, "/hostile" a post whose title and author hold
// terminal escapes, "/huge" sends
// more than the reply cap, "/flood" a page of 150 level posts, "/flaky" says 429 to the first request and answers the later ones, "/held" answers the newest listing only once release_held() is called. Every request's
// path and query is recorded.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace combrite::test {

class CommunityServer {
public:
    static constexpr const char* BOARD = "/z/uviravedizodud";

    CommunityServer() {
        server_.new_task_queue = [] { return new httplib::ThreadPool(4); };
        // One request a connection, so stopping the site never waits for an idle one.
        server_.set_keep_alive_max_count(1);
        server_.Get(R"((/[a-z]+)?/z/uviravedizodud/(new|top|search)\.json)",
                    [this](const httplib::Request& req, httplib::Response& res) { _answer(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening loop has begun would be lost, and the join would wait forever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CommunityServer() { close(); }
    CommunityServer(const CommunityServer&) = delete;
    CommunityServer& operator=(const CommunityServer&) = delete;

    // The site address to use as the community base (before the board path), with a prefix.
    std::string site(const std::string& prefix = "") const { return "http://127.0.0.1:" + std::to_string(port_) + prefix; }
    std::string board(const std::string& prefix = "") const { return site(prefix) + BOARD; }

    // Path and query of every request so far, in arrival order.
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // Stops answering: later connections are refused.
    void close() {
        release_held();
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    void release_held() {
        {
            std::lock_guard lock(mutex_);
            held_released_ = true;
        }
        held_cv_.notify_all();
    }

    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(COMBRITE_FIXTURES_DIR) + "/community/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    static std::string flood_page(int posts) {
        std::string children;
        for (int i = 0; i < posts; ++i) {
            children += std::string(i ? "," : "") + R"({"data":{"title":"Post )" + std::to_string(i) +
                        R"(","selftext":"    Combrite level v1\n    x.\n"}})";
        }
        return R"({"data":{"after":"t3_more","children":[)" + children + "]}}";
    }

    void _answer(const httplib::Request& req, httplib::Response& res) {
        const std::string prefix = req.matches[1];
        const std::string kind = req.matches[2];
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(req.target);
        }
        bool first = false;
        {
            std::lock_guard lock(mutex_);
            first = requests_.size() == 1;
        }
        if (prefix == "/busy" || (prefix == "/flaky" && first)) {
            res.status = 429;
            res.set_content("{\"message\": \"Too Many Requests\", \"error\": 429}", "application/json");
            return;
        }
        if (prefix == "/broken") return res.set_content("<html>not a listing</html>", "text/html");
        if (prefix == "/huge") return res.set_content(std::string(9 * 1024 * 1024, ' '), "application/json");
        if (prefix == "/flood") return res.set_content(flood_page(150), "application/json");
        if (prefix == "/held" && kind == "new") {
            std::unique_lock lock(mutex_);
            held_cv_.wait(lock, [this] { return held_released_; });
        }
        std::string name;
        if (prefix == "/quiet") name = "no_levels.json";
        else if (prefix == "/hostile") name = "hostile.json";
        else if (kind == "top") name = "top.json";
        else if (kind == "search") name = "search_big_flower.json";
        else name = req.get_param_value("after") == "t3_new2" ? "new_2.json" : "new_1.json";
        res.set_content(fixture(name), "application/json");
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::condition_variable held_cv_;
    bool held_released_ = false;
};

}  // namespace combrite::test
