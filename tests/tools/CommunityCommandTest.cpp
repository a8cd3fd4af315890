// combrite-level community against a stand-in site on 127.0.0.1: its lines, JSON, saved files,
// paging, failures and exit codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommunityServer.hpp"
#include "LevelToolRun.hpp"

namespace {

using combrite::test::Captured;
using combrite::test::CommunityServer;
using combrite::test::LevelToolRun;
using combrite::test::run_level_tool;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text closed by a newline counts as a line: "a\nb" gives just "a", so output without its
    // final newline shows up as a missing element.
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

class CommunityCommand : public ::testing::Test {
protected:
    LevelToolRun community(const std::string& args, const std::string& prefix = "", Captured captured = Captured::STDOUT) {
        return run_level_tool_with_site(server_.site(prefix), args, captured);
    }
    // Takes the whole address, so a test can also name a site that server_ does not serve. The
    // setting is shell text put in front of the command, inside single quotes, so site must not
    // hold a single quote itself.
    static LevelToolRun run_level_tool_with_site(const std::string& site, const std::string& args, Captured captured) {
        // The tool reads the site's address from the same setting as the game.
        return run_level_tool("community " + args, captured, "COMBRITE_COMMUNITY_URL='" + site + "' ");
    }
    // GoogleTest builds a new fixture object for each test, so requests() holds only what the
    // running test caused.
    CommunityServer server_;
};

TEST_F(CommunityCommand, PrintsOneLinePerPostThatHoldsLevels) {
    const LevelToolRun r = community("");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines_of(r.out),
              (std::vector<std::string>{
                  "  1  \"Three little ones\" by hexmaker, 12 upvotes, 4 comments, Easy-Medium, 3 levels",
                  "  2  \"An orchard of cells\" by treefan, 3 upvotes, 1 comment, Hard, 1 level"}));
    // Comparing the whole list also proves that without --pages just one page is fetched.
    EXPECT_EQ(server_.requests(), std::vector<std::string>{"/z/uviravedizodud/new.json?limit=20"});
}

TEST_F(CommunityCommand, JsonGivesOneObjectPerPostWithItsLevelTexts) {
    const LevelToolRun r = community("--json --pages 5");
    ASSERT_EQ(r.status, 0);
    const std::vector<std::string> lines = lines_of(r.out);
    // Two records come from the first page and one from the second. The test has to stop here on
    // another count, because lines[0] and lines[2] are indexed below.
    ASSERT_EQ(lines.size(), 3u) << r.out;
    const nlohmann::json pack = nlohmann::json::parse(lines[0]);
    // The first two level texts keep the blank line that parted them from the next level; the
    // third ends with a single newline. The whole object is compared, so an extra key fails too.
    EXPECT_EQ(pack, (nlohmann::json{{"title", "Three little ones"},
                                    {"author", "hexmaker"},
                                    {"upvotes", 12},
                                    {"comments", 4},
                                    {"difficulty", "Easy-Medium"},
                                    {"url", "https://community.example/z/uviravedizodud/comments/pack3/"},
                                    {"levels",
                                     {"Combrite level v1\nPack A\nMaker\nFirst of three\n\nx...O.\n\n",
                                      "Combrite level v1\nPack B\nMaker\nSecond of three\n\nx...O.\n\n",
                                      "Combrite level v1\nPack C\nMaker\nThird of three\n\nx...O.\n"}}}));
    EXPECT_EQ(nlohmann::json::parse(lines[2])["title"], "From the second page");
    // Five pages were allowed, but the second page carried no token: the tool stops there.
    EXPECT_EQ(server_.requests(), (std::vector<std::string>{"/z/uviravedizodud/new.json?limit=20",
                                                            "/z/uviravedizodud/new.json?limit=20&after=t3_new2"}));
}

TEST_F(CommunityCommand, TopAndSearchAskForTheirListings) {
    EXPECT_EQ(lines_of(community("--top").out),
              std::vector<std::string>{"  1  \"Best of all time\" by legend, 999 upvotes, 88 comments, Medium, 1 level"});
    // The inner quotes are for the shell, which passes the two words as one argument; the tool
    // then has to write the space as %20 in its query.
    EXPECT_EQ(lines_of(community("--search 'big flower'").out),
              std::vector<std::string>{"  1  \"A big flower\" by gardener, 7 upvotes, 2 comments, no difficulty, 1 level"});
    // Both runs used the same server, so its list holds their requests in the order of the runs.
    EXPECT_EQ(server_.requests(),
              (std::vector<std::string>{"/z/uviravedizodud/top.json?limit=20&t=all",
                                        "/z/uviravedizodud/search.json?q=big%20flower&restrict_sr=on&sort=new&limit=20"}));
}

