// The community client against a stand-in site on 127.0.0.1: the addresses it asks for, the
// pages and records it hands on, paging, failures with their texts, and overlapping requests.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/LogCapture.hpp"
#include "CommunityServer.hpp"
#include "loop/MainLoop.hpp"
#include "sdl/CurlHttpTransport.hpp"
#include "services/CommunityLevels.hpp"

namespace combrite {
namespace {

using test::CommunityServer;
using Clock = std::chrono::steady_clock;

// What the client said, in order: a page of records or a failure text.
using Heard = std::variant<LevelDataList, std::string>;

// Runs real HTTP requests from a client in a scene tree to a local server and collects what the
// client's two signals say. A test makes a client, calls a fetch, steps the loop until enough
// answers are in heard_, then reads them by index. Clients made in the same test share heard_, so
// an index counts answers across all of them.
class CommunityLevelsTest : public ::testing::Test {
protected:
    // The transport is reached through a process-wide pointer, so it has to be set before a fetch.
    // TearDown clears it while transport_ still exists, which keeps the pointer from outliving the
    // member.
    void SetUp() override { HttpTransport::set_current(&transport_); }
    void TearDown() override { HttpTransport::set_current(nullptr); }

    // The prefix goes into the server's board address and picks how the server behaves, such as
    // "/busy" or "/held".
    CommunityLevels& client(const std::string& prefix = "") { return client_at(server_.board(prefix)); }
    // Both signals are connected before the client joins the tree, so even a failure raised inside
    // the first fetch is recorded. The tree owns the client; the returned reference lasts as long
    // as the client stays in it.
    CommunityLevels& client_at(const std::string& base) {
        auto made = std::make_unique<CommunityLevels>(base);
        made->levels_loaded.connect([this](const LevelDataList& levels) { heard_.emplace_back(levels); });
        made->load_failed.connect([this](const std::string& error, const std::string&) { heard_.emplace_back(error); });
        return *loop_.tree().root().add_child(std::move(made));
    }

    // Runs frames until the client has said `count` things in all, with a generous deadline.
    void run_until_heard(std::size_t count) {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (heard_.size() < count && Clock::now() < deadline) {
            // Waiting on the transport first keeps the loop from spinning through empty frames;
            // the step after it is what lets the client handle the reply.
            transport_.wait_for_reply(20);
            loop_.step(1.0 / 60.0);
        }
        // The count is the total since heard_ was last cleared, and an answer too many fails as
        // well. ASSERT leaves only this helper, so the calling test carries on after a failure
        // here.
        ASSERT_EQ(heard_.size(), count) << "the client did not answer in time";
    }

    // A missing answer makes at() throw, and one of the other kind makes std::get throw, so a page
    // expected where a failure came ends the test instead of reading wrong data.
    const LevelDataList& page(std::size_t i) const { return std::get<LevelDataList>(heard_.at(i)); }
    const std::string& failure(std::size_t i) const { return std::get<std::string>(heard_.at(i)); }
    static std::vector<std::string> titles(const LevelDataList& levels) {
        std::vector<std::string> out;
        for (const auto& l : levels) out.push_back(l->title);
        return out;
    }

