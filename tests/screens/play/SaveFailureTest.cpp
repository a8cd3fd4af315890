// A save that cannot be written, as a player meets it: the level still completes, the log says
// why the save failed and never that it succeeded, and the next save writes what was missed.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlaySession.hpp"

namespace combrite::test {
namespace {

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

}  // namespace
}  // namespace combrite::test
