// The vault as a player meets it: a size chosen, the counts by state, a random level of a state
// played, and the counts that follow it from unplayed to skipped to completed.
#include <gtest/gtest.h>

#include <set>

#include "core/SceneTree.hpp"
#include "gui/Label.hpp"
#include "math/Random.hpp"
#include "menu/VaultCatalog.hpp"
#include "menu/VaultStatsPanel.hpp"
#include "MenuSession.hpp"
#include "play/PlayScreenUi.hpp"

namespace combrite {
namespace {

using test::MenuSession;

constexpr const char* SMALL = "vault/medium_11_1000";
// The fixture folder holds v001 to v003, a folder named like a level and a text file.
const std::vector<std::string> SMALL_LEVELS = {"res://vault/medium_11_1000/v001.combrite",
                                               "res://vault/medium_11_1000/v002.combrite",
                                               "res://vault/medium_11_1000/v003.combrite"};

AndroidMainMenu& open_small_vault(MenuSession& s) {
    AndroidMainMenu& menu = s.open_menu();
    s.go_to_small_vault();
    return menu;
}

Button& state_button(MenuSession& s, const char* name) {
    return s.button(*s.menu(), {"VaultStatsPanel", "PanelBackground", "Column", name});
}
// The count is a label inside the button, not the button's own caption.
std::string count_text(MenuSession& s, const char* name) {
    return dynamic_cast<Label&>(s.at(state_button(s, name), {"CountLabel"})).text();
}

TEST(Vault, WithoutProgressEveryLevelIsUnplayedAndOnlyUnplayedCanStart) {
    MenuSession s;
    AndroidMainMenu& menu = open_small_vault(s);
    EXPECT_EQ(s.visible(), std::vector<std::string>{"vault_stats"});
    EXPECT_EQ(menu.current_vault_folder, SMALL);
    EXPECT_EQ(menu.vault_stats_panel().title_label().text(), "⬡ SMALL VAULT");
    EXPECT_EQ(count_text(s, "CompletedButton"), "0 completed");
    EXPECT_EQ(count_text(s, "SkippedButton"), "0 skipped");
    EXPECT_EQ(count_text(s, "UnplayedButton"), "3 unplayed") << "folders and other files are no levels";
    // A state with no levels has nothing to pick from, so its button is disabled.
    EXPECT_TRUE(state_button(s, "CompletedButton").is_disabled());
    EXPECT_TRUE(state_button(s, "SkippedButton").is_disabled());
    EXPECT_FALSE(state_button(s, "UnplayedButton").is_disabled());
}

TEST(Vault, ALevelGoesFromUnplayedToSkippedToCompletedAndTheCountsFollow) {
    MenuSession s;
    open_small_vault(s);
    s.press(state_button(s, "UnplayedButton"));
    s.step();
    ASSERT_NE(s.play(), nullptr);
    // The pick is random, so the test remembers which level came and follows that one to the end.
    const std::string level = s.play()->launch().selected_level_file;
    EXPECT_TRUE(std::ranges::find(SMALL_LEVELS, level) != SMALL_LEVELS.end()) << level;
    EXPECT_FALSE(s.play()->launch().came_from_campaign);
    EXPECT_TRUE(s.log.contains("Loading vault level: " + level));
    // Saved as soon as the level starts, so a player who leaves without solving it needs no
    // further save to have it counted as skipped.
    EXPECT_EQ(s.save()["vault_progress"][level], "skipped");
    EXPECT_EQ(s.save()["current_vault_folder"], SMALL);

    // Back without solving: the stats panel of the same folder, counting it skipped.
    s.key(Key::ESCAPE);
    // Escape opens the overlay on the play screen, and its Quit button leads back to the menu.
    s.press(s.button(s.play()->ui(), {"MenuOverlay", "Centre", "MenuPanel", "Column", "QuitButton"}));
    s.step();
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_EQ(s.visible(), std::vector<std::string>{"vault_stats"});
    EXPECT_EQ(s.menu()->vault_stats_panel().title_label().text(), "⬡ SMALL VAULT");
    EXPECT_EQ(count_text(s, "SkippedButton"), "1 skipped");
    // One of the three has moved over to skipped.
    EXPECT_EQ(count_text(s, "UnplayedButton"), "2 unplayed");

    // The only skipped level is the one to replay; solving it completes it, with no next level.
    s.press(state_button(s, "SkippedButton"));
    s.step();
    ASSERT_NE(s.play(), nullptr);
    // With a single skipped level the random pick has only one choice.
    EXPECT_EQ(s.play()->launch().selected_level_file, level);
    s.finish_level();
    ASSERT_TRUE(s.play()->ui().is_level_complete_open());
    EXPECT_FALSE(s.play()->ui().next_level_shown());
    // Solving replaces the word "skipped" in the same entry, and the campaign's progress stays
    // untouched.
    EXPECT_EQ(s.save()["vault_progress"][level], "completed");
    EXPECT_FALSE(s.save()["level_progress"].contains(level));
    s.press(s.overlay_button("MainMenuButton"));
    s.step();
    // The level left skipped for completed, so the two buttons trade places: skipped is disabled
    // again and completed can be pressed.
    EXPECT_EQ(count_text(s, "CompletedButton"), "1 completed");
    EXPECT_EQ(count_text(s, "SkippedButton"), "0 skipped");
    EXPECT_TRUE(state_button(s, "SkippedButton").is_disabled());
    EXPECT_FALSE(state_button(s, "CompletedButton").is_disabled());
}

TEST(Vault, CountsAndPicksGoByTheExactState) {
    MenuSession s;  // the fixture resources
    Random& random = s.runner.tree().service<Random>();
    // One level for each case: a known state, "unplayed" written out, and a word that is no state.
    const VaultCatalog::Progress progress{
        {SMALL_LEVELS[0], "completed"}, {SMALL_LEVELS[1], "unplayed"}, {SMALL_LEVELS[2], "bogus"}};
    const VaultCatalog::Counts counts = VaultCatalog::_get_vault_stats(SMALL, progress);
    // One completed, none skipped, two unplayed with the unknown word among them, and three in
    // all.
    EXPECT_EQ(counts, (VaultCatalog::Counts{1, 0, 2, 3})) << "any other word counts as unplayed";
    // The Unplayed pick takes an exact "unplayed" (or no member), never the other word.
    for (int i = 0; i < 20; ++i) {
        // Twenty tries make a lucky pass unlikely: if the third level could be picked as often as
        // the second, the chance of never seeing it would be about one in a million.
        EXPECT_EQ(VaultCatalog::_get_random_vault_level(SMALL, "unplayed", progress, random), SMALL_LEVELS[1]);
    }
    // Finding no match is an ordinary outcome: no level is picked, and the log says which state
    // was missing in which folder.
    EXPECT_EQ(VaultCatalog::_get_random_vault_level(SMALL, "skipped", progress, random), "");
    EXPECT_TRUE(s.log.contains("No skipped levels found in vault: vault/medium_11_1000"));
}

TEST(Vault, ThePickIsSpreadOverTheMatchingLevels) {
    MenuSession s;
    Random& random = s.runner.tree().service<Random>();
    std::set<std::string> picked;
    // An empty map leaves all three levels unplayed. With an even spread, the chance that 60 picks
    // miss one of them is below one in ten billion.
    for (int i = 0; i < 60; ++i) picked.insert(VaultCatalog::_get_random_vault_level(SMALL, "unplayed", {}, random));
    EXPECT_EQ(picked, std::set<std::string>(SMALL_LEVELS.begin(), SMALL_LEVELS.end()));
}

TEST(Vault, AFolderThatCannotBeOpenedCountsNothingAndStartsNothing) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "ExtraButton"}));
    s.wait(0.4);
    s.press(s.at(menu, {"ExtraPanel", "PanelBackground", "Column", "VaultButton"}));
    s.wait(0.4);
    s.press(s.at(menu, {"VaultPanel", "PanelBackground", "Column", "MediumButton"}));  // not in the fixtures
    s.wait(0.4);
    // The title comes from the folder's name, so it shows even when the folder cannot be opened.
    EXPECT_EQ(menu.vault_stats_panel().title_label().text(), "⬢ MEDIUM VAULT");
    EXPECT_TRUE(s.log.contains("Failed to open vault folder for stats: res://vault/medium_13_1000"));
    for (const char* name : {"CompletedButton", "SkippedButton", "UnplayedButton"}) {
        EXPECT_TRUE(state_button(s, name).is_disabled()) << name;
    }
    // Called directly, because the disabled button would not let a press through. The pick logs
    // its own failure, worded differently from the one for the stats.
    menu._on_vault_play_random("unplayed");
    EXPECT_TRUE(s.log.contains("Failed to open vault folder: res://vault/medium_13_1000"));
    s.step();
    // The same menu object is still the scene after a step, so no play screen was opened.
    EXPECT_EQ(s.menu(), &menu);
}

