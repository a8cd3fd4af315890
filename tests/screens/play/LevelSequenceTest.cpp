// What follows a level given as text: the next level of a pack and its saved position, a pasted
// level's completion and its return to the Extra panel, a level file opened on its own; and
// every save writer keeping the members it does not own.
#include <gtest/gtest.h>

#include "gui/HSlider.hpp"
#include "menu/ExtraPanel.hpp"
#include "MenuSession.hpp"
#include "play/PlayScreenUi.hpp"
#include "shared/ProgressRecord.hpp"

namespace combrite {
namespace {

using test::MenuSession;

// Plays levels given as text in a MenuSession, finishes them, presses the completion overlay's
// buttons and then reads the save document and the screen that follows. A pack goes on from level
// to level inside one session, while a pasted or standalone level goes back to the menu. The last
// test runs a table of actions that write the save, one session for each, and compares the
// document member by member with the one it started from. A step after a press lets the change of
// screen happen before anything is checked.
std::string one_cell_level(const std::string& title) { return "Combrite level v1\n" + title + "\nMe\n\n\nx.\n"; }

// The total is given apart from the texts, so a pack can claim more levels than it holds.
void start_pack(MenuSession& s, int index, std::vector<std::string> texts, int total) {
    LevelLaunch launch = LevelLaunch::pack(std::move(texts), index);
    launch.pack_total_count = total;
    s.start(std::move(launch));
}

TEST(LevelSequence, NextLevelWalksAPackAndSavesThePositionJustCompleted) {
    MenuSession s;
    const std::vector<std::string> titles = {"One", "Two", "Three"};
    std::vector<std::string> pack;
    for (const std::string& title : titles) pack.push_back(one_cell_level(title));
    // The save has to hold the pack, index and menu state beforehand, so the checks below can tell
    // what the walk changes and what it leaves.
    s.write_save({{"current_level_pack", pack}, {"current_pack_index", 0}, {"last_menu_state", "community"}});
    start_pack(s, 0, pack, 3);
    // Entry i is the button's text once level i is finished, so it names level i + 2: for i = 0
    // that is "Next Level (2/3)". The empty string stands for the last level, which offers no
    // button.
    const std::string expected[] = {"Next Level (2/3)", "Next Level (3/3)", ""};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(s.play(), nullptr);
        EXPECT_EQ(s.play()->launch().pack_current_index, i);
        EXPECT_EQ(s.play()->current_level_data.at("title"), titles[static_cast<std::size_t>(i)]);
        EXPECT_EQ(s.play()->ui().status_text(),
                  "Mode: PLAYER | " + titles[static_cast<std::size_t>(i)] + " (" + std::to_string(i + 1) + "/3) by Me");
        s.finish_level();
        EXPECT_EQ(s.play()->ui().next_level_shown(), !expected[i].empty()) << i;
        // Leaves before the press, since no button is shown, and keeps the overlay open for the
        // MainMenuButton press after the loop.
        if (expected[i].empty()) break;
        EXPECT_EQ(s.play()->ui().next_level_text(), expected[i]);
        s.press(s.overlay_button("NextLevelButton"));
        s.step();
        // After the first press the screen already plays index 1 while the save still says 0.
        EXPECT_EQ(s.save()["current_pack_index"], i) << "the index of the level just completed";
        EXPECT_EQ(s.save()["last_menu_state"], "community");
        EXPECT_EQ(s.save()["current_level_pack"], pack);
        // The finished play screen is replaced, not left under the new one.
        EXPECT_EQ(s.runner.root().children().size(), 1u);
    }
    EXPECT_EQ(s.save()["level_progress"][""], true) << "a level given as text is recorded under the empty name";
    s.press(s.overlay_button("MainMenuButton"));
    s.step();
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_EQ(s.menu()->last_menu_state, "community");
    EXPECT_EQ(s.menu()->current_level_pack, pack);
}

TEST(LevelSequence, APackShorterThanItsCountStaysOnTheCompletedLevel) {
    MenuSession s;
    // One text with a count of 3: the count makes the overlay offer a next level, and pressing it
    // asks for index 1 of a pack of size 1.
    start_pack(s, 0, {one_cell_level("Only")}, 3);
    // Kept to prove below that the same screen object is still in place after the failed step.
    GameManager* screen = s.play();
    s.finish_level();
    s.press(s.overlay_button("NextLevelButton"));
    s.step();
    EXPECT_TRUE(s.log.contains("ERROR: Pack index out of bounds: 1 >= 1"));
    EXPECT_EQ(s.play(), screen);
    EXPECT_TRUE(screen->ui().is_level_complete_open());
}

TEST(LevelSequence, APastedLevelIsRecordedUnderTheEmptyNameAndReturnsToTheExtraPanel) {
    MenuSession s;
    s.write_save({{"last_menu_state", "extra"}});
    s.start(LevelLaunch::text(one_cell_level("Pasted")));
    s.finish_level();
    EXPECT_FALSE(s.play()->ui().next_level_shown());
    // Compares the whole object, so an entry under any further name would fail too.
    EXPECT_EQ(s.save()["level_progress"], (nlohmann::json{{"", true}}));
    s.press(s.overlay_button("MainMenuButton"));
    s.step();
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_EQ(s.visible(), std::vector<std::string>{"extra"});
    // The campaign's first button is not opened by it.
    s.key(Key::ESCAPE);
    // Gives the panel change time to end before the campaign button is pressed.
    s.wait(0.7);
    s.press(s.at(*s.menu(), {"MenuContainer", "CampaignButton"}));
    s.wait(0.4);
    // The save holds a true entry by now, yet the lock is still shown.
    EXPECT_EQ(s.level_text(2), "🔒");
}

TEST(LevelSequence, ALevelOpenedOnItsOwnRecordsNothingAndReturnsToTheMainColumn) {
    MenuSession s;
    // The saved state is deliberately not "main", so the return to the main column cannot come
    // from the save.
    s.write_save({{"last_menu_state", "vault"}});
    // Kept as raw text, so even a rewrite with other values or another layout would show.
    const std::string before = s.user.read("save_data.json");
    s.start(LevelLaunch::standalone_text(one_cell_level("From a file")));
    s.finish_level();
    ASSERT_TRUE(s.play()->ui().is_level_complete_open());
    EXPECT_EQ(s.user.read("save_data.json"), before);
    s.press(s.overlay_button("MainMenuButton"));
    s.step();
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_EQ(s.visible(), std::vector<std::string>{"main"});
}

// Every writer of the save document sets its own members and keeps all others as they were.
TEST(SaveWriters, EveryWriterKeepsTheMembersItDoesNotOwn) {
    // Values here must differ from what the writers below set, such as a volume of 0.4 against
    // 0.9, or the check for a write at the end would fail. The member zz_unknown belongs to no
    // writer in the table and must survive them all.
    const nlohmann::json full = {
        {"music_volume", 0.4},          {"sfx_volume", 0.6},
        {"theme", 1},                   {"music_enabled", true},
        {"level_progress", {{"tutorial1.combrite", true}}},
        {"vault_progress", {{"res://vault/medium_11_1000/v002.combrite", "skipped"}}},
        {"last_menu_state", "extra"},   {"current_level_pack", {"p1", "p2"}},
        {"current_pack_index", 1},      {"current_vault_folder", "vault/medium_11_1000"},
        {"zz_unknown", {{"kept", "yes"}}},
    };
    // A writer may change the members it owns, though it need not change all of them. The action
    // has to leave its result in the save before it returns.
    struct Writer {
        std::string name;
        std::vector<std::string> owns;
        std::function<void(MenuSession&)> act;
    };
    const std::vector<Writer> writers = {
        {"settings service", {"music_volume", "sfx_volume", "theme"},
         [](MenuSession& s) { s.settings->set_music_volume(0.9); }},
        {"menu settings", {"music_volume", "sfx_volume", "theme"},
         [](MenuSession& s) {
             AndroidMainMenu& menu = s.open_menu();
             // Shows the panel without the usual change over time, so a single step is enough
             // before its button is pressed.
             menu.show_state_at_once("settings");
             s.step();
             s.press(s.at(menu, {"SettingsPanel", "PanelBackground", "Column", "LookRow", "ThemeToggleButton"}));
         }},
        {"menu progress",
         {"level_progress", "last_menu_state", "current_level_pack", "current_pack_index", "vault_progress",
          "current_vault_folder"},
         [](MenuSession& s) {
             AndroidMainMenu& menu = s.open_menu();
             s.press(s.at(menu, {"MenuContainer", "CampaignButton"}));
             s.wait(0.4);
             s.press(s.level_button(1));
         }},
        {"vault skipped", {"vault_progress"},
         [](MenuSession& s) { s.start_level("res://vault/medium_11_1000/v003.combrite"); }},
        {"completed", {"level_progress"},
         [](MenuSession& s) {
             s.start_level("simple1.combrite");
             s.finish_level();
         }},
        {"pack position", {"current_pack_index", "last_menu_state"},
         [&full](MenuSession& s) {
             start_pack(s, 0, {one_cell_level("A"), one_cell_level("B")}, 2);
             s.finish_level();
             // Finishing the level writes level_progress, which this writer does not own. Putting
             // the full document back leaves only the button's write to compare, which moves the
             // index from 1 to 0.
             s.write_save(full);  // as it was before the completion's own write
             s.press(s.overlay_button("NextLevelButton"));
             s.step();
         }},
    };
    for (const Writer& w : writers) {
        // A new session for each writer keeps one writer's changes out of the next one's
        // comparison.
        MenuSession s;
        s.write_save(full);
        w.act(s);
        const nlohmann::json after = s.save();
        for (const auto& [member, value] : full.items()) {
            if (std::ranges::find(w.owns, member) != w.owns.end()) continue;
            // A member that was dropped reads as null here and so counts as changed. Members a
            // writer adds are not looked at.
            EXPECT_EQ(after.value(member, nlohmann::json()), value) << w.name << " changed " << member;
        }
        // Without this, an action that never reached the save would pass the loop above.
        EXPECT_NE(after, full) << w.name << " wrote nothing";
    }
}

}  // namespace
}  // namespace combrite
