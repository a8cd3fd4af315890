// Files the level tool writes when writing fails: a zero file-size limit stands for a full disk.
// Every command says the reason, exits 1 and leaves neither a part of a file nor an empty one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CommunityServer.hpp"
#include "LevelToolRun.hpp"

namespace {

using combrite::test::Captured;
using combrite::test::LevelToolRun;
using combrite::test::run_level_tool;

// The shell ignores the signal a write past the limit raises, so the write fails with EFBIG
// the way a full disk fails it with ENOSPC.
const std::string NO_SPACE = "trap '' XFSZ; ulimit -f 0; ";
const std::string LEVEL = std::string(COMBRITE_FIXTURES_DIR) + "/tools/small.combrite";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class WriteFailure : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::vector<std::string> left_in(const std::filesystem::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }
    // ctest runs the tests side by side, and other checkouts' runs share the folder: each has its own.
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                                      ("combrite-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                                       std::to_string(::getpid()));
};

TEST_F(WriteFailure, RenderSaysWhyAndLeavesTheOldPictureWhole) {
    const std::filesystem::path out = dir / "level.png";
    std::ofstream(out) << "the picture from before";
    const LevelToolRun r = run_level_tool("render " + LEVEL + " -o " + out.string(), Captured::STDERR, NO_SPACE);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "combrite-level render: cannot write " + out.string() + ": File too large\n");
    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the picture from before");
    EXPECT_EQ(left_in(dir), std::vector<std::string>{"level.png"});
}

TEST_F(WriteFailure, GenerateSaysWhyAndLeavesNoEmptyLevel) {
    const LevelToolRun r =
        run_level_tool("generate --size 4 --seed 3 --count 2 --out " + dir.string(), Captured::STDERR, NO_SPACE);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "combrite-level generate: cannot write " + (dir / "level_0001.combrite").string() +
                         ": File too large\n");
    EXPECT_TRUE(left_in(dir).empty());
}

TEST_F(WriteFailure, CommunitySaveSaysWhyAndLeavesNoEmptyLevel) {
    combrite::test::CommunityServer server;
    const LevelToolRun r = run_level_tool("community --save " + dir.string(), Captured::STDERR,
                                          NO_SPACE + "COMBRITE_COMMUNITY_URL='" + server.site() + "' ");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.out, "combrite-level community: cannot write " + (dir / "post001_level01.combrite").string() +
                                    ": File too large\n"))
        << r.out;
    EXPECT_TRUE(left_in(dir).empty());
}

}  // namespace
