// Reading a damaged save document, and keeping its bytes before a writer replaces it.
#include <gtest/gtest.h>

#include "AppTheme.hpp"
#include "GameSettings.hpp"
#include "LogCapture.hpp"
#include "SaveDocument.hpp"
#include "UserFolder.hpp"

namespace combrite {
namespace {

TEST(SaveDocument, UnreadableDocumentsReadAsEmptyObjects) {
    UserFolder user;
    for (const std::string text : {"[1, 2, 3]", "{\"music_volume\": 0.2", "", "42", "\"text\""}) {
        user.write("save_data.json", text);
        EXPECT_EQ(SaveDocument::read(), nlohmann::json::object()) << text;
    }
}

TEST(SaveDocument, TopLevelArrayIsKeptAsideAndReplacedByTheWritersOwnMembers) {
    UserFolder user;
    const std::string damaged = R"([{"music_volume": 0.1}, "level_progress"])";
    user.write("save_data.json", damaged);
    AppTheme theme;
    GameSettings settings(theme);
    EXPECT_DOUBLE_EQ(settings.music_volume, 0.8);

    LogCapture log;
    settings.set_sfx_volume(0.3);
    EXPECT_EQ(user.read_json("save_data.json"),
              (nlohmann::json{{"auto_count", false}, {"music_volume", 0.8}, {"sfx_volume", 0.3}, {"theme", 1}}));
    EXPECT_EQ(user.read("save_data.corrupt.json"), damaged);
    EXPECT_TRUE(log.contains("Save file was unreadable; its old content is kept in save_data.corrupt.json"));

    // A readable document is replaced without touching the kept copy.
    log.clear();
    settings.set_sfx_volume(0.4);
    EXPECT_EQ(user.read("save_data.corrupt.json"), damaged);
    EXPECT_FALSE(log.contains("Save file was unreadable; its old content is kept in save_data.corrupt.json"));
}

TEST(SaveDocument, NewerDamageReplacesAnOlderKeptCopy) {
    UserFolder user;
    user.write("save_data.corrupt.json", "old damage");
    user.write("save_data.json", "{not json");
    ASSERT_TRUE(SaveDocument::write({{"theme", 0}}));
    EXPECT_EQ(user.read("save_data.corrupt.json"), "{not json");
    EXPECT_EQ(user.read("save_data.json"), R"({"theme":0})");
}

TEST(SaveDocument, MissingDocumentLeavesNoCopy) {
    UserFolder user;
    ASSERT_TRUE(SaveDocument::write({{"theme", 1}}));
    EXPECT_FALSE(user.exists("save_data.corrupt.json"));
}

}  // namespace
}  // namespace combrite