TEST(Vault, EachSizeButtonShowsASignOfItsOwn) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    // Goes straight to the vault panel, without the presses and waits on the way there.
    menu.show_state_at_once("vault");
    s.step();
    std::set<std::string> signs;
    for (const char* name : {"SmallButton", "MediumButton", "LargeButton"}) {
        const std::string caption = s.button(menu, {"VaultPanel", "PanelBackground", "Column", name}).text();
        // Takes what stands before the first space, so "⬡ Small" would give "⬡". A caption without
        // a space would be taken whole.
        signs.insert(caption.substr(0, caption.find(' ')));
    }
    // The set drops repeats, so three entries mean that no two buttons share a sign.
    EXPECT_EQ(signs.size(), 3u);
}

TEST(Vault, StatsTitlesFollowTheFolderName) {
    // The word "medium" alone does not decide the title: medium_11 is the small vault, medium_13
    // the medium one, and medium_15 gets the plain title, as an empty name does.
    const std::pair<const char*, const char*> cases[] = {
        {"vault/medium_11_1000", "⬡ SMALL VAULT"}, {"vault/small_x", "⬡ SMALL VAULT"},
        {"vault/medium_13_1000", "⬢ MEDIUM VAULT"}, {"vault/medium_15", "⬢ VAULT"},
        {"vault/large_20_1000", "⬢ LARGE VAULT"},   {"", "⬢ VAULT"},
    };
    for (auto [folder, title] : cases) EXPECT_EQ(VaultCatalog::_get_stats_title(folder), title) << folder;
}

}  // namespace
}  // namespace combrite