    // Members are destroyed in reverse order: the loop with its clients goes before the transport
    // they use, and the transport before the server.
    CommunityServer server_;
    // Ten seconds is half the deadline in run_until_heard, so a request that hangs has time to
    // come back as a failure text.
    CurlHttpTransport transport_{CurlHttpTransport::Limits{.timeout_ms = 10000}};
    MainLoop loop_;
    std::vector<Heard> heard_;
};

// Builds addresses without sending anything. The parts keep a fixed order: limit, then t=all for
// the top sort, then the after token. A search uses search.json and puts the query and the sort
// ahead of the limit. Query and token are percent-encoded byte by byte, so the two UTF-8 bytes of
// an accented e become %C3%A9.
TEST_F(CommunityLevelsTest, AddressFormsOfListingTopSearchAndPaging) {
    const CommunityLevels c("https://site/z/b");
    struct Case {
        std::string sort, after, search, expected;
    };
    const Case cases[] = {
        {"new", "", "", "https://site/z/b/new.json?limit=20"},
        {"top", "", "", "https://site/z/b/top.json?limit=20&t=all"},
        {"top", "T", "", "https://site/z/b/top.json?limit=20&t=all&after=T"},
        {"new", "t3_abc", "", "https://site/z/b/new.json?limit=20&after=t3_abc"},
        {"new", "", "big flower", "https://site/z/b/search.json?q=big%20flower&restrict_sr=on&sort=new&limit=20"},
        {"top", "t3_x", "caf\xC3\xA9 & co", "https://site/z/b/search.json?q=caf%C3%A9%20%26%20co&restrict_sr=on&sort=top&limit=20&t=all&after=t3_x"},
        // A token from the reply can never add to or end the query.
        {"new", "x&limit=100#top", "", "https://site/z/b/new.json?limit=20&after=x%26limit%3D100%23top"},
    };
    for (const Case& k : cases) EXPECT_EQ(c.request_url(k.sort, k.after, k.search), k.expected);
}

TEST_F(CommunityLevelsTest, TheNewestPageArrivesAsRecordsWithTheirLevelsAndToken) {
    LogCapture log;
    CommunityLevels& c = client();
    c.fetch_levels();
    EXPECT_TRUE(log.contains("Fetching from URL: " + server_.board() + "/new.json?limit=20"));
    EXPECT_EQ(c.current_sort, "new");
    run_until_heard(1);
    // The server notes the path and query without the host, whereas the log line above holds the
    // full address.
    EXPECT_EQ(server_.requests(), std::vector<std::string>{"/z/uviravedizodud/new.json?limit=20"});
    const LevelDataList& levels = page(0);
    ASSERT_EQ(titles(levels), (std::vector<std::string>{"Three little ones", "Any tips for togetherness?", "An orchard of cells"}));
    const LevelData& pack = *levels[0];
    EXPECT_EQ(pack.author, "hexmaker");
    EXPECT_EQ(pack.upvotes, 12) << "ups 12.0";
    EXPECT_EQ(pack.comments, 4);
    EXPECT_EQ(pack.difficulty, "Easy-Medium");
    EXPECT_EQ(pack.url, "https://community.example/z/uviravedizodud/comments/pack3/");
    ASSERT_EQ(pack.level_texts.size(), 3u);
    EXPECT_EQ(pack.level_texts[1], "Combrite level v1\nPack B\nMaker\nSecond of three\n\nx...O.\n\n");
    // A post without a level in its text is still handed on as a record; its list of levels is
    // just empty.
    EXPECT_TRUE(levels[1]->level_texts.empty());
    EXPECT_EQ(levels[1]->comments, 0) << "no num_comments";
    EXPECT_EQ(levels[2]->difficulty, "Hard") << "no flair, and the title holds 'orchard'";
    EXPECT_EQ(levels[2]->level_texts.size(), 1u);
    // The token from the reply is kept in the client, where get_next_page picks it up.
    EXPECT_EQ(c.current_after, "t3_new2");
    EXPECT_TRUE(c.children().empty()) << "the request object is released";
}

TEST_F(CommunityLevelsTest, PagingFollowsTheTokenAndANullTokenStartsOver) {
    CommunityLevels& c = client();
    c.fetch_levels();
    run_until_heard(1);
    c.get_next_page();
    run_until_heard(2);
    EXPECT_EQ(titles(page(1)), std::vector<std::string>{"From the second page"});
    EXPECT_EQ(page(1)[0]->difficulty, "Hard") << "flair HARD";
    EXPECT_EQ(c.current_after, "") << "the second page's after is null";
    // With no token left, the next page is asked for without an after part, which is the first
    // page again, as the third recorded request shows.
    c.get_next_page();
    run_until_heard(3);
    EXPECT_EQ(titles(page(2)), titles(page(0)));
    EXPECT_EQ(server_.requests(), (std::vector<std::string>{"/z/uviravedizodud/new.json?limit=20",
                                                            "/z/uviravedizodud/new.json?limit=20&after=t3_new2",
                                                            "/z/uviravedizodud/new.json?limit=20"}));
}

TEST_F(CommunityLevelsTest, TopAndSearchAskForTheirAddresses) {
    CommunityLevels& c = client();
    c.fetch_levels("top");
    run_until_heard(1);
    c.fetch_levels("new", "", "big flower");
    EXPECT_EQ(c.search_query, "big flower");
    // Two, not one: the answer to the first fetch is still counted.
    run_until_heard(2);
    EXPECT_EQ(titles(page(0)), std::vector<std::string>{"Best of all time"});
    EXPECT_EQ(titles(page(1)), std::vector<std::string>{"A big flower"});
    EXPECT_EQ(page(1)[0]->difficulty, "") << "flair Expert, no word in the title";
    EXPECT_EQ(server_.requests(),
              (std::vector<std::string>{"/z/uviravedizodud/top.json?limit=20&t=all",
                                        "/z/uviravedizodud/search.json?q=big%20flower&restrict_sr=on&sort=new&limit=20"}));
}

TEST_F(CommunityLevelsTest, FailuresAreReportedWithTheirTextsAndKeepThePagingFields) {
    struct Case {
        std::string prefix, expected;
    };
    const Case cases[] = {
        {"/busy", "HTTP error: 429"},
        {"/broken", "Failed to parse JSON"},
        {"/huge", "Request failed"},
    };
    for (const Case& k : cases) {
        // Each round adds a further client to the same tree, so the list is emptied to let the
        // count start again from one.
        heard_.clear();
        CommunityLevels& c = client(k.prefix);
        // The token is passed in by hand. A successful reply would replace it with its own, so
        // finding it unchanged shows that a failure leaves it alone.
        c.fetch_levels("top", "t3_keep");
        run_until_heard(1);
        EXPECT_EQ(failure(0), k.expected) << k.prefix;
        EXPECT_EQ(c.current_sort, "top");
        EXPECT_EQ(c.current_after, "t3_keep") << "the next page repeats the failed request";
    }
}

TEST_F(CommunityLevelsTest, APageHoldingMorePostsThanAskedForIsCut) {
    client("/flood").fetch_levels();
    run_until_heard(1);
    // Twenty is the limit sent in the request. The client holds to it even when the server does
    // not, and keeps the posts from the front of the page.
    ASSERT_EQ(page(0).size(), 20u);
    EXPECT_EQ(page(0).back()->title, "Post 19");
    EXPECT_EQ(page(0).back()->level_texts, std::vector<std::string>{"Combrite level v1\nx.\n"});
}

TEST_F(CommunityLevelsTest, ARefusedConnectionIsAFailedRequest) {
    // A port that was just free: nothing listens there.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-filled, so the port is 0 and the system picks a free one at bind. getsockname then
    // reads which one it was, and closing the socket leaves it without a listener.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The socket address holds the port in network byte order; without ntohs a little-endian
    // machine would print another number.
    const int port = ntohs(address.sin_port);
    client_at("http://127.0.0.1:" + std::to_string(port) + CommunityServer::BOARD).fetch_levels();
    run_until_heard(1);
    EXPECT_EQ(failure(0), "Request failed");
}

TEST_F(CommunityLevelsTest, ARequestThatCannotStartFailsAtOnce) {
    CommunityLevels& c = client();
    CommunityLevels& bad = client_at("not an address");
    bad.fetch_levels();
    // No frame has run yet: the failure is signalled from inside fetch_levels, so a caller must be
    // ready for it before the call returns.
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(failure(0), "Failed to start request");
    EXPECT_TRUE(bad.children().empty());
    // The other way a start can fail: the address is good, but there is no transport to carry the
    // request.
    HttpTransport::set_current(nullptr);
    c.fetch_levels();
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(failure(1), "Failed to start request");
}

TEST_F(CommunityLevelsTest, OverlappingRequestsAnswerInArrivalOrderAndTheLastReplySetsTheToken) {
    // The server holds back the reply to the first request until release_held, so the second one
    // overtakes it.
    CommunityLevels& c = client("/held");
    c.fetch_levels("new");
    c.fetch_levels("top");
    EXPECT_EQ(c.children().size(), 2u) << "one request object each";
    run_until_heard(1);
    EXPECT_EQ(titles(page(0)), std::vector<std::string>{"Best of all time"});
    EXPECT_EQ(c.current_after, "");
    server_.release_held();
    run_until_heard(2);
    EXPECT_EQ(titles(page(1))[0], "Three little ones");
    EXPECT_EQ(c.current_sort, "top") << "set by the last request";
    // The sort is set when a request is made and the token when a reply comes, so after an overlap
    // the two can belong to different requests: here "top" with the token of the "new" page.
    EXPECT_EQ(c.current_after, "t3_new2") << "set by the last reply";
    loop_.step(1.0 / 60.0);
    EXPECT_TRUE(c.children().empty());
}

}  // namespace
}  // namespace combrite
