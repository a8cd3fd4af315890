// A save that cannot be written, as a player meets it: the level still completes, the log and
// the info line say why the save failed and never that it succeeded, the save on disk stays as
// it was, and the next save writes what was missed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "PlaySession.hpp"
#include "presentation/PlayTexts.hpp"
#include "services/SaveDocument.hpp"

namespace combrite::test {
namespace {

// The save file's bytes, or "" where no file stands.
std::string save_on_disk(const PlaySession& s) {
    const auto path = s.user.file("save_data.json");
    return std::filesystem::is_regular_file(path) ? s.user.read("save_data.json") : std::string();
}

void complete_five(PlaySession& s) {
    s.start_level("five.combrite");
    for (Vec2i c : {Vec2i{2, 0}, Vec2i{1, 1}}) s.click_cell(c);
    for (Vec2i c : {Vec2i{4, 0}, Vec2i{3, 1}, Vec2i{0, 2}}) s.click_cell(c, MouseButton::RIGHT);
    s.key(Key::ENTER);
    s.wait(2.5);  // the reveal, then the overlay
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
}

TEST(SaveFailure, ACompletionThatCannotBeSavedSaysWhyAndIsWrittenAtTheNextSave) {
    PlaySession s;
    std::filesystem::create_directory(s.user.file("save_data.json"));  // a folder where the file belongs
    complete_five(s);
    EXPECT_FALSE(s.log.contains("Level completed and saved: five.combrite"));
    EXPECT_TRUE(s.log.contains("ERROR: Could not open save file for writing: Is a directory; the changes are kept "
                               "and written at the next save"))
        << testing::PrintToString(s.log.errors());

    s.settings->set_sfx_volume(0.5);
    EXPECT_FALSE(s.log.contains("Settings saved: music=0.8 sfx=0.5 theme=1"));

    std::filesystem::remove(s.user.file("save_data.json"));
    s.settings->set_sfx_volume(0.25);
    EXPECT_TRUE(s.log.contains("Settings saved: music=0.8 sfx=0.25 theme=1"));
    const nlohmann::json saved = s.user.read_json("save_data.json");
    EXPECT_TRUE(saved["level_progress"]["five.combrite"].get<bool>());
    EXPECT_EQ(saved["sfx_volume"], 0.25);
}

TEST(SaveFailure, TheInfoLineSaysASaveFailedAndTheSaveOnDiskStays) {
    struct Case {
        const char* failure;
        std::function<void(PlaySession&)> prepare;  // makes the next write fail
        std::string reason;
        const char* ending;
    };
    const Case cases[] = {
        {"a folder in the file's place",
         [](PlaySession& s) { std::filesystem::create_directory(s.user.file("save_data.json")); }, "Is a directory",
         "The last save is kept; the game tries again at the next save."},
        // Members the program does not know are carried over: a completion takes this save over
        // what a save may hold.
        {"a save at its limit",
         [](PlaySession& s) {
             nlohmann::json document = {{"filler", ""}};
             document["filler"] = std::string(SaveDocument::MAX_BYTES - document.dump().size() - 8, 'x');
             s.user.write("save_data.json", document.dump());
         },
         "more than the " + std::to_string(SaveDocument::MAX_BYTES) + " a save may hold", "The last save is kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        PlaySession s;
        c.prepare(s);
        const std::string before = save_on_disk(s);
        complete_five(s);
        const std::string info = s.game->ui().info_text();
        EXPECT_TRUE(info.starts_with("Progress not saved (")) << info;
        EXPECT_NE(info.find(c.reason), std::string::npos) << info;
        EXPECT_TRUE(info.ends_with(c.ending)) << info;
        EXPECT_EQ(save_on_disk(s), before);

        // The sentence stays a while, then the help line comes back.
        s.wait(GameManager::SAVE_PROBLEM_HOLD + 0.5);
        EXPECT_EQ(s.game->ui().info_text(), PlayTexts::DESKTOP_HELP);
    }
}

}  // namespace
}  // namespace combrite::test
