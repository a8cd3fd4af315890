// The --json commands of combrite-level: one record a file in one shape, for levels that are
// fair, unfair or unreadable, and for file names that are not UTF-8.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelToolRun.hpp"

namespace {

using combrite::test::Captured;
using combrite::test::LevelToolRun;
using combrite::test::run_level_tool;

// Each test runs combrite-level on level files and checks the exit status with either the JSON
// records on standard output or the messages on standard error. A fair, an unfair and a missing
// file serve as the three standard inputs, and records() turns the output into one JSON value per
// line. Status 0 stands for success, 1 for a level judged unfair and 3 for a file that cannot be
// read. Later tests add odd file names and standard input.
const std::string CONTENT = std::string(COMBRITE_FIXTURES_DIR) + "/content/";
// Built from CONTENT, which must stay above: objects at namespace scope are initialised in the
// order they are written.
const std::string FAIR = CONTENT + "fair.combrite";
const std::string UNFAIR = CONTENT + "needs_guess.combrite";
const std::string MISSING = testing::TempDir() + "no_such_level.combrite";

// A line that is not JSON makes parse throw and so fails the test. Text after the last newline is
// left out.
std::vector<nlohmann::json> records(const std::string& out) {
    std::vector<nlohmann::json> rows;
    std::size_t start = 0;
    for (std::size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1)
        rows.push_back(nlohmann::json::parse(out.substr(start, nl - start)));
    return rows;
}

TEST(JsonRecord, EveryCommandGivesEachFileARecordOfOneShape) {
    const struct {
        std::string command;
        int status;  // for the fair, the unfair and the missing file together
    } cases[] = {{"check", 3}, {"verify", 3}, {"lessons", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const LevelToolRun r = run_level_tool(c.command + " --json " + FAIR + " " + UNFAIR + " " + MISSING);
        // The unfair file alone would give 1 and the missing one 3; with both in a run, 3 is what
        // the caller sees.
        EXPECT_EQ(r.status, c.status);
        const std::vector<nlohmann::json> rows = records(r.out);
        ASSERT_EQ(rows.size(), 3u) << r.out;
        EXPECT_EQ(rows[0]["file"], FAIR);
        EXPECT_EQ(rows[0]["ok"], true);
        EXPECT_TRUE(rows[0]["error"].is_null());
        EXPECT_EQ(rows[2], (nlohmann::json{{"file", MISSING}, {"ok", false}, {"error", "Could not open file: " + MISSING + " (No such file or directory)"}}));
        // check reads a level without judging it, so its records are not tested for a grade,
        // rounds or an unfairness error.
        if (c.command == "check") continue;
        EXPECT_EQ(rows[0]["grade"], "exact");
        EXPECT_EQ(rows[1]["ok"], false);
        EXPECT_TRUE(rows[1]["error"].get<std::string>().starts_with("NOT FAIR")) << rows[1];
        EXPECT_FALSE(rows[1].contains("grade")) << "a grade is given only to a fair level";
        EXPECT_EQ(rows[0]["rounds"],
                  (nlohmann::json{{"exact", 1}, {"togetherness", 0}, {"pairs", 0}, {"many_hints", 0}, {"remaining_count", 0}}));
    }
    const LevelToolRun solved = run_level_tool("solve --json " + FAIR);
    EXPECT_EQ(solved.status, 0);
    EXPECT_EQ(records(solved.out).at(0)["file"], FAIR);
    EXPECT_TRUE(records(solved.out).at(0)["error"].is_null());
    const LevelToolRun missing = run_level_tool("solve --json " + MISSING);
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(records(missing.out).at(0)["error"], "Could not open file: " + MISSING + " (No such file or directory)");
}

TEST(JsonRecord, ReadErrorsGoToStandardErrorInTheToolsOneForm) {
    for (const std::string command : {"check", "verify", "lessons", "solve", "format"}) {
        // The option carries its own leading space because it is joined straight onto the
        // command's name.
        for (const std::string json : {"", " --json"}) {
            if (command == "format" && !json.empty()) continue;
            const LevelToolRun r = run_level_tool(command + json + " " + MISSING, Captured::STDERR);
            EXPECT_EQ(r.status, 3) << command << json;
            // The path appears twice: once from the tool, naming the file it was working on, and
            // once within the reader's message.
            EXPECT_EQ(r.out, "combrite-level " + command + ": " + MISSING + ": Could not open file: " + MISSING + " (No such file or directory)\n")
                << command << json;
        }
    }
    EXPECT_EQ(run_level_tool("verify " + MISSING).out, "1 file, 0 fair, 0 not, 1 unreadable\n")
        << "a file that cannot be read is not counted as unfair";
}

TEST(JsonRecord, AnUnfairLevelIsANoForEveryCommandThatJudgesIt) {
    for (const std::string command : {"verify", "lessons", "solve"}) {
        EXPECT_EQ(run_level_tool(command + " " + UNFAIR).status, 1) << command;
    }
}

TEST(JsonRecord, AFileNameThatIsNotUtf8IsReplacedInTheJson) {
    // Neither byte is valid here: FF never occurs in UTF-8, and C3 needs a continuation byte after
    // it, which "(" is not.
    const std::string name = "bad\xFF\xC3(name.combrite";
    const std::string path = testing::TempDir() + name;
    std::ifstream fair(FAIR);
    // The temporary stream closes at the end of this statement, so the copy is complete before the
    // tool opens it.
    std::ofstream(path) << fair.rdbuf();
    // EF BF BD is U+FFFD, the replacement character. Each bad byte becomes one, and the "(" after
    // C3 is kept.
    const std::string shown = testing::TempDir() + "bad\xEF\xBF\xBD\xEF\xBF\xBD(name.combrite";
    for (const std::string command : {"check", "verify", "lessons", "solve"}) {
        const LevelToolRun r = run_level_tool(command + " --json '" + path + "'");
        EXPECT_EQ(r.status, 0) << command;
        const std::vector<nlohmann::json> rows = records(r.out);
        ASSERT_EQ(rows.size(), 1u) << command << ": " << r.out;
        EXPECT_EQ(rows[0]["file"], shown) << command;
    }
}

TEST(JsonRecord, StandardInputAndTheEndOfOptions) {
    const LevelToolRun piped = run_level_tool("check --json - < " + FAIR);
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(records(piped.out).at(0)["file"], "-");
    EXPECT_EQ(records(piped.out).at(0)["ok"], true);

    // A level named like an option, in the folder the tool runs in.
    std::ifstream fair(FAIR);
    std::ofstream(testing::TempDir() + "--json") << fair.rdbuf();
    // The folder is changed first so that the bare name --json finds the file. After "--" it is
    // taken as a name, and the plain text answer shows that it did not switch on JSON.
    const LevelToolRun ended = run_level_tool("verify -- --json", Captured::STDOUT, "cd '" + testing::TempDir() + "' && ");
    EXPECT_EQ(ended.status, 0);
    EXPECT_TRUE(ended.out.starts_with("--json: fair")) << ended.out;
}

}  // namespace
