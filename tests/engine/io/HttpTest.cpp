// HTTP GETs against a real server on 127.0.0.1: replies, status codes, time-out, body cap,
// redirect limit, several requests in flight, and delivery only from the main loop.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "io/HttpRequest.hpp"
#include "sdl/CurlHttpTransport.hpp"

namespace combrite {
namespace {

using Result = HttpRequest::Result;
using Clock = std::chrono::steady_clock;

// Starts as a failure that is not done, so a reply that never came cannot pass for a success.
struct Outcome {
    bool done = false;
    Result result = Result::REQUEST_FAILED;
    int status = 0;
    std::vector<std::string> headers;
    std::string body;
};

// One server runs on its own thread for the whole suite, while each test gets a new client
// transport. The handlers run on worker threads and share the gate's names and counters with the
// tests, always under gate_mutex_.
class HttpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A repeated run sets the suite up again: nothing of the gate may stay from the last round.
        released_.clear();
        held_ = 0;
        closing_ = false;
        server_ = new httplib::Server();
        // Enough workers that a handler still sleeping past a client's time-out blocks no other test.
        server_->new_task_queue = [] { return new httplib::ThreadPool(8); };
        server_->Get("/ok", [](const httplib::Request& req, httplib::Response& res) {
            // Sends the client's User-Agent back as a header, which lets a test see what was
            // really sent.
            res.set_header("X-Agent", req.get_header_value("User-Agent"));
            res.set_content("{\"hello\":1}", "application/json");
        });
        server_->Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_content("slow down", "text/plain");
        });
        server_->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 300 ms limit of the time-out test, yet short of the 5000 ms that
            // transport_ allows.
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            res.set_content("late", "text/plain");
        });
        server_->Get(R"(/wait/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[1])));
            res.set_content(req.matches[1], "text/plain");
        });
        // Holds its reply until the test releases that name, so the order of replies is the test's choice.
        server_->Get(R"(/held/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1];
            // A unique_lock because the wait below has to give the mutex up while it sleeps;
            // otherwise no test could release a name.
            std::unique_lock lock(gate_mutex_);
            // Counted and announced before waiting, which is what wait_until_held looks for.
            ++held_;
            gate_changed_.notify_all();
            // The condition is tested before sleeping, so a name released ahead of its request
            // passes straight through.
            gate_changed_.wait(lock, [&] { return released_.contains(name) || closing_; });
            --held_;
            res.set_content(name, "text/plain");
        });
        server_->Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Sent with its length declared up front. The chunked variant below declares none, so
            // there the cap has to be noticed while the data comes in.
            res.set_content(std::string(9 * 1024 * 1024, 'a'), "text/plain");
        });
        server_->Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // The provider is called again with the growing offset: 9 MiB in blocks of 64 KiB
                // makes 144 blocks, then done() ends the body.
                if (offset >= 9u * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                const std::string block(64 * 1024, 'b');
                return sink.write(block.data(), block.size());
            });
        });
        // The number is how many redirects are still to come: /hop/2 leads to /hop/1, then /hop/0,
        // which answers with text.
        server_->Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const int n = std::stoi(req.matches[1]);
            if (n == 0) res.set_content("arrived", "text/plain");
            else res.set_redirect("/hop/" + std::to_string(n - 1));
        });
        // The system picks a free port. Binding happens before the thread starts, so port_ is
        // known by the time a test builds a URL.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = new std::thread([] { server_->listen_after_bind(); });
        // A stop before the server listens is lost, and the join at the end would then wait forever.
        while (!server_->is_running()) std::this_thread::yield();
    }
    static void TearDownTestSuite() {
        {
            // The flag changes under the mutex, so a handler between its test and its sleep cannot
            // miss it. The inner scope ends before stop(), because the woken handlers need the
            // mutex to finish.
            std::lock_guard lock(gate_mutex_);
            closing_ = true;  // a failed test may leave replies held
            gate_changed_.notify_all();
        }
        server_->stop();
        // The thread runs inside the server object, so it has to end before the server is deleted.
        thread_->join();
        delete thread_;
        delete server_;
    }

    void SetUp() override { HttpTransport::set_current(&transport_); }
    // Runs before the fixture's members are destroyed, so the current transport does not go on
    // pointing at transport_ after its end.
    void TearDown() override { HttpTransport::set_current(nullptr); }

    static std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // The handler writes into out by reference, so out must outlive the request; the tests declare
    // it first for that reason. The caller has to keep the returned request, since a destroyed one
    // hears nothing.
    std::unique_ptr<HttpRequest> start(const std::string& path, Outcome& out) {
        auto request = std::make_unique<HttpRequest>();
        request->request_completed.connect(
            [&out](Result r, int status, const std::vector<std::string>& headers, const std::string& body) {
                out = {true, r, status, headers, body};
            });
        EXPECT_TRUE(request->request(url(path))) << path;
        return request;
    }

    // Plays the frame loop's "completed I/O" phase until every outcome is in, with a deadline.
    void pump_until_done(std::initializer_list<const Outcome*> outcomes, double max_seconds = 5.0) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(max_seconds);
        auto all_done = [&] {
            for (const Outcome* o : outcomes) if (!o->done) return false;
            return true;
        };
        while (!all_done() && Clock::now() < deadline) {
            // A bounded wait, so the deadline is looked at again even when no reply comes. Waiting
            // does not run handlers; deliver_all does, on this thread.
            transport_.wait_for_reply(50);
            CompletedIoSource::deliver_all();
        }
        // A fatal failure returns from this helper alone; the test that called it carries on with
        // its own checks.
        ASSERT_TRUE(all_done()) << "no reply before the deadline";
    }

    static inline httplib::Server* server_ = nullptr;
    static inline std::thread* thread_ = nullptr;
    static inline int port_ = 0;
    // Wakes all waiting handlers, since they share one condition variable and the one woken first
    // might be waiting for another name. Names stay released for the rest of the suite run.
    static void release(const std::string& name) {
        std::lock_guard lock(gate_mutex_);
        released_.insert(name);
        gate_changed_.notify_all();
    }
    // True once `count` requests wait at the gate together; false after the deadline.
    static bool wait_until_held(int count) {
        std::unique_lock lock(gate_mutex_);
        return gate_changed_.wait_for(lock, std::chrono::seconds(20), [&] { return held_ == count; });
    }

    // The gate is static because the handlers are lambdas without a link to any one test object.
    static inline std::mutex gate_mutex_;
    static inline std::condition_variable gate_changed_;
    static inline std::set<std::string> released_;
    static inline int held_ = 0;
    static inline bool closing_ = false;
    CurlHttpTransport transport_{CurlHttpTransport::Limits{.timeout_ms = 5000}};
};

