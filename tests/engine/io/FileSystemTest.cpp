// User storage and shipped resources: reads, listings, atomic replacement, deletion.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "base/ResourcePaths.hpp"
#include "io/FileSystem.hpp"
#include "io/StorageSync.hpp"

namespace combrite {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("combrite_test_files_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "user");
        fs::create_directories(root_ / "res" / "levels" / "sub");
        // Written before a.combrite, so that a listing in order of creation would fail the sorting
        // check.
        std::ofstream(root_ / "res" / "levels" / "b.combrite") << "B";
        std::ofstream(root_ / "res" / "levels" / "a.combrite") << "A text\nline 2\n";
        // These roots are static state of the process, so each SetUp points them at its own folder
        // again.
        ResourcePaths::set_user_root(root_ / "user");
        ResourcePaths::set_resource_root(root_ / "res");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Bare names of everything in user storage, dot files included, so a leftover temporary shows
    // up whatever it is called. directory_iterator promises no order; the callers expect at most
    // one name.
    std::vector<std::string> user_files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_ / "user")) names.push_back(e.path().filename());
        return names;
    }

    fs::path root_;
};

TEST_F(FileSystemTest, ReadsAResourceWholeAndListsAFolderSortedWithFolderFlags) {
    EXPECT_EQ(FileSystem::read_text("res://levels/a.combrite"), "A text\nline 2\n");
    const std::vector<FileSystem::Entry> expected{{"a.combrite", false}, {"b.combrite", false}, {"sub", true}};
    EXPECT_EQ(FileSystem::list_folder("res://levels"), expected);
    // A missing folder gives an empty list, while a missing file gives no value, which keeps it
    // apart from a file that is there but empty.
    EXPECT_TRUE(FileSystem::list_folder("res://missing").empty());
    EXPECT_FALSE(FileSystem::read_text("res://levels/missing.combrite").has_value());
}

TEST_F(FileSystemTest, WritesTestsReadsAndDeletesUserFiles) {
    EXPECT_FALSE(FileSystem::file_exists("user://save.json"));
    ASSERT_TRUE(FileSystem::write_text("user://save.json", "{\"a\":1}"));
    EXPECT_TRUE(FileSystem::file_exists("user://save.json"));
    EXPECT_EQ(FileSystem::read_text("user://save.json"), "{\"a\":1}");
    ASSERT_TRUE(FileSystem::write_text("user://save.json", "{}"));
    EXPECT_EQ(FileSystem::read_text("user://save.json"), "{}");
    EXPECT_EQ(user_files(), std::vector<std::string>{"save.json"});  // no temporary file left
    EXPECT_TRUE(FileSystem::remove_file("user://save.json"));
    EXPECT_FALSE(FileSystem::file_exists("user://save.json"));
    // Removing a file that is already gone counts as success: what the caller wants holds.
    EXPECT_TRUE(FileSystem::remove_file("user://save.json"));
}

