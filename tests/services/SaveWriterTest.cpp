// Saves written off the main loop: in order, the last document winning, outcomes on the main
// loop, and a quit that waits for the last write; the bounds every save keeps; two instances of
// the program writing the same save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "presentation/AppTheme.hpp"
#include "jobs/CompletedIoSource.hpp"
#include "services/GameSettings.hpp"
#include "services/LevelPack.hpp"
#include "base/LogCapture.hpp"
#include "jobs/ManualWorkRunner.hpp"
#include "services/SaveDocument.hpp"
#include "services/SaveWriter.hpp"
#include "UserFolder.hpp"

namespace combrite {
namespace {

// Makes a hand-driven runner the current one for as long as this object lives. The destructor's
// body runs before the member is destroyed, so the pointer is cleared while the runner still
// exists. Declare it before a SaveWriter, which may still need the runner when it ends.
struct CurrentRunner {
    CurrentRunner() { WorkRunner::set_current(&runner); }
    ~CurrentRunner() { WorkRunner::set_current(nullptr); }
    ManualWorkRunner runner;
};

// Gives count copies of one small level text, so packs differ in length only.
std::vector<std::string> tiny_levels(std::size_t count) {
    return std::vector<std::string>(count, "Combrite level v1\nTiny\nMe\n\n\nX+o.\n");
}

TEST(SaveWriters, WritesWaitOffTheLoopAndTheLastDocumentWins) {
    UserFolder user;
    CurrentRunner thread;
    std::vector<std::string> outcomes;
    {
        SaveWriter writer;
        for (int theme : {0, 1, 0}) {
            // step records how many outcomes there are at the time of the call. Only "handed"
            // entries may be there by then, so the steps are 0, 1 and 2; callbacks run inside
            // write would push the numbers higher and change the saved document.
            SaveDocument::write({{"theme", theme}, {"step", outcomes.size()}}, [&, theme](const auto& result) {
                outcomes.push_back(std::to_string(theme) + (result ? " saved" : " failed"));
            });
            outcomes.push_back("handed " + std::to_string(theme));
        }
        EXPECT_FALSE(user.exists("save_data.json")) << "nothing is written on the loop";
        EXPECT_EQ(SaveDocument::read()["theme"], 0) << "readers see the newest document at once";
        EXPECT_EQ(thread.runner.waiting(), 1u) << "one writer for all three";

        // The write happens here, on the test's own call. Its callbacks are only queued, which is
        // why there are still three outcomes until deliver_all runs them.
        thread.runner.run_all();
        EXPECT_EQ(user.read_json("save_data.json"), (nlohmann::json{{"theme", 0}, {"step", 2}}));
        EXPECT_EQ(outcomes.size(), 3u) << "outcomes come back on the loop, not on the writing thread";
        CompletedIoSource::deliver_all();
        // All three writes report success in the order they were handed over, although one waiting
        // job served them all.
        EXPECT_EQ(outcomes, (std::vector<std::string>{"handed 0", "handed 1", "handed 0", "0 saved", "1 saved",
                                                      "0 saved"}));

        // Neither run_all nor deliver_all follows, so the end of the writer's scope has to do
        // both: write the document and run its callback. outcomes is declared outside the block
        // because that callback still uses it.
        SaveDocument::write({{"theme", 1}, {"step", 3}}, [&](const auto&) { outcomes.push_back("last"); });
    }  // the program ends before the writing thread ran: the end waits for the last write
    EXPECT_EQ(user.read_json("save_data.json"), (nlohmann::json{{"theme", 1}, {"step", 3}}));
    EXPECT_EQ(outcomes.back(), "last");
}

TEST(SaveWriters, ManyWritesOnARealThreadEndWithTheLastOne) {
    UserFolder user;
    {
        SaveWriter writer;
        for (int i = 0; i < 200; ++i) {
            // Each round builds on what the round before handed over, perhaps not yet on disk.
            // Reading must therefore return the newest waiting document: a read that fell back to
            // an older file would lose a step, and the count would end below 200.
            nlohmann::json document = SaveDocument::read();
            document["count"] = document.value("count", 0) + 1;
            SaveDocument::write(std::move(document));
        }
    }
    EXPECT_EQ(user.read_json("save_data.json")["count"], 200);
}

TEST(SaveWriters, APackFromOutsideIsBoundedBeforeItIsStored) {
    // kept is the number of levels expected in the stored pack.
    struct Case {
        std::vector<std::string> texts;
        std::size_t kept;
    };
    std::vector<std::string> with_huge = tiny_levels(3);
    // The huge level goes in second place, so that keeping 3 shows it is skipped by itself: the
    // levels after it still count.
    with_huge.insert(with_huge.begin() + 1, "Combrite level v1\n" + std::string(70 * 1024, 'x'));
    // The last two cases are bounded by their size once stored, not in memory. A 0x01 byte is
    // written as a six-character escape, so 60 KiB become 368,640 bytes: two levels fit, while
    // three would make 1,105,920. A 0xFF byte takes three, so a level becomes 184,320 bytes: five
    // fit, and six would reach that same 1,105,920.
    const Case cases[] = {
        {tiny_levels(40000), LevelPack::MAX_LEVELS},
        {with_huge, 3},                                                                // too large to read
        {std::vector<std::string>(3, "Combrite level v1\n" + std::string(60 * 1024, '\x01')), 2},  // six times over
        {std::vector<std::string>(20, "Combrite level v1\n" + std::string(60 * 1024, '\xff')), 5},  // thrice
    };
    for (const Case& c : cases) {
        UserFolder user;
        SaveDocument::write({{"current_level_pack", c.texts}, {"theme", 0}});
        const nlohmann::json saved = user.read_json("save_data.json");
        EXPECT_EQ(saved["current_level_pack"].size(), c.kept);
        // The bound holds for the pack alone; the 100 bytes leave room for the theme, the member
        // names and the brackets.
        EXPECT_LE(user.read("save_data.json").size(), LevelPack::MAX_STORED_BYTES + 100);
        EXPECT_EQ(saved["theme"], 0);
    }
}

TEST(SaveWriters, AnOlderSaveOverTheOldLimitStillReadsAndItsPackIsCut) {
    UserFolder user;
    // 200000 levels at 42 bytes each, quotes, comma and escaped newlines included, make about 8.4
    // million bytes: over the 6 MiB checked below, yet under the 33554432 a save may hold.
    const nlohmann::json older = {{"music_volume", 0.3},
                                  {"theme", 0},
                                  {"level_progress", {{"tutorial1.combrite", true}, {"simple1.combrite", true}}},
                                  {"current_level_pack", tiny_levels(200000)}};
    // Written straight to the file, because SaveDocument::write would already cut the pack.
    user.write("save_data.json", older.dump());
    ASSERT_GT(user.read("save_data.json").size(), 6u * 1024 * 1024);

    AppTheme theme;
    LogCapture log;
    GameSettings settings(theme);
    EXPECT_TRUE(log.errors().empty()) << testing::PrintToString(log.errors());
    EXPECT_DOUBLE_EQ(settings.music_volume, 0.3);
    EXPECT_EQ(settings.theme, ThemeMode::DARK);
    // The pack is cut on reading, before anything is written back; the progress beside it comes
    // through whole.
    const nlohmann::json read = SaveDocument::read();
    EXPECT_EQ(read["level_progress"], older["level_progress"]);
    EXPECT_EQ(read["current_level_pack"].size(), LevelPack::MAX_LEVELS);

    // Changing an unrelated setting rewrites the whole save, so this is where the shortened pack
    // reaches the disk.
    settings.set_sfx_volume(0.5);
    const nlohmann::json saved = user.read_json("save_data.json");
    EXPECT_EQ(saved["level_progress"], older["level_progress"]);
    EXPECT_EQ(saved["current_level_pack"].size(), LevelPack::MAX_LEVELS);
}

TEST(SaveWriters, ADocumentTheReaderWouldRefuseIsNotWrittenAndTheSaveStays) {
    UserFolder user;
    SaveDocument::write({{"theme", 0}, {"level_progress", {{"tutorial1.combrite", true}}}});
    const std::string kept = user.read("save_data.json");

    LogCapture log;
    nlohmann::json document = SaveDocument::read();
    // This text alone is as long as the bound, so its quotes and the other members push the
    // document over it.
    document["from_a_later_version"] = std::string(SaveDocument::MAX_BYTES, 'a');
    bool failed = false;
    // No SaveWriter exists in this test, so the write is done and its callback has run by the time
    // the call returns.
    SaveDocument::write(document, [&](const FileSystem::WriteResult& result) { failed = !result; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(user.read("save_data.json"), kept);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.errors()[0].starts_with("ERROR: Save file not written: the document would be 3355"))
        << log.errors()[0];
    EXPECT_NE(log.errors()[0].find("bytes, more than the 33554432 a save may hold"), std::string::npos);

    // The refused document is not retried; the next write starts from the save that stayed.
    nlohmann::json next = SaveDocument::read();
    EXPECT_FALSE(next.contains("from_a_later_version"));
    next["theme"] = 1;
    SaveDocument::write(next);
    EXPECT_EQ(user.read_json("save_data.json"),
              (nlohmann::json{{"theme", 1}, {"level_progress", {{"tutorial1.combrite", true}}}}));
}

TEST(SaveWriters, ADamagedSaveOverTheBoundIsRenamedAsideUnread) {
    UserFolder user;
    user.write("save_data.json", "");
    // Growing the file this way stores no data, so the test can use a size far over the bound at
    // little cost. Reading it whole would take 1 GiB of memory.
    std::filesystem::resize_file(user.file("save_data.json"), 1ull << 30);  // 1 GiB, sparse
    struct stat before {};
    ASSERT_EQ(::stat(user.file("save_data.json").c_str(), &before), 0);

    AppTheme theme;
    LogCapture log;
    GameSettings settings(theme);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"ERROR: Save file is unreadable (it is larger than 33554432 "
                                                     "bytes); its old content is kept in save_data.corrupt.1.json"});
    struct stat kept {};
    ASSERT_EQ(::stat(user.file("save_data.corrupt.1.json").c_str(), &kept), 0);
    // A rename keeps the inode number, while a copy would get a new one.
    EXPECT_EQ(kept.st_ino, before.st_ino) << "the same file, renamed rather than copied";
    EXPECT_EQ(kept.st_size, before.st_size);

