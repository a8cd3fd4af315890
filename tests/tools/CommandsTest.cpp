// verify and generate as a level designer runs them: output lines, files written, exit codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/Log.hpp"
#include "LevelCommands.hpp"

namespace combrite {
namespace {

// Only builds the path and does not look for the file, so the test of an unreadable file can use
// it with a name that does not exist.
std::string fixture(const std::string& name) { return std::string(COMBRITE_FIXTURES_DIR) + "/content/" + name; }

// What a command returned and what it wrote to standard output; its error text is not kept.
struct Outcome {
    int code;
    std::string out;
};

// Calls the command function inside the test process, with no shell between, so arguments need no
// quoting. Info logging to the console is switched off first, because a stray line among the
// results would break json_lines.
Outcome run(int (*command)(const Args&), const Args& args) {
    Log::set_info_to_console(false);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = command(args);
    Outcome r{code, testing::internal::GetCapturedStdout()};
    // The text is dropped, but the call is needed: GoogleTest allows one capture per stream at a
    // time, so an unfinished one would abort the next run.
    testing::internal::GetCapturedStderr();
    return r;
}

// Parses each line by itself. A line that is not JSON, even a blank one, throws and so fails the
// test; empty output gives an empty list.
std::vector<nlohmann::json> json_lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(VerifyCommand, PrintsOneJsonObjectPerLevelAndFailsWhenAnyIsUnfair) {
    const Outcome r = run(run_verify, {"--json", fixture("needs_count.combrite"), fixture("two_solutions.combrite")});
    // One fair and one unfair level together give 1, so a single failure decides the exit code
    // while both levels are still reported, in the order given.
    EXPECT_EQ(r.code, 1);
    const auto lines = json_lines(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ok"], true);
    EXPECT_EQ(lines[0]["unique"], true);
    EXPECT_EQ(lines[0]["no_guess"], true);
    EXPECT_EQ(lines[0]["grade"], "remaining_count");
    EXPECT_EQ(lines[0]["rounds"]["remaining_count"], 1);
    EXPECT_EQ(lines[0]["step_solver_finishes"], false);  // the step solver never counts what is left
    EXPECT_EQ(lines[1]["ok"], false);
    EXPECT_EQ(lines[1]["unique"], false);
}

TEST(VerifyCommand, SucceedsWhenEveryLevelIsFair) {
    EXPECT_EQ(run(run_verify, {fixture("fair.combrite"), fixture("flower.combrite")}).code, 0);
}

TEST(VerifyCommand, ReportsAnUnreadableFileAsUnfairAndExitsThree) {
    const Outcome r = run(run_verify, {"--json", fixture("missing.combrite")});
    // 3 rather than the 1 of an unfair level, although the JSON line below says "ok": false in
    // both cases.
    EXPECT_EQ(r.code, 3);
    const auto lines = json_lines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["ok"], false);
    EXPECT_NE(lines[0]["error"].get<std::string>().find("Could not open file"), std::string::npos);
}

// The campaign and the first levels of each vault folder: with --full every one is solved, and
// each step is counted under one stage.
TEST(SolveCommand, FullSolvesShippedLevelsAndCountsStepsPerStage) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root(COMBRITE_SOURCE_DIR);
    for (const auto& e : std::filesystem::directory_iterator(root / "levels")) {
        if (e.path().extension() == ".combrite") files.push_back(e.path());
    }
    for (const char* folder : {"medium_11_1000", "medium_13_1000", "large_20_1000"}) {
        for (const char* name : {"level_0001.combrite", "level_0002.combrite", "level_0003.combrite"}) {
            files.push_back(root / "vault" / folder / name);
        }
    }
    int beyond_step_solver = 0;
    for (const auto& file : files) {
        // One file per run, so that the exit code and the single JSON line belong to the file
        // named in a failure message.
        const Outcome r = run(run_solve, {"--json", "--full", file.string()});
        EXPECT_EQ(r.code, 0) << file;
        const auto lines = json_lines(r.out);
        ASSERT_EQ(lines.size(), 1u) << file;
        EXPECT_EQ(lines[0]["solved"], true) << file;
        int counted = 0;
        for (const auto& [stage, steps] : lines[0]["stage_steps"].items()) counted += steps.get<int>();
        EXPECT_EQ(counted, lines[0]["steps"].get<int>()) << file;
        // Summed over all files, since a single level may need none of these stages. The keys must
        // be present even when their count is zero: lines is const, and operator[] on a const json
        // object requires the key to exist.
        for (const char* stage : {"pairs", "board", "count"}) beyond_step_solver += lines[0]["stage_steps"][stage].get<int>();
    }
    EXPECT_GT(beyond_step_solver, 0);
    // Without --full the step solver stops where its three stages do.
    const Outcome plain = run(run_solve, {"--json", (root / "vault/large_20_1000/level_0001.combrite").string()});
    // The same kind of level exits with 0 under --full, so 1 here means that the step solver alone
    // left it unfinished.
    EXPECT_EQ(plain.code, 1);
    EXPECT_FALSE(json_lines(plain.out)[0]["stage_steps"].contains("board"));
}

TEST(GenerateCommand, RejectsIncompleteRequests) {
    EXPECT_EQ(run(run_generate, {"--size", "7"}).code, 2);                              // no seed
    EXPECT_EQ(run(run_generate, {"--size", "7", "--seed", "1", "--count", "2"}).code, 2);  // no folder
    // This request and the next lack nothing, but each holds a value that is refused: a grade name
    // that is not known, and a size out of range.
    EXPECT_EQ(run(run_generate, {"--size", "7", "--seed", "1", "--grade", "hardest"}).code, 2);
    EXPECT_EQ(run(run_generate, {"--size", "99", "--seed", "1"}).code, 2);
}

TEST(GenerateCommand, WritesNumberedFairLevelsThatRepeatForTheSameSeeds) {
    const auto dir = std::filesystem::temp_directory_path() / ("combrite-generate-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const Args args{"--size", "7", "--seed", "500", "--grade", "togetherness", "--count", "3", "--out", dir.string()};
    ASSERT_EQ(run(run_generate, args).code, 0);
    std::vector<std::string> files;
    for (const char* name : {"level_0001.combrite", "level_0002.combrite", "level_0003.combrite"}) {
        files.push_back((dir / name).string());
    }
    // The grade and fairness are checked by run_verify reading the files back, not taken from what
    // generate reports.
    const Outcome verified = run(run_verify, {"--json", files[0], files[1], files[2]});
    EXPECT_EQ(verified.code, 0);
    for (const auto& line : json_lines(verified.out)) EXPECT_EQ(line["grade"], "togetherness");
    std::ifstream first(files[1]);
    const std::string before((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    // Asks for level 2 alone, with the same seed. It must equal the second file of the batch of
    // three, so a level depends on the seed and its number, not on the levels made before it in
    // the same run.
    const Args again{"--size", "7", "--seed", "500", "--grade", "togetherness", "--first", "2", "--count", "1",
                     "--out", (dir / "again").string()};
    ASSERT_EQ(run(run_generate, again).code, 0);
    std::ifstream second(dir / "again" / "level_0002.combrite");
    const std::string after((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>());
    EXPECT_EQ(before, after);
    // Also guards the comparison above: two files that could not be read would both give empty
    // text and compare equal, but would fail here.
    EXPECT_NE(before.find("Level 2"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace combrite
