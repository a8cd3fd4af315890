// combrite-level's command line: help for the tool and each command, usage errors, one table of exit codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LevelToolRun.hpp"
#include "ProjectVersion.hpp"

namespace {

using combrite::test::Captured;
using combrite::test::LevelToolRun;
using combrite::test::run_level_tool;

// This path goes into a shell command line without quotes, since run_level_tool hands its
// arguments to popen as one string, so it must hold no spaces or other characters the shell treats
// specially.
const std::string SMALL = std::string(COMBRITE_FIXTURES_DIR) + "/tools/small.combrite";
// Two tests walk this list: one looks for each name in the general help, the other runs each name
// with --help.
const std::string COMMANDS[] = {"check", "format", "solve", "verify", "generate", "render", "community"};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(LevelToolCommandLine, HelpListsEveryCommandAndTheExitCodes) {
    for (const std::string option : {"--help", "-h"}) {
        const LevelToolRun r = run_level_tool(option);
        EXPECT_EQ(r.status, 0) << option;
        // The newline and two spaces before the name and the space after it tie the match to the
        // start of a help entry, so a name that merely turns up in another command's description
        // does not count.
        for (const std::string& c : COMMANDS) EXPECT_TRUE(contains(r.out, "\n  " + c + " ")) << c;
        EXPECT_TRUE(contains(r.out, "Exit status:\n  0  success\n  1  the answer is no")) << r.out;
        EXPECT_TRUE(contains(r.out, "  4  an internal fault")) << r.out;
    }
}

TEST(LevelToolCommandLine, VersionIsTheProjectVersion) {
    const LevelToolRun r = run_level_tool("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("combrite-level ") + combrite::PROJECT_VERSION + "\n");
}

TEST(LevelToolCommandLine, EveryCommandAnswersHelpInsteadOfWorking) {
    for (const std::string& c : COMMANDS) {
        // The file is given too: help wins over doing the work.
        const LevelToolRun r = run_level_tool(c + " " + SMALL + " --help");
        EXPECT_EQ(r.status, 0) << c;
        // starts_with also proves that nothing is printed ahead of the help, neither a result nor
        // a message.
        EXPECT_TRUE(r.out.starts_with("combrite-level " + c + " - ")) << r.out;
        EXPECT_TRUE(contains(r.out, "usage: combrite-level " + c)) << r.out;
        EXPECT_TRUE(contains(r.out, "Exit status:")) << r.out;
        EXPECT_FALSE(contains(r.out, "NOT FAIR")) << r.out;
    }
}

TEST(LevelToolCommandLine, UnknownOptionsAndMissingArgumentsPrintTheUsageAndExitTwo) {
    // Each case holds the arguments, the start of the usage line and the reason. The usage tells
    // which help is shown: the general one while no valid command has been named, otherwise that
    // command's own. The empty string runs the tool with no arguments at all.
    const struct {
        std::string args, usage, reason;
    } cases[] = {
        {"", "usage: combrite-level COMMAND", "a command is needed"},
        {"play " + SMALL, "usage: combrite-level COMMAND", "unknown command play"},
        {"--bogus", "usage: combrite-level COMMAND", "unknown option --bogus"},
        {"check --bogus " + SMALL, "usage: combrite-level check", "unknown option --bogus"},
        {"check", "usage: combrite-level check", "a level file is needed"},
        {"format --json " + SMALL, "usage: combrite-level format", "unknown option --json"},
        {"solve " + SMALL + " " + SMALL, "usage: combrite-level solve", "one level file only"},
        {"verify --json -x " + SMALL, "usage: combrite-level verify", "unknown option -x"},
        {"generate --size 5 --seed 1 --bogus 1", "usage: combrite-level generate", "unknown option --bogus"},
        {"generate --size 5", "usage: combrite-level generate", "--seed is needed"},
        {"generate --size 5 --seed", "usage: combrite-level generate", "--seed needs a value"},
        {"render " + SMALL + " -o x.png --bogus", "usage: combrite-level render", "unknown option --bogus"},
        {"render " + SMALL + " -o x.png --theme blue", "usage: combrite-level render", "--theme wants dark or light, not blue"},
        {"community --colour", "usage: combrite-level community", "unknown option --colour"},
        {"community --pages 0", "usage: combrite-level community", "--pages wants a whole number from 1, not 0"},
        {"generate --size 5 --seed 1 --keep-colours", "usage: combrite-level generate", "--keep-colours needs --shape"},
    };
    for (const auto& c : cases) {
        // A run keeps only one output stream, so each case runs twice: here for the error text,
        // and below for standard output, which has to stay empty.
        const LevelToolRun r = run_level_tool(c.args, Captured::STDERR);
        EXPECT_EQ(r.status, 2) << c.args;
        // Reason and usage are matched as one piece. For plain "check" that is ": a level file is
        // needed", a line break, then "usage: combrite-level check", so the reason must end its
        // line and the usage must follow directly.
        EXPECT_TRUE(contains(r.out, ": " + c.reason + "\n" + c.usage)) << c.args << "\n" << r.out;
        EXPECT_TRUE(run_level_tool(c.args).out.empty()) << c.args;
    }
}

TEST(LevelToolCommandLine, AnUnreadableInputExitsThreeInEveryCommand) {
    const std::string missing = testing::TempDir() + "no_such_level.combrite";
    const std::string out = testing::TempDir() + "unreadable.png";
    // check and verify also get a readable file before the missing one, so a good first file must
    // not hide the failure of the second. generate reads its input through --shape.
    const std::string cases[] = {"check " + missing, "check " + SMALL + " " + missing, "format " + missing,
                                   "solve " + missing, "verify " + SMALL + " " + missing,
                                   "render " + missing + " -o " + out, "generate --shape " + missing + " --seed 1"};
    for (const std::string& args : cases) {
        const LevelToolRun r = run_level_tool(args, Captured::STDERR);
        // 3 keeps an unreadable input apart from a usage error, which is 2 in the test above.
        EXPECT_EQ(r.status, 3) << args;
        EXPECT_TRUE(contains(r.out, "Could not open file")) << args << "\n" << r.out;
    }
}

// Gives each test a fresh folder holding one plain file, a_file, which serves as an obstacle.
// GoogleTest builds a new fixture object for each test while that test is already the current one,
// so the initializer of dir can ask for its name.
class GenerateIntoFolder : public testing::Test {
protected:
    // The folder is removed first because an earlier run that died before TearDown may have left
    // one under the same process id. It must exist before a_file is written, as ofstream makes no
    // folders.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "a_file") << "in the way\n";
    }
    // Runs after a failed ASSERT as well, so a test body may return early without leaving its
    // folder behind.
    void TearDown() override { std::filesystem::remove_all(dir); }
    // ctest runs the tests side by side, and other checkouts' runs share the folder: each has its own.
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                                      ("combrite-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                                       std::to_string(::getpid()));
};

TEST_F(GenerateIntoFolder, AFolderThatCannotBeMadeIsAnErrorAndExitsOne) {
    // Two ways to fail: the target itself is a plain file, or its parent is, so that no folder can
    // be made beneath it.
    for (const std::filesystem::path& out : {dir / "a_file", dir / "a_file" / "levels"}) {
        const LevelToolRun r =
            run_level_tool("generate --size 5 --seed 3 --count 2 --out " + out.string(), Captured::STDERR);
        EXPECT_EQ(r.status, 1) << out;
        EXPECT_TRUE(contains(r.out, "cannot write levels into " + out.string() + ": ")) << r.out;
    }
    // The empty braces stand for a default directory_iterator, which is the end position. The
    // count is 1 when neither run left anything behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // only the file in the way
}

TEST_F(GenerateIntoFolder, AFolderOfLevelsEndsWithOneLineSayingWhatWasWritten) {
    const std::filesystem::path out = dir / "levels";
    // The folder does not exist yet, so the command has to make it.
    const LevelToolRun r = run_level_tool("generate --size 4 --seed 3 --count 2 --out " + out.string());
    EXPECT_EQ(r.status, 0);
    // Compared as a whole, so an extra line for each level would fail here.
    EXPECT_EQ(r.out, "2 levels written into " + out.string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(out / "level_0002.combrite"));
}

// Printed or written into a folder, a level starts at the top-left corner as format writes it.
TEST_F(GenerateIntoFolder, LevelsComeOutAsFormatWritesThem) {
    const LevelToolRun printed = run_level_tool("generate --size 4 --seed 3");
    ASSERT_EQ(printed.status, 0);
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before format reads it.
    std::ofstream(dir / "printed.combrite") << printed.out;
    ASSERT_EQ(run_level_tool("generate --size 4 --seed 3 --count 1 --out " + (dir / "levels").string()).status, 0);
    for (const std::filesystem::path& level : {dir / "printed.combrite", dir / "levels" / "level_0001.combrite"}) {
        std::ifstream in(level);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Each file is compared byte for byte with what format makes of that same file; the
        // printed level and the one in the folder are not compared with each other.
        EXPECT_EQ(text, run_level_tool("format " + level.string()).out) << level;
    }
}

TEST_F(GenerateIntoFolder, ALevelThatCannotBeWrittenIsAnErrorAndExitsOne) {
    // A folder where the first level's file should go.
    std::filesystem::create_directories(dir / "level_0001.combrite");
    // The output folder itself is fine here, so the failure comes from the single file, and the
    // message names that file instead of the folder.
    const LevelToolRun r = run_level_tool("generate --size 5 --seed 3 --count 2 --out " + dir.string(), Captured::STDERR);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.out, "cannot write " + (dir / "level_0001.combrite").string() + ": ")) << r.out;
    // Two levels were asked for; the second must be absent because the command stops at the first
    // one it cannot write.
    EXPECT_FALSE(std::filesystem::exists(dir / "level_0002.combrite"));
}

}  // namespace

