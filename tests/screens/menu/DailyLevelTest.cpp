// Today's level from the Extra panel: started from the date, its completion kept under that date,
// the check mark on the button until the date changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/DailyLevel.hpp"
#include "gui/ConfirmationDialog.hpp"
#include "menu/ExtraPanel.hpp"
#include "menu/SettingsPanel.hpp"
#include "MenuSession.hpp"

namespace combrite {
namespace {

using test::MenuSession;

constexpr double DEC_30_2026_NOON_UTC = 1798632000.0;

Button& daily_button(MenuSession& s) {
    return s.button(*s.menu(), {"ExtraPanel", "PanelBackground", "Column", "DailyButton"});
}

void open_extra(MenuSession& s) {
    s.press(s.at(*s.menu(), {"MenuContainer", "ExtraButton"}));
    s.wait(0.4);
}

TEST(DailyLevel, TodaysLevelIsPlayedKeptUnderItsDateAndCheckedOnTheButton) {
    MenuSession s;
    s.clock.set(DEC_30_2026_NOON_UTC);
    const std::string today = DailyLevel::date_at(DEC_30_2026_NOON_UTC).text();
    s.open_menu();
    open_extra(s);
    EXPECT_EQ(daily_button(s).text(), "Daily");

    s.press(daily_button(s));
    s.step();
    ASSERT_NE(s.play(), nullptr);
    EXPECT_EQ(s.play()->current_level_data["title"], "Daily " + today);
    EXPECT_EQ(s.play()->launch().daily_date, today);
    s.finish_level();
    const nlohmann::json day = s.save()["daily"][today];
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
    EXPECT_EQ(daily_button(s).text(), "Daily ✓");
    s.press(s.at(menu, {"MenuContainer", "SettingsButton"}));
    s.wait(0.4);
    s.press(s.at(menu, {"SettingsPanel", "PanelBackground", "Column", "EraseDataButton"}));
    s.press(*menu.settings_panel().erase_dialog()->ok_button());
    s.step();
    EXPECT_EQ(daily_button(s).text(), "Daily");
}

TEST(DailyLevel, ACompletionThatCannotBeSavedNeverSaysItWasSaved) {
    MenuSession s;
    s.clock.set(DEC_30_2026_NOON_UTC);
    const std::string today = DailyLevel::date_at(DEC_30_2026_NOON_UTC).text();
    s.open_menu();
    open_extra(s);
    s.press(daily_button(s));
    s.step();
    ASSERT_NE(s.play(), nullptr);
    std::filesystem::remove(s.user.file("save_data.json"));
    std::filesystem::create_directory(s.user.file("save_data.json"));  // a folder where the file belongs
    s.finish_level();
    EXPECT_FALSE(s.log.contains("Daily level completed and saved: " + today));
    EXPECT_TRUE(s.log.contains("ERROR: Could not open save file for writing: Is a directory; the changes are kept "
                               "and written at the next save"))
        << testing::PrintToString(s.log.errors());

    std::filesystem::remove(s.user.file("save_data.json"));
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
    tomorrow.clock.set(DEC_30_2026_NOON_UTC + 86400.0);
    tomorrow.write_save({{"daily", {{today, {{"time", 61.5}, {"mistakes", 2}}}}}});
    tomorrow.open_menu();
    open_extra(tomorrow);
    EXPECT_EQ(daily_button(tomorrow).text(), "Daily");
    tomorrow.press(daily_button(tomorrow));
    tomorrow.step();
    ASSERT_NE(tomorrow.play(), nullptr);
    EXPECT_NE(tomorrow.play()->launch().daily_date, today);
}

}  // namespace
}  // namespace combrite
