// The game program's command line as a player or a script meets it: help, version, usage errors,
// and a clear refusal when its resources are missing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/ResourcePaths.hpp"
#include "ProjectVersion.hpp"

namespace {

namespace fs = std::filesystem;

// Starts the built program through the shell and judges it by what a caller can see: exit status,
// standard output, standard error and the files it leaves. Every test goes through run(), which
// reads the output from a pipe and the errors from a file it deletes afterwards; run_game() is the
// short form for the program in the build folder. Tests that need files make a folder with the
// process id in its name and remove it as their last step.
struct GameRun {
    int status = -1;
    std::string out, err;
};

// A file that cannot be opened gives an empty text, the same as an empty file.
std::string read_file(const fs::path& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        std::array<char, 4096> buf{};
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), f)) text.append(buf.data(), n);
        std::fclose(f);
    }
    return text;
}

// The program text goes into the shell line unquoted, so it may be more than a path: one test puts
// a cd and environment settings in front. The error file is named by test and process, so one test
// must not have two runs going at once.
GameRun run(const std::string& program, const std::string& args) {
    // Test runs of other builds on the machine share the folder.
    const fs::path err = fs::path(testing::TempDir()) /
                         ("combrite-err-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                          "-" + std::to_string(::getpid()));
    // The redirection stands last and so binds to the final command; after "cd dir && game" it
    // catches the game's errors, not those of cd.
    const std::string command = program + " " + args + " 2>" + err.string();
    GameRun r;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code; it becomes -1, which no test expects.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after pclose, when the program has finished writing its errors.
    r.err = read_file(err);
    fs::remove(err);
    return r;
}

GameRun run_game(const std::string& args) { return run(std::string(COMBRITE_BIN_DIR) + "/combrite", args); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(GameCommandLine, HelpShowsTheUsageOptionsControlsAndExitCodes) {
    // In the last case the size is malformed, yet help still wins with status 0 and no error text.
    for (const std::string args : {"--help", "-h", "--size 12 --help"}) {
        const GameRun r = run_game(args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_TRUE(r.out.starts_with("combrite - ")) << r.out;
        for (const std::string part : {"usage: combrite [--size WxH] [--verbose]", "\nOptions:\n  --size WxH",
                                       "--screenshot FILE", "\nControls:\n", "\nExit status:\n  0  ",
                                       "\n  2  the command line is wrong"}) {
            EXPECT_TRUE(contains(r.out, part)) << part;
        }
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

TEST(GameCommandLine, VersionIsTheProjectVersion) {
    const GameRun r = run_game("--version");
    EXPECT_EQ(r.status, 0);
    // Compared as a whole, so a single extra line of output would fail.
    EXPECT_EQ(r.out, std::string("combrite ") + combrite::PROJECT_VERSION + "\n");
}

TEST(GameCommandLine, AWrongCommandLineSaysWhatIsWrongAndShowsTheUsage) {
    // Each reason is only the start of the expected message. "0x100" has the right form but a zero
    // width, and "M3-8F2K" has six letters and digits where seven are wanted.
    const struct {
        std::string args, reason;
    } cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--size", "--size needs a value"},
        {"--size 0x100", "--size wants WIDTHxHEIGHT"},
        {"--after soon --screenshot x.png", "--after wants a number of seconds"},
        {"--menu", "--menu needs a value"},
        {"a.combrite b.combrite", "one level file only"},
        {"a.combrite --editor", "--menu, a level file, --code and --editor exclude each other"},
        {"--code M3-8F2K", "--code wants a random level's code: A level code has seven letters and digits"},
        {"--editor a.combrite b.combrite", "one level file only"},
        {"--after 2", "--after needs --screenshot"},
    };
    for (const auto& c : cases) {
        const GameRun r = run_game(c.args);
        // Status 2 is the one the help text lists for a wrong command line; the reason and usage
        // must go to standard error and leave standard output empty.
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.err.starts_with("combrite: " + c.reason)) << r.err;
        EXPECT_TRUE(contains(r.err, "\nusage: combrite [--size WxH] [--verbose]")) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(GameCommandLine, ARelativeDataFolderIsIgnoredForTheOneInHome) {
    const fs::path dir = fs::path(testing::TempDir()) / ("combrite-xdg-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    // The cd makes the test folder the working directory, so a relative data folder, if it were
    // used, would appear as dir/relative where the check below can see it. HOME is changed for
    // this one command, and shot.png also lands in the test folder.
    const GameRun r = run("cd " + dir.string() + " && HOME=" + (dir / "home").string() +
                              " XDG_DATA_HOME=relative " + std::string(COMBRITE_BIN_DIR) + "/combrite",
                          "--menu settings --screenshot shot.png --after 0");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_directory(dir / "home" / ".local" / "share" / "combrite"));
    EXPECT_FALSE(fs::exists(dir / "relative"));
    fs::remove_all(dir);
}

TEST(GameCommandLine, WithoutItsResourcesTheGameSaysWhereItLookedAndExitsOne) {
    // A copy of the program in a folder with no resources beside it, as in a broken install.
    const fs::path dir = fs::path(testing::TempDir()) / ("combrite-bare-" + std::to_string(::getpid())) / "bin";
    // The program sits one level down in bin because ../share/combrite is searched too; that way
    // this path also stays inside the test's own folder. Cleaning up therefore has to remove the
    // parent.
    fs::remove_all(dir.parent_path());
    fs::create_directories(dir);
    fs::copy_file(fs::path(COMBRITE_BIN_DIR) / "combrite", dir / "combrite");
    // The folders the copy must report: its own, the share folder next to it, and the last of
    // searched_roots(), which does not depend on where the copy lies.
    const std::vector<fs::path> searched{dir, dir.parent_path() / "share" / "combrite",
                                         combrite::ResourcePaths::searched_roots().back()};
    // With resources in that last folder the copy would start normally, so the refusal cannot be
    // tested on such a machine.
    if (combrite::ResourcePaths::holds_resources(searched.back())) {
        fs::remove_all(dir.parent_path());
        GTEST_SKIP() << "the game is installed under " << searched.back() << ", where the copy finds it";
    }
    const fs::path shot = dir / "shot.png";
    const GameRun r = run((dir / "combrite").string(), "--screenshot " + shot.string() + " --after 0");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.starts_with("combrite: cannot find the game's levels, vault and assets folders; looked in:\n"))
        << r.err;
    // The newlines on both sides require each folder to fill a line of its own, so a longer path
    // that merely contains it does not count.
    for (const fs::path& folder : searched) EXPECT_TRUE(contains(r.err, "\n  " + folder.string() + "\n")) << folder;
    EXPECT_FALSE(fs::exists(shot));
    fs::remove_all(dir.parent_path());
}

// A file far past what a level may be is refused from its size, without reading it: as the level
// to play, and as the editor's.
TEST(GameCommandLine, AHugeLevelFileIsRefusedAsTooLargeWithoutBeingRead) {
    const fs::path dir = fs::path(testing::TempDir()) / ("combrite-huge-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path huge = dir / "huge.combrite";
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // file is resized. With a valid first line, the refusal cannot be blamed on a wrong header.
    std::ofstream(huge) << "Combrite level v1\n";
    // The ull suffix matters: 10 * 2^30 is 10737418240, more than a 32-bit int holds.
    fs::resize_file(huge, 10ull << 30);  // 10 GiB, sparse
    for (const std::string& args : {huge.string(), "--editor " + huge.string()}) {
        const GameRun r = run_game(args + " --size 320x240 --after 0 --screenshot " + (dir / "shot.png").string());
        EXPECT_EQ(r.status, 3) << args << "\n" << r.err;
        EXPECT_TRUE(contains(r.err, "too large")) << args << "\n" << r.err;
    }
    fs::remove_all(dir);
}

// A picture that cannot be written is a failure with the system's reason, and leaves nothing
// behind: not in a missing folder, and not where a folder stands in the picture's place.
TEST(GameCommandLine, AScreenshotThatCannotBeWrittenExitsOneWithTheReasonAndLeavesNoFile) {
    const fs::path dir = fs::path(testing::TempDir()) / ("combrite-shot-" + std::to_string(::getpid()));
    // Makes the test folder and, inside it, a folder with the picture's name for the second case;
    // "missing" is deliberately not created.
    fs::create_directories(dir / "shot.png");
    const struct {
        fs::path shot;
        std::string reason;
    } cases[] = {{dir / "missing" / "shot.png", "No such file or directory"}, {dir / "shot.png", "Is a directory"}};
    for (const auto& c : cases) {
        const GameRun r = run_game("--size 320x240 --after 0 --screenshot " + c.shot.string());
        EXPECT_EQ(r.status, 1) << c.shot << "\n" << r.err;
        EXPECT_TRUE(contains(r.err, "cannot write the image " + c.shot.string() + ": " + c.reason)) << r.err;
    }
    // The listing must equal the one folder made above, so a leftover temporary file fails the
    // test, and so does a "missing" folder created by the game.
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{dir / "shot.png"}) << "no temporary file stays";
    fs::remove_all(dir);
}

}  // namespace