TEST_F(HttpTest, A200ReplyArrivesWithStatusHeadersBodyAndOurUserAgent) {
    Outcome out;
    auto request = start("/ok", out);
    pump_until_done({&out});
    EXPECT_EQ(out.result, Result::SUCCESS);
    EXPECT_EQ(out.status, 200);
    EXPECT_EQ(out.body, "{\"hello\":1}");
    // Headers arrive as whole "Name: value" lines, so the expected line is put together the same
    // way.
    EXPECT_NE(std::find(out.headers.begin(), out.headers.end(), "X-Agent: " + HttpRequest::user_agent()),
              out.headers.end());
    EXPECT_TRUE(HttpRequest::user_agent().starts_with("Combrite/"));
    EXPECT_FALSE(request->is_busy());
}

// Result tells whether a reply came across, not what the server thought of the request; 429
// therefore goes with SUCCESS and is read from status.
TEST_F(HttpTest, A429IsASuccessfulTransportWithThatStatus) {
    Outcome out;
    auto request = start("/busy", out);
    pump_until_done({&out});
    EXPECT_EQ(out.result, Result::SUCCESS);
    EXPECT_EQ(out.status, 429);
}

TEST_F(HttpTest, TransportFailuresAreReportedAsSuch) {
    struct Case {
        const char* path;
        Result expected;
    };
    // Both bodies of 9 MiB pass the cap, one with a declared length and one without; /hop/6 needs
    // one redirect more than the five that are followed.
    for (const Case& c : {Case{"/big", Result::BODY_SIZE_LIMIT_EXCEEDED},
                          Case{"/big-chunked", Result::BODY_SIZE_LIMIT_EXCEEDED},
                          Case{"/hop/6", Result::REDIRECT_LIMIT_REACHED}}) {
        Outcome out;
        auto request = start(c.path, out);
        pump_until_done({&out});
        EXPECT_EQ(out.result, c.expected) << c.path;
        // What had arrived before the failure is not handed on as if it were a reply.
        EXPECT_TRUE(out.body.empty()) << c.path;
    }
}

TEST_F(HttpTest, AReplySlowerThanTheTimeOutIsATimeOut) {
    // Stands in for transport_ with 300 ms against the server's 1000 ms. Declared before the
    // request, so it is still there when the request is destroyed.
    CurlHttpTransport impatient{CurlHttpTransport::Limits{.timeout_ms = 300}};
    HttpTransport::set_current(&impatient);
    Outcome out;
    auto request = start("/slow", out);
    pump_until_done({&out});
    EXPECT_EQ(out.result, Result::TIMEOUT);
}

