// Reading a damaged save document, keeping its bytes before a writer replaces it, and cleaning up
// after writers that were killed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/LogCapture.hpp"
#include "presentation/AppTheme.hpp"
#include "services/GameSettings.hpp"
#include "services/SaveDocument.hpp"
#include "UserFolder.hpp"

namespace combrite {
namespace {

TEST(SaveDocument, UnreadableDocumentsReadAsEmptyObjects) {
    UserFolder user;
    // The texts cover both kinds of damage: input that does not parse, cut short or empty, and
    // valid JSON whose top level is an array, a number or a string.
    for (const std::string text : {"[1, 2, 3]", "{\"music_volume\": 0.2", "", "42", "\"text\""}) {
        user.write("save_data.json", text);
        EXPECT_EQ(SaveDocument::read(), nlohmann::json::object()) << text;
    }
}

TEST(SaveDocument, TopLevelArrayIsKeptAsideAndReplacedByTheWritersOwnMembers) {
    UserFolder user;
    // The array names real settings inside it, so the test can tell whether a value is wrongly
    // picked out of a damaged document: music_volume must read as the default 0.8, not 0.1.
    const std::string damaged = R"([{"music_volume": 0.1}, "level_progress"])";
    user.write("save_data.json", damaged);
    AppTheme theme;
    GameSettings settings(theme);
    EXPECT_DOUBLE_EQ(settings.music_volume, 0.8);

    LogCapture log;
    settings.set_sfx_volume(0.3);
    // Changing one setting writes all five of them, the other four at their defaults, and nothing
    // of the damaged array comes through.
    EXPECT_EQ(user.read_json("save_data.json"),
              (nlohmann::json{{"auto_count", false}, {"music_volume", 0.8}, {"reduce_motion", false}, {"sfx_volume", 0.3},
                              {"theme", 1}}));
    EXPECT_EQ(user.read("save_data.corrupt.1.json"), damaged);

    // A readable document is replaced without touching the kept copy.
    settings.set_sfx_volume(0.4);
    EXPECT_EQ(user.read("save_data.corrupt.1.json"), damaged);
    EXPECT_FALSE(user.exists("save_data.corrupt.2.json"));
    EXPECT_TRUE(log.errors().empty()) << testing::PrintToString(log.errors());
}

TEST(SaveDocument, DamageFoundAtStartIsLoggedAndMovedAsideAtOnceAndOnlyOnce) {
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // The second case needs the explicit length 19: 11 bytes of valid JSON, a NUL byte and 7 bytes
    // of garbage. Without the length the string would end at the NUL and the document would be
    // readable. The last case is one byte over the bound.
    const Case cases[] = {
        {"{not json", "it is not valid JSON"},
        {std::string("{\"theme\":0}\0garbage", 19), "it is not valid JSON"},
        {"[1]", "it is not a JSON object"},
        {std::string(SaveDocument::MAX_BYTES + 1, ' '), "it is larger than 33554432 bytes"},
    };
    for (const Case& c : cases) {
        UserFolder user;
        user.write("save_data.json", c.bytes);
        AppTheme theme;
        LogCapture log;
        GameSettings settings(theme);
        // The log is compared as a whole, so a second message about the same damage would fail
        // here.
        EXPECT_EQ(log.errors(), std::vector<std::string>{"ERROR: Save file is unreadable (" + c.reason +
                                                         "); its old content is kept in save_data.corrupt.1.json"});
        EXPECT_EQ(user.read("save_data.corrupt.1.json"), c.bytes) << c.reason;
        EXPECT_FALSE(user.exists("save_data.json")) << "moved, not copied";
        EXPECT_EQ(settings.theme, ThemeMode::LIGHT);

        log.clear();
        // The first start moved the file away, so this one finds no save at all, and the write
        // that follows has nothing to keep aside.
        GameSettings next_start(theme);  // the same damage, seen again, is kept once
        settings.set_sfx_volume(0.5);
        EXPECT_TRUE(log.errors().empty()) << testing::PrintToString(log.errors());
        EXPECT_FALSE(user.exists("save_data.corrupt.2.json"));
    }
}

TEST(SaveDocument, TheLastThreeDamagedDocumentsAreKeptNewestFirst) {
    UserFolder user;
    // Each round damages the save and then writes over it, so each write has one document to keep.
    // Copy 1 is the newest; older ones move up a number, and at the fourth round "one" drops off
    // the end.
    for (const char* damage : {"one", "two", "three", "four"}) {
        user.write("save_data.json", damage);
        SaveDocument::write({{"theme", 0}});
    }
    EXPECT_EQ(user.read("save_data.corrupt.1.json"), "four");
    EXPECT_EQ(user.read("save_data.corrupt.2.json"), "three");
    EXPECT_EQ(user.read("save_data.corrupt.3.json"), "two");
    EXPECT_FALSE(user.exists("save_data.corrupt.4.json"));
    EXPECT_EQ(user.read("save_data.json"), R"({"theme":0})");
}

TEST(SaveDocument, APipeInPlaceOfTheSaveNeitherHangsTheStartNorStopsTheNextWrite) {
    UserFolder user;
    // Opening a pipe for reading normally blocks until some process opens it for writing, and here
    // none ever does. A start that opened the save without looking at its type would hang.
    ASSERT_EQ(::mkfifo(user.file("save_data.json").c_str(), 0600), 0);
    AppTheme theme;
    LogCapture log;
    GameSettings settings(theme);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"ERROR: Save file cannot be read: it is not a regular file"});
    EXPECT_DOUBLE_EQ(settings.music_volume, 0.8);
    settings.set_theme(ThemeMode::DARK);
    // The write has put a regular file in the pipe's place; reading it back through the pipe would
    // block. Theme 0 is the dark one.
    EXPECT_EQ(user.read_json("save_data.json")["theme"], 0);
}

TEST(SaveDocument, TemporaryFilesOfKilledWritersAreRemovedAtStart) {
    UserFolder user;
    // A child that exits at once and is then waited for yields a process number that was real but
    // no longer has a process behind it.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // a process that is gone: its temporary file is stale
    const std::string stale = "save_data.json.tmp" + std::to_string(child);
    // The parent of the test process is still running, so its number stands for a writer that is
    // alive.
    const std::string live = "save_data.json.tmp" + std::to_string(::getppid());
    // The last two names fail the pattern in different ways: one has no process number after .tmp,
    // the other does not belong to the save. Cleaning up must leave both alone.
    for (const std::string& name : {stale, live, std::string("save_data.json.tmpx"), std::string("notes.tmp1")}) {
        user.write(name, "half");
    }
    AppTheme theme;
    GameSettings settings(theme);
    EXPECT_FALSE(user.exists(stale));
    EXPECT_TRUE(user.exists(live)) << "a writer still running keeps its file";
    EXPECT_TRUE(user.exists("save_data.json.tmpx"));
    EXPECT_TRUE(user.exists("notes.tmp1"));
}

TEST(SaveDocument, MissingDocumentLeavesNoCopy) {
    UserFolder user;
    // There was no save before this write, so there are no old bytes to keep.
    SaveDocument::write({{"theme", 1}});
    ASSERT_EQ(user.read_json("save_data.json"), (nlohmann::json{{"theme", 1}}));
    EXPECT_FALSE(user.exists("save_data.corrupt.1.json"));
}

}  // namespace
}  // namespace combrite