TEST_F(FileSystemTest, AReplacedFileKeepsItsModeAndANewOneGetsTheUsualMode) {
    const fs::path file = root_ / "user" / "save.json";
    ASSERT_TRUE(FileSystem::write_text("user://save.json", "old"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
    // Narrowed to a mode that differs from the 0644 of a new file. A replacement that swaps in a
    // new file without carrying the mode over would show 0644 here.
    fs::permissions(file, fs::perms(0600));
    ASSERT_TRUE(FileSystem::write_text("user://save.json", "new"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    EXPECT_EQ(FileSystem::read_text("user://save.json"), "new");
}

TEST_F(FileSystemTest, AFailedWriteGivesTheSystemsReason) {
    // A folder takes the target's name, so there is no file to replace. The second case fails
    // earlier, for want of a parent folder; both texts are the system's own for those errors.
    fs::create_directories(root_ / "user" / "save.json");
    EXPECT_EQ(FileSystem::write_text("user://save.json", "x").error, "Is a directory");
    EXPECT_EQ(FileSystem::write_text("user://no/such/folder/save.json", "x").error, "No such file or directory");
}

struct CountingSync : StorageSync {
    int changes = 0;
    void user_files_changed() override { ++changes; }
};

// Only a change that happened inside user storage is announced, once per change.
TEST_F(FileSystemTest, TheStorageSyncHearsOfEveryUserFileChangeAndNothingElse) {
    CountingSync sync;
    // A plain pointer to a local object, so it is set back to null at the end of the test, before
    // sync goes out of scope.
    StorageSync::set_current(&sync);
    const fs::path outside = root_ / "outside.txt";
    // changes_after is a running total, and later steps use files made by earlier ones: the
    // removals at the end act on save.json and outside.txt. The order of the steps therefore
    // matters.
    struct Step {
        std::function<bool()> run;
        bool succeeds;
        int changes_after;
    };
    // What counts is where the path ends up, not how it is written. A full path into the user
    // folder raises the total to 3, while "user/../escaped.txt" starts with that folder but leaves
    // it, so the total stays 3. A failed write and the removal of a missing file change nothing
    // and are not announced.
    const std::vector<Step> steps{
        {[] { return static_cast<bool>(FileSystem::write_text("user://save.json", "{}")); }, true, 1},
        {[] { return static_cast<bool>(FileSystem::write_text("user://save.json", "{\"a\":2}")); }, true, 2},
        {[&] { return static_cast<bool>(FileSystem::write_text((root_ / "user" / "b.json").string(), "x")); }, true, 3},
        {[] { return static_cast<bool>(FileSystem::write_text("user://no/such/folder/save.json", "x")); }, false, 3},
        {[&] { return static_cast<bool>(FileSystem::write_text(outside.string(), "x")); }, true, 3},
        {[&] { return static_cast<bool>(FileSystem::write_text((root_ / "user" / ".." / "escaped.txt").string(), "x")); }, true, 3},
        {[] { return FileSystem::remove_file("user://missing.json"); }, true, 3},
        {[] { return FileSystem::remove_file("user://save.json"); }, true, 4},
        {[&] { return FileSystem::remove_file(outside.string()); }, true, 4},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].run(), steps[i].succeeds) << "step " << i;
        EXPECT_EQ(sync.changes, steps[i].changes_after) << "step " << i;
    }
    StorageSync::set_current(nullptr);
}

TEST_F(FileSystemTest, AWriteIntoAMissingFolderFailsAndCreatesNothing) {
    EXPECT_FALSE(FileSystem::write_text("user://no/such/folder/save.json", "x"));
    EXPECT_TRUE(user_files().empty());
}

// The process writing the new text is killed part-way (the file-size limit stops it with
// SIGXFSZ once 4 KiB are on disk): the old file must still be there, whole.
TEST_F(FileSystemTest, AWriteKilledHalfWayLeavesTheOldFileWhole) {
    const std::string old_text = "{\"theme\":0}";
    ASSERT_TRUE(FileSystem::write_text("user://save.json", old_text));
    // 64 KiB, well past the 4 KiB limit, so the write cannot finish.
    const std::string new_text(64 * 1024, 'x');

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child alone, so the test process keeps its own limit.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Expected not to return. If it did, _exit(0) would end the child normally, without
        // running the parent's test code a second time, and the WIFSIGNALED check would fail.
        FileSystem::write_text("user://save.json", new_text);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    // The parent reads the file itself, so this is what the dead child left on disk.
    EXPECT_EQ(FileSystem::read_text("user://save.json"), old_text);
}

// The same failure seen by a process that survives it: the call reports it and cleans up.
// Runs `step` in a child that may write at most 4 KB a file; true when the step reported failure.
template <typename Step>
bool fails_past_four_kilobytes(Step step) {
    // The exit code carries the answer back, turned round: 0 when the step reported failure, 1
    // when it claimed success. A failed fork, a failed wait or a child ended by a signal gives
    // false as well.
    const pid_t child = ::fork();
    if (child == 0) {
        // With the signal ignored, a write past the limit returns an error instead of killing the
        // process, so the code under test gets the chance to report it and clean up.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(static_cast<bool>(step()) ? 1 : 0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FileSystemTest, AFailedWriteReportsFalseKeepsTheOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(FileSystem::write_text("user://save.json", "old"));
    EXPECT_TRUE(fails_past_four_kilobytes(
        [] { return static_cast<bool>(FileSystem::write_text("user://save.json", std::string(64 * 1024, 'x'))); }))
        << "write_text claimed success";
    EXPECT_EQ(FileSystem::read_text("user://save.json"), "old");
    EXPECT_EQ(user_files(), std::vector<std::string>{"save.json"});
}

TEST_F(FileSystemTest, ACopyCutShortLeavesNoPartOfItBehind) {
    // Lies outside the user folder, so that user_files sees nothing but the copy.
    std::ofstream(root_ / "big.json") << std::string(64 * 1024, 'x');
    const std::string from = (root_ / "big.json").string();
    EXPECT_TRUE(fails_past_four_kilobytes([&] { return FileSystem::copy_file(from, "user://copy.json"); }));
    EXPECT_TRUE(user_files().empty());
    // The same copy without the limit succeeds, which shows that the limit caused the failure
    // above.
    ASSERT_TRUE(FileSystem::copy_file(from, "user://copy.json"));
    EXPECT_EQ(FileSystem::read_text("user://copy.json"), std::string(64 * 1024, 'x'));
    EXPECT_EQ(user_files(), std::vector<std::string>{"copy.json"});
}

}  // namespace
}  // namespace combrite
