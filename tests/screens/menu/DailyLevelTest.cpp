// Today's level from the Extra panel: made from the date away from the main loop while the button
// says so, its completion kept under that date, the check mark on the button until the date
// changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/DailyLevel.hpp"
#include "gui/ConfirmationDialog.hpp"
#include "HeldWork.hpp"
#include "menu/ExtraPanel.hpp"
#include "menu/LevelMaking.hpp"
#include "menu/SettingsPanel.hpp"
#include "MenuSession.hpp"

namespace combrite {
namespace {

using test::MenuSession;

// This is 20817.5 days after the start of 1970. Noon keeps twelve hours to midnight on either
// side, so a time zone offset below that leaves the date unchanged.
constexpr double DEC_30_2026_NOON_UTC = 1798632000.0;

// Looks the button up in the current menu on each call. After a level has been played the menu is
// a new one, and a reference kept from before would no longer be valid.
Button& daily_button(MenuSession& s) {
    return s.button(*s.menu(), {"ExtraPanel", "PanelBackground", "Column", "DailyButton"});
}

void open_extra(MenuSession& s) {
    s.press(s.at(*s.menu(), {"MenuContainer", "ExtraButton"}));
    s.wait(0.4);
}

// The level is made, handed to the menu in the next frame and started in the one after.
void make_and_start(MenuSession& s, test::HeldWork& work) {
    // Runs the held generator at once. Without this call the level stays in the making, which is
    // what lets a test look at the button meanwhile.
    work.run_all();
    s.step(2);
}

// A finger on the button, as on a phone; the loop's clock moves a frame at a time meanwhile.
TEST(DailyLevel, IsMadeAwayFromTheLoopWhileTheButtonSaysSoAndStartsWithoutFurtherInput) {
    MenuSession s;
    test::HeldWork work;
    // The clock is set before the menu opens, because the button's caption depends on the date.
    s.clock.set(DEC_30_2026_NOON_UTC);
    const CalendarDate today = DailyLevel::date_at(DEC_30_2026_NOON_UTC);
    s.open_menu();
    open_extra(s);
    Button& daily = daily_button(s);
    const Rect2 r = daily.screen_rect();
    s.touch(0, r.position + r.size / 2.0);
    s.touch(0, r.position + r.size / 2.0, false);
    ASSERT_EQ(work.waiting(), 1u) << "the generator runs away from the main loop";
    EXPECT_EQ(s.play(), nullptr);
    EXPECT_TRUE(daily.is_disabled());
    // A copy of the caption, as the button's own text is expected to change during the wait.
    const std::string first_sign = daily.text();
    EXPECT_TRUE(first_sign.starts_with(LevelMaking::MAKING_TEXT)) << first_sign;
    s.wait(0.7);
    EXPECT_NE(daily.text(), first_sign) << "the sign moves while the level is made";
    EXPECT_TRUE(daily.text().starts_with(LevelMaking::MAKING_TEXT)) << daily.text();
    // Zero means that the loop does not wait for input before the next frame. Otherwise the
    // finished level could lie unused until the player touched the screen.
    EXPECT_EQ(s.runner.loop().time_to_next_frame(), 0.0) << "frames keep coming, however still the menu is";
    // The same spot is tapped again while the button is disabled. A second piece of waiting work
    // would mean that two levels are being made.
    s.touch(0, r.position + r.size / 2.0);
    s.touch(0, r.position + r.size / 2.0, false);
    EXPECT_EQ(work.waiting(), 1u) << "one level at a time";
    EXPECT_EQ(s.play(), nullptr);

    make_and_start(s, work);
    ASSERT_NE(s.play(), nullptr);
    EXPECT_EQ(s.play()->launch().daily_date, today.text());
    // The board depends on the date alone, so making it a second time here must give the same
    // text.
    EXPECT_EQ(s.play()->launch().clipboard_content, DailyLevel::make(today)) << "the day's own board";
    EXPECT_EQ(s.play()->current_level_data["title"], "Daily " + today.text());
}

TEST(DailyLevel, TodaysLevelIsPlayedKeptUnderItsDateAndCheckedOnTheButton) {
    MenuSession s;
    test::HeldWork work;
    s.clock.set(DEC_30_2026_NOON_UTC);
    const std::string today = DailyLevel::date_at(DEC_30_2026_NOON_UTC).text();
    s.open_menu();
    open_extra(s);
    EXPECT_EQ(daily_button(s).text(), "Daily");

    s.press(daily_button(s));
    make_and_start(s, work);
    ASSERT_NE(s.play(), nullptr);
    EXPECT_EQ(s.play()->current_level_data["title"], "Daily " + today);
    EXPECT_EQ(s.play()->launch().daily_date, today);
    s.finish_level();
    const nlohmann::json day = s.save()["daily"][today];
    // Stops the test when there is no entry for the date, before its fields are read, and prints
    // the whole save to show what was stored instead.
    ASSERT_TRUE(day.is_object()) << s.save().dump();
    EXPECT_EQ(day["mistakes"], 0);
    EXPECT_GT(day["time"].get<double>(), 0.0);
    EXPECT_TRUE(s.save()["level_progress"].empty()) << "a daily level is no campaign level";

    s.press(s.overlay_button("MainMenuButton"));
    s.step();
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_EQ(s.visible(), std::vector<std::string>{"extra"});
    EXPECT_EQ(daily_button(s).text(), "Daily ✓");
}

TEST(DailyLevel, ErasingAllDataTakesTheCheckMarkAwayAtOnce) {
    const std::string today = DailyLevel::date_at(DEC_30_2026_NOON_UTC).text();
    MenuSession s;
    s.clock.set(DEC_30_2026_NOON_UTC);
    s.write_save({{"daily", {{today, {{"time", 61.5}, {"mistakes", 2}}}}}});
    AndroidMainMenu& menu = s.open_menu();
    // The button can be read although Extra is not open, since the panel exists while hidden. The
    // caption is therefore right before the player gets there.
    EXPECT_EQ(daily_button(s).text(), "Daily ✓");
    s.press(s.at(menu, {"MenuContainer", "SettingsButton"}));
    s.wait(0.4);
    s.press(s.at(menu, {"SettingsPanel", "PanelBackground", "Column", "EraseDataButton"}));
    s.press(*menu.settings_panel().erase_dialog()->ok_button());
    s.step();
    // Read without opening Extra again, so the erasing itself must have refreshed the caption.
    EXPECT_EQ(daily_button(s).text(), "Daily");
}

TEST(DailyLevel, ACompletionThatCannotBeSavedNeverSaysItWasSaved) {
    MenuSession s;
    test::HeldWork work;
    s.clock.set(DEC_30_2026_NOON_UTC);
    const std::string today = DailyLevel::date_at(DEC_30_2026_NOON_UTC).text();
    s.open_menu();
    open_extra(s);
    s.press(daily_button(s));
    make_and_start(s, work);
    ASSERT_NE(s.play(), nullptr);
    // The file has to go first, as a folder cannot take the name while it exists. This happens
    // after the level has started, so that only the saving of its completion fails.
    std::filesystem::remove(s.user.file("save_data.json"));
    std::filesystem::create_directory(s.user.file("save_data.json"));  // a folder where the file belongs
    s.finish_level();
    EXPECT_FALSE(s.log.contains("Daily level completed and saved: " + today));
    EXPECT_TRUE(s.log.contains("ERROR: Could not open save file for writing: Is a directory; the changes are kept "
                               "and written at the next save"))
        << testing::PrintToString(s.log.errors());

    std::filesystem::remove(s.user.file("save_data.json"));
    // Changing any setting writes the save, and that write must carry the completion still held in
    // memory. The folder has to be gone by then.
    s.settings->set_sfx_volume(0.5);
    EXPECT_TRUE(s.user.read_json("save_data.json")["daily"].contains(today)) << "written at the next save";
}

TEST(DailyLevel, ANewDayTakesTheCheckMarkAwayAndBringsAnotherBoard) {
    const std::string today = DailyLevel::date_at(DEC_30_2026_NOON_UTC).text();
    {
        MenuSession s;
        s.clock.set(DEC_30_2026_NOON_UTC);
        s.write_save({{"daily", {{today, {{"time", 61.5}, {"mistakes", 2}}}}}});
        s.open_menu();
        open_extra(s);
        EXPECT_EQ(daily_button(s).text(), "Daily ✓");
    }
    MenuSession tomorrow;
    test::HeldWork work;
    // One day is 86,400 seconds, so it is noon on the following date. The save still holds only
    // yesterday's completion, which must not count for today.
    tomorrow.clock.set(DEC_30_2026_NOON_UTC + 86400.0);
    tomorrow.write_save({{"daily", {{today, {{"time", 61.5}, {"mistakes", 2}}}}}});
    tomorrow.open_menu();
    open_extra(tomorrow);
    EXPECT_EQ(daily_button(tomorrow).text(), "Daily");
    tomorrow.press(daily_button(tomorrow));
    make_and_start(tomorrow, work);
    ASSERT_NE(tomorrow.play(), nullptr);
    EXPECT_NE(tomorrow.play()->launch().daily_date, today);
}

}  // namespace
}  // namespace combrite