// With options the tool prints the code on a line of its own and then the level; with a code it
// prints the level alone. The first output is therefore split before the two are compared.
TEST(LevelToolRandom, ACodeOfTheOptionsPrintsTheSameLevelAsTheCodeItself) {
    const LevelToolRun by_options = run_level_tool("random --size small --grade togetherness --seed 99");
    ASSERT_EQ(by_options.status, 0);
    const std::string code = by_options.out.substr(0, by_options.out.find('\n'));
    // The + 1 steps over the line break after the code. Without any line break, code would be the
    // whole output and substr would throw, which fails the test.
    const std::string text = by_options.out.substr(code.size() + 1);
    EXPECT_TRUE(text.starts_with("Combrite level v1\nRandom " + code + "\n")) << by_options.out;
    const LevelToolRun by_code = run_level_tool("random " + code);
    ASSERT_EQ(by_code.status, 0);
    EXPECT_EQ(by_code.out, text);
}

// The cases cover a missing, repeated or malformed code, then option values that are refused
// singly or in combination, and last an incomplete set of options. The seed 1048576 is one above
// the highest accepted value, so it checks the exact limit.
TEST(LevelToolRandom, ABadCodeOrOptionSaysWhatIsWrongAndExitsTwo) {
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"random", "a code is needed"},
        {"random S1-0000-0 S1-0000-0", "one code at a time"},
        {"random S1-0000", "seven letters and digits"},
        {"random --size huge --grade exact --seed 1", "--size takes quick, small, medium or large"},
        {"random --size large --grade exact --seed 1", "large levels are not made at the grade exact"},
        {"random --size small --grade exact --seed 1048576", "--seed takes a whole number from 0 to 1048575"},
        {"random --size small --grade exact", "--size, --grade and --seed go together"},
    };
    for (const auto& c : cases) {
        const LevelToolRun run = run_level_tool(c.args, Captured::STDERR);
        EXPECT_EQ(run.status, 2) << c.args;
        // Only part of the message is matched, and the full text is shown on failure, so the
        // wording around it may change freely.
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << " said: " << run.out;
    }
}