    settings.set_theme(ThemeMode::DARK);
    EXPECT_EQ(user.read_json("save_data.json")["theme"], 0);
}

// Two instances of the program: one still shows the menu it read at its start while the other
// completes levels; the stale one then saves its own progress and settings.
TEST(SaveWriters, TwoInstancesKeepEachOthersProgress) {
    UserFolder user;
    SaveDocument::write({{"level_progress", {{"tutorial1.combrite", true}}}, {"theme", 1}});
    // The pipes fix the order of events: the stale instance reads, the other one reads and saves,
    // and only then does the stale one save. Without them the stale read could come late and see
    // the other's progress, and the test would prove nothing.
    int to_stale[2], from_stale[2];
    ASSERT_EQ(::pipe(to_stale), 0);
    ASSERT_EQ(::pipe(from_stale), 0);
    const pid_t stale = ::fork();
    // The child leaves through _exit on each path, so it neither runs the parent's remaining tests
    // nor destroys the objects it got a copy of, the user folder among them.
    if (stale == 0) {
        nlohmann::json document = SaveDocument::read();  // its menu starts
        char go = 0;
        // "r" tells the parent that the early read is done; the child then waits for its "g". Exit
        // code 2 makes a broken pipe show up as a failed status in the parent.
        if (::write(from_stale[1], "r", 1) != 1 || ::read(to_stale[0], &go, 1) != 1) ::_exit(2);
        document["level_progress"]["simple1.combrite"] = true;
        // The other instance saves this same level as completed first. The later "skipped" must
        // not undo that.
        document["vault_progress"]["res://vault/medium_11_1000/a.combrite"] = "skipped";
        document["vault_progress"]["res://vault/medium_11_1000/b.combrite"] = "completed";
        document["theme"] = 0;
        document["records"]["simple1.combrite"] = {{"best_time", 50.0}, {"fewest_mistakes", 3}};
        SaveDocument::write(document);
        ::_exit(0);
    }
    ASSERT_GT(stale, 0);
    char ready = 0;
    ASSERT_EQ(::read(from_stale[0], &ready, 1), 1);

    const pid_t other = ::fork();
    if (other == 0) {
        nlohmann::json document = SaveDocument::read();
        document["level_progress"]["simple2.combrite"] = true;
        document["vault_progress"]["res://vault/medium_11_1000/a.combrite"] = "completed";
        document["daily"]["2026-12-30"] = {{"time", 61.5}, {"mistakes", 0}};
        // Slower but without a mistake, against 50.0 seconds with 3 mistakes in the stale
        // instance: neither record is better in both halves.
        document["records"]["simple1.combrite"] = {{"best_time", 70.0}, {"fewest_mistakes", 0}};
        SaveDocument::write(document);
        ::_exit(0);
    }
    ASSERT_GT(other, 0);
    int status = 0;
    ::waitpid(other, &status, 0);
    // Status 0 means a normal exit with code 0, so the other instance's save is complete before
    // the stale one is let go.
    ASSERT_EQ(status, 0);
    ASSERT_EQ(::write(to_stale[1], "g", 1), 1);
    ::waitpid(stale, &status, 0);
    ASSERT_EQ(status, 0);

    const nlohmann::json saved = user.read_json("save_data.json");
    // The stale document never held simple2.combrite, and the other instance never held
    // simple1.combrite. Both are there only if a write merges progress with what the file holds at
    // that moment.
    EXPECT_EQ(saved["level_progress"], (nlohmann::json{{"tutorial1.combrite", true},
                                                        {"simple1.combrite", true},
                                                        {"simple2.combrite", true}}));
    EXPECT_EQ(saved["vault_progress"], (nlohmann::json{{"res://vault/medium_11_1000/a.combrite", "completed"},
                                                        {"res://vault/medium_11_1000/b.combrite", "completed"}}));
    // The solved day comes from the other instance alone and has to outlast the later write of a
    // document without a "daily" member.
    EXPECT_EQ(saved["daily"]["2026-12-30"]["time"], 61.5);
    EXPECT_EQ(saved["records"]["simple1.combrite"], (nlohmann::json{{"best_time", 50.0}, {"fewest_mistakes", 0}}))
        << "each instance's better half of the record";
    // Settings are not merged as progress is: the file held theme 1 until the stale instance,
    // writing last, set it to 0.
    EXPECT_EQ(saved["theme"], 0) << "a setting is the last instance's";
    for (int fd : {to_stale[0], to_stale[1], from_stale[0], from_stale[1]}) ::close(fd);
}

}  // namespace
}  // namespace combrite