// The upper edge of the limit: 5, 4, 3, 2, 1, 0 is five redirects, and the reply at the end still
// arrives.
TEST_F(HttpTest, FiveRedirectsAreFollowed) {
    Outcome out;
    auto request = start("/hop/5", out);
    pump_until_done({&out});
    EXPECT_EQ(out.result, Result::SUCCESS);
    EXPECT_EQ(out.body, "arrived");
}

TEST_F(HttpTest, SeveralRequestsInFlightEachReportToItsOwnObjectInArrivalOrder) {
    Outcome first, second, third;
    std::vector<std::string> order;
    auto a = start("/held/a", first);
    auto b = start("/held/b", second);
    auto c = start("/held/c", third);
    // A second handler on the same signal, next to the one from start, so that one shared list
    // records the order across the three objects.
    for (auto* r : {a.get(), b.get(), c.get()}) {
        r->request_completed.connect(
            [&order](Result, int, const std::vector<std::string>&, const std::string& body) { order.push_back(body); });
    }
    // All three have to be at the gate together before any is released, which can happen only if
    // they are in flight at the same time.
    ASSERT_TRUE(wait_until_held(3)) << "requests ran one after another";
    // Released in an order other than that of the starts, and the next name waits until the last
    // reply is in. The order b, c, a is thus fixed and does not depend on timing.
    for (auto [name, outcome] : {std::pair{"b", &second}, std::pair{"c", &third}, std::pair{"a", &first}}) {
        release(name);
        pump_until_done({outcome}, 20.0);
    }
    EXPECT_EQ(first.body, "a");
    EXPECT_EQ(second.body, "b");
    EXPECT_EQ(third.body, "c");
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(HttpTest, RepliesWaitForTheMainLoopAndAFreedRequestHearsNothing) {
    Outcome kept, dropped;
    auto keep = start("/wait/10", kept);
    auto drop = start("/wait/10", dropped);
    // Ample time for both 10 ms replies to come in, while nothing here delivers them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(kept.done) << "a reply was delivered outside the completed-I/O phase";
    // Destroyed between the arrival of its reply and the delivery, the moment when a stale
    // callback could still fire. dropped itself lives on, so such a call would show.
    drop.reset();
    pump_until_done({&kept});
    EXPECT_FALSE(dropped.done);
}

// A refusal comes back at once as false: for text that is no URL, for a scheme other than HTTP,
// for an object that is still busy and for a process with no transport set.
TEST_F(HttpTest, ARequestThatCannotStartSaysSo) {
    HttpRequest request;
    EXPECT_FALSE(request.request("not a url"));
    EXPECT_FALSE(request.request("file:///etc/passwd"));
    // Left without a pump, so the request is still in flight when the next call is made on the
    // same object.
    EXPECT_TRUE(request.request(url("/wait/10")));
    EXPECT_FALSE(request.request(url("/ok"))) << "a second request while the first is in flight";
    HttpTransport::set_current(nullptr);
    HttpRequest orphan;
    EXPECT_FALSE(orphan.request(url("/ok")));
}

TEST(RedirectRuleTest, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
    struct Case {
        const char* url;
        std::string_view allowed;
    };
    for (const Case& c : {Case{"https://example.org/new.json", "https"}, Case{"HTTPS://example.org/", "https"},
                          Case{"http://127.0.0.1:8080/new.json", "http,https"}}) {
        EXPECT_EQ(CurlHttpTransport::redirect_protocols(c.url), c.allowed) << c.url;
    }
}

// Works on bytes, not characters: the two-byte letter C3 A9 becomes "%C3%A9". A space becomes %20
// and not a plus sign, and "%" itself turns into %25, so text that already looks encoded is
// encoded again.
TEST(PercentEncodingTest, EncodesEveryByteButTheUnreservedOnes) {
    EXPECT_EQ(HttpRequest::percent_encode("big flower"), "big%20flower");
    EXPECT_EQ(HttpRequest::percent_encode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(HttpRequest::percent_encode("a&b=c/d?e+f%"), "a%26b%3Dc%2Fd%3Fe%2Bf%25");
    EXPECT_EQ(HttpRequest::percent_encode("\xC3\xA9\xE2\x98\xBE"), "%C3%A9%E2%98%BE");
    EXPECT_EQ(HttpRequest::percent_encode(""), "");
}

}  // namespace
}  // namespace combrite
