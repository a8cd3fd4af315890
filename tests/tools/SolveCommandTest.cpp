// combrite-level solve, run on small levels as a level designer would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "LevelToolRun.hpp"

namespace {

struct SolveRun {
    int status;
    std::string out;
};

SolveRun solve(const std::string& args) {
    const std::string cmd = std::string(COMBRITE_BIN_DIR) + "/combrite-level solve " + args + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

std::string write_level(const std::string& name, const std::string& rows) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path) << "Combrite level v1\nT\nA\n\n\n" << rows;
    return path;
}

// Two blue cells the black cell's number gives at once, and a {2} marker over blue, blue, black
// whose middle cell only togetherness gives; the last two cells then stay hidden.
const char* MIXED = "x...x...|c\n..O+\n........x.\n\n........x.\n\n........o.\n";

TEST(SolveCommand, ReportsStepsAndCellsPerStageWhenStuck) {
    const SolveRun r = solve("--json " + write_level("mixed.combrite", MIXED));
    EXPECT_EQ(r.status, 1);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["solved"], false);
    EXPECT_EQ(j["steps"], 2);
    EXPECT_EQ(j["stages"]["exact"], 2);
    EXPECT_EQ(j["stages"]["togetherness"], 1);
    EXPECT_EQ(j["stages"]["interaction"], 0);
    EXPECT_EQ(j["unrevealed"], 2);
    EXPECT_EQ(j["wrong_marks"], 0);

    const SolveRun text = solve(write_level("mixed.combrite", MIXED));
    EXPECT_NE(text.out.find("stuck after 2 steps, 2 cells left"), std::string::npos) << text.out;
}

TEST(SolveCommand, SolvedLevelExitsZero) {
    const SolveRun r = solve("--json " + write_level("solved.combrite", "x...x.\n..O+\n"));
    EXPECT_EQ(r.status, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["solved"], true);
    EXPECT_EQ(j["steps"], 1);
    EXPECT_EQ(j["unrevealed"], 0);
}

TEST(SolveCommand, ALevelWhoseClaimItsCellsContradictIsBadInputNamedByItsHint) {
    // The level claims {2} for blue, black, blue: the input is wrong, not the solver.
    const std::string path = write_level("false_claim.combrite", "|c\n\nx.\n\no.\n\nx.\n");
    const combrite::test::LevelToolRun r = combrite::test::run_level_tool("solve --json " + path,
                                                                          combrite::test::Captured::STDERR);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "combrite-level solve: " + path + ": Contradicting level: the hint of the line marker at (0, 0) is marked together, but "
                            "its blue cells lie apart\n");
}

TEST(SolveCommand, UnreadableFileAndBadArguments) {
    EXPECT_EQ(solve(testing::TempDir() + "no_such.combrite").status, 3);
    EXPECT_EQ(solve("").status, 2);
}

}  // namespace
