// The player's records as they show: a star on the campaign grid for a level solved without a
// mistake, "New best time" or the best on the complete panel, perfect solves in the vault stats,
// the daily streak under the Daily button and on its complete panel with a result to share, and
// all of it gone after Erase All Data.
#include <gtest/gtest.h>

#include "analysis/DailyLevel.hpp"
#include "gui/ConfirmationDialog.hpp"
#include "HeldWork.hpp"
#include "menu/ExtraPanel.hpp"
#include "menu/SettingsPanel.hpp"
#include "menu/VaultStatsPanel.hpp"
#include "MenuSession.hpp"
#include "play/PlayScreenUi.hpp"

namespace combrite {
namespace {

using test::MenuSession;

// Each test writes a save file, opens the menu and reads what the panels make of the records in
// it, and some play a level to see them change. best() and solved_day() build the two kinds of
// entry, so their keys have to match the save format: a level's best time and fewest mistakes, and
// a day's time and mistakes. The save is written before the menu opens. The streak tests also set
// the session's clock first, because a streak is counted from today.
constexpr double DEC_30_2026_NOON_UTC = 1798632000.0;

nlohmann::json best(double seconds, int mistakes) { return {{"best_time", seconds}, {"fewest_mistakes", mistakes}}; }
nlohmann::json solved_day() { return {{"time", 60.0}, {"mistakes", 0}}; }

// Waits after the press, so that calls can follow each other from panel to panel.
void press_path(MenuSession& s, std::initializer_list<const char*> path) {
    s.press(s.at(*s.menu(), path));
    s.wait(0.4);
}

TEST(Records, ALevelSolvedWithoutAMistakeWearsAStarBesideItsCheckMark) {
    MenuSession s;
    s.write_save({{"level_progress", {{"tutorial1.combrite", true}, {"simple1.combrite", true}}},
                  {"records", {{"tutorial1.combrite", best(30, 0)}, {"simple1.combrite", best(40, 2)}}}});
    s.open_menu();
    press_path(s, {"MenuContainer", "CampaignButton"});
    EXPECT_TRUE(s.level_button(1).text().ends_with("\n✓ ★")) << s.level_button(1).text();
    // This also rules out a star: a caption ending in a check mark and a star does not end in the
    // check mark alone.
    EXPECT_TRUE(s.level_button(2).text().ends_with("\n✓")) << s.level_button(2).text();
}

TEST(Records, TheCompletePanelSaysANewBestTimeOrShowsTheBest) {
    MenuSession s;
    // A slow time with three mistakes, so that the play below beats it on both counts.
    s.write_save({{"records", {{"tutorial1.combrite", best(5000, 3)}}}});
    s.open_menu();
    press_path(s, {"MenuContainer", "CampaignButton"});
    s.press(s.level_button(1));
    s.step();
    ASSERT_NE(s.play(), nullptr);
    s.finish_level();
    EXPECT_EQ(s.play()->ui().complete_record_text(), "New best time");
    const nlohmann::json record = s.save()["records"]["tutorial1.combrite"];
    EXPECT_LT(record["best_time"].get<double>(), 5000.0);
    // The mistakes go from 3 to 0 along with the better time.
    EXPECT_EQ(record["fewest_mistakes"], 0);
    s.press(s.overlay_button("ShareButton"));
    // The button copies something else for a campaign level, so only the wording of a result is
    // ruled out.
    EXPECT_EQ(s.clipboard.get_text().find(": solved in "), std::string::npos) << "a campaign level has no result to share";

    // The same play again takes as long: no new best, and the best shows.
    s.press(s.overlay_button("ReplayButton"));
    // Starts the level over. An equal time is not a new best, so the panel falls back to showing
    // the old one.
    s.step(2);
    s.finish_level();
    EXPECT_TRUE(s.play()->ui().complete_record_text().starts_with("Best time: ")) << s.play()->ui().complete_record_text();
}

TEST(Records, TheVaultStatsCountTheFoldersPerfectSolves) {
    MenuSession s;
    // Only the first level counts as perfect: the second was solved with one mistake, and the
    // third record, though free of mistakes, belongs to another folder.
    s.write_save({{"vault_progress", {{"res://vault/medium_11_1000/level_0001.combrite", "completed"},
                                      {"res://vault/medium_11_1000/level_0002.combrite", "completed"}}},
                  {"records", {{"res://vault/medium_11_1000/level_0001.combrite", best(10, 0)},
                               {"res://vault/medium_11_1000/level_0002.combrite", best(10, 1)},
                               {"res://vault/large_20_1000/level_0001.combrite", best(10, 0)}}}});
    s.open_menu();
    press_path(s, {"MenuContainer", "ExtraButton"});
    press_path(s, {"ExtraPanel", "PanelBackground", "Column", "VaultButton"});
    press_path(s, {"VaultPanel", "PanelBackground", "Column", "SmallButton"});
    EXPECT_EQ(s.menu()->vault_stats_panel().perfect_text(), "★ 1 perfect solve");
}

TEST(Records, TheDailyStreakShowsUnderDailyGrowsWithTodaysLevelAndIsShared) {
    MenuSession s;
    test::HeldWork work;
    s.clock.set(DEC_30_2026_NOON_UTC);
    const CalendarDate today = DailyLevel::date_at(DEC_30_2026_NOON_UTC);
    // 86400 seconds are one day, and starting at noon keeps each step well away from a change of
    // date.
    const std::string yesterday = DailyLevel::date_at(DEC_30_2026_NOON_UTC - 86400).text();
    const std::string before = DailyLevel::date_at(DEC_30_2026_NOON_UTC - 2 * 86400).text();
    // The two days before today are solved and today is not. An unsolved today does not break the
    // streak: it shows 2 now and 3 after the level is finished.
    s.write_save({{"daily", {{yesterday, solved_day()}, {before, solved_day()}}}});
    s.open_menu();
    press_path(s, {"MenuContainer", "ExtraButton"});
    EXPECT_EQ(s.menu()->extra_panel().daily_streak_text(), "Streak: 2 days, longest 2");

    s.press(s.menu()->extra_panel().daily_button());
    work.run_all();  // the level is made away from the main loop
    s.step(2);
    ASSERT_NE(s.play(), nullptr);
    s.finish_level();
    // Searched for inside the text, which may say more than the streak.
    EXPECT_NE(s.play()->ui().complete_record_text().find("Streak: 3 days, longest 3"), std::string::npos)
        << s.play()->ui().complete_record_text();
    s.press(s.overlay_button("ShareButton"));
    const std::string shared = s.clipboard.get_text();
    // The start and the end are checked, and the time between them is left open.
    EXPECT_TRUE(shared.starts_with("Combrite daily " + today.text() + ": solved in ")) << shared;
    EXPECT_TRUE(shared.ends_with(", no mistakes, streak 3")) << shared;
    // The caption itself tells the player that the result was copied.
    EXPECT_EQ(s.overlay_button("ShareButton").text(), "Copied to the clipboard");
}

TEST(Records, EraseAllDataTakesTheRecordsAndTheStreakToo) {
    MenuSession s;
    s.clock.set(DEC_30_2026_NOON_UTC);
    const std::string today = DailyLevel::date_at(DEC_30_2026_NOON_UTC).text();
    // Today is saved as solved, so there is a streak to lose as well as a record and campaign
    // progress.
    s.write_save({{"level_progress", {{"tutorial1.combrite", true}}},
                  {"records", {{"tutorial1.combrite", best(30, 0)}}},
                  {"daily", {{today, solved_day()}}}});
    s.open_menu();
    press_path(s, {"MenuContainer", "SettingsButton"});
    s.press(s.at(*s.menu(), {"SettingsPanel", "PanelBackground", "Column", "EraseDataButton"}));
    s.press(*s.menu()->settings_panel().erase_dialog()->ok_button());
    s.step();
    // The records, the days and the progress share one file, so removing it takes them all.
    EXPECT_FALSE(s.user.exists("save_data.json"));
    s.key(Key::ESCAPE);
    s.wait(0.4);
    press_path(s, {"MenuContainer", "ExtraButton"});
    // Read from the Extra panel after the erase in the same menu, so the day has to be forgotten
    // in memory as well as on disk.
    EXPECT_EQ(s.menu()->extra_panel().daily_button().text(), "Daily");
    EXPECT_EQ(s.menu()->extra_panel().daily_streak_text(), "");
}

}  // namespace
}  // namespace combrite