TEST_F(CommunityCommand, SaveWritesEveryLevelTextUnderANameOfPositionsAndSaysWhere) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("community-save-" + std::to_string(::getpid()));
    // An earlier process may have had the same id, and a leftover file would upset the exact
    // listing below. The folder is not created again here: the tool has to make it.
    std::filesystem::remove_all(dir);
    const LevelToolRun r = community("--save " + dir.string());
    ASSERT_EQ(r.status, 0);
    // The first number is the post's place in the listing, the second the level's place within
    // that post. The three-level pack gives post001_level01 to 03 and the next post starts again
    // at level01.
    const std::vector<std::string> names = {"post001_level01.combrite", "post001_level02.combrite",
                                            "post001_level03.combrite", "post002_level01.combrite"};
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) found.push_back(entry.path().filename());
    // A directory iterator promises no order; the zero-padded numbers make sorting by text the
    // same as sorting by position.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, names);
    for (const std::string& name : names) {
        EXPECT_NE(r.out.find("saved " + (dir / name).string() + "\n"), std::string::npos) << r.out;
    }
    std::ifstream in(dir / "post001_level02.combrite");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "Combrite level v1\nPack B\nMaker\nSecond of three\n\nx...O.\n\n");
}

TEST_F(CommunityCommand, APageWithoutLevelPostsPrintsNothing) {
    const LevelToolRun r = community("", "/quiet");
    // Finding no levels is a valid answer, not a failure, so the status stays 0.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST_F(CommunityCommand, ControlCharactersOfPostTextAreNotPrinted) {
    // Printable remains such as [31m stay in the line; without a control character before them a
    // terminal shows them as plain text.
    EXPECT_EQ(community("", "/hostile").out, "  1  \"Red [31m alert 2J\" by x y, 1 upvote, 0 comments, no difficulty, 1 level\n");
}

TEST_F(CommunityCommand, AFailurePrintsTheClientsTextAndExitsOne) {
    struct Case {
        std::string prefix, expected;
    };
    const std::string board = "/z/uviravedizodud/new.json?limit=20: ";
    for (const Case& c : {Case{"/busy", "HTTP error: 429: " + server_.site("/busy") + board + "it is busy and asks for a pause (HTTP 429)\n"},
                          Case{"/broken", "Failed to parse JSON: " + server_.site("/broken") + board +
                                              "its reply was not a list of posts\n"}}) {
        const LevelToolRun r = community("", c.prefix, Captured::STDERR);
        EXPECT_EQ(r.status, 1) << c.prefix;
        EXPECT_EQ(r.out, "combrite-level community: " + c.expected) << c.prefix;
    }
    // Nothing listens on port 1: the address and the transport's words for the refusal.
    const LevelToolRun refused = run_level_tool_with_site("http://127.0.0.1:1", "", Captured::STDERR);
    EXPECT_EQ(refused.status, 1);
    // Only the start is compared, since what follows is the transport's own wording.
    EXPECT_TRUE(refused.out.starts_with("combrite-level community: Request failed: http://127.0.0.1:1" + board +
                                        "the connection was refused or there is no network (Failed to connect to "))
        << refused.out;
}

TEST_F(CommunityCommand, AnAddressThatIsNeitherHttpNorHttpsIsRefusedBeforeAnyRequest) {
    for (const std::string site : {"ftp://127.0.0.1", "file:///etc", "127.0.0.1:8080"}) {
        const LevelToolRun r = run_level_tool_with_site(site, "", Captured::STDERR);
        EXPECT_EQ(r.status, 1) << site;
        // The message speaks of the address and not of a failed request, which tells this check
        // apart from a transport error.
        EXPECT_EQ(r.out, "combrite-level community: the board's address " + site +
                             "/z/uviravedizodud is neither http:// nor https:// (COMBRITE_COMMUNITY_URL)\n");
    }
}

TEST_F(CommunityCommand, BadArgumentsAreAUsageError) {
    for (const char* args : {"--pages 0", "--pages x", "--search", "--color"}) {
        EXPECT_EQ(community(args).status, 2) << args;
    }
    // The arguments are judged before the network is used: four bad runs leave the list empty.
    EXPECT_TRUE(server_.requests().empty());
}

}  // namespace

namespace {

// The documentation's example board, served as a folder of files the way its page says.
TEST(CommunityExampleBoard, ReadsAsTheDocumentationSays) {
    httplib::Server files;
    // A missing folder makes this return false. Stopping is still harmless here, as the thread
    // does not exist yet.
    ASSERT_TRUE(files.set_mount_point("/", std::string(COMBRITE_SOURCE_DIR) + "/docs/community-board"));
    // Each connection closes after one reply, so no worker is left waiting on an idle one when the
    // server stops.
    files.set_keep_alive_max_count(1);
    const int port = files.bind_to_any_port("127.0.0.1");
    // The wait below matters for the end of the test as well: stop() acts on a running server, and
    // without it join() would not return.
    std::thread serving([&] { files.listen_after_bind(); });
    while (!files.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string site = "COMBRITE_COMMUNITY_URL='http://127.0.0.1:" + std::to_string(port) + "' ";
    const LevelToolRun newest = run_level_tool("community", Captured::STDOUT, site);
    const LevelToolRun top = run_level_tool("community --top --json", Captured::STDOUT, site);
    files.stop();
    // Checks that can leave the test early come after this line, because destroying a thread that
    // was not joined ends the whole process.
    serving.join();
    EXPECT_EQ(newest.status, 0);
    EXPECT_EQ(newest.out, "  1  \"Two looks\" by combrite, 3 upvotes, 1 comment, Easy, 2 levels\n");
    ASSERT_EQ(top.status, 0);
    // Parsing the whole output demands a single record: text after the first object would make
    // parse throw.
    EXPECT_EQ(nlohmann::json::parse(top.out)["title"], "First Look, alone");
}

}  // namespace
