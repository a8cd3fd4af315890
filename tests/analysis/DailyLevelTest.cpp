// The daily level: one date always gives the same fair level, another date another level, and
// the week's days rise in size.
#include <gtest/gtest.h>

#include "analysis/DailyLevel.hpp"
#include "analysis/LevelVerifier.hpp"
#include "base/Log.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

TEST(DailyLevel, CalendarDatesKnowTheirWeekday) {
    struct Case {
        CalendarDate date;
        int weekday;
    };
    const Case CASES[] = {{{2026, 12, 30}, 2}, {{2027, 1, 4}, 0}, {{2024, 2, 29}, 3}, {{2000, 1, 1}, 5}, {{1999, 12, 31}, 4}};
    for (const Case& c : CASES) EXPECT_EQ(c.date.weekday(), c.weekday) << c.date.text();
    EXPECT_EQ((CalendarDate{2027, 3, 9}).text(), "2027-03-09");
}

TEST(DailyLevel, OneDateAlwaysGivesTheSameFairLevelAndAnotherDateAnother) {
    Log::set_info_to_console(false);
    const CalendarDate today{2026, 12, 30};
    const std::string text = DailyLevel::make(today);
    EXPECT_EQ(DailyLevel::make(today), text);
    EXPECT_NE(DailyLevel::make({2026, 12, 31}), text);
    HexGrid board;
    LevelRecord record = LevelLoader::parse_level(text, board);
    ASSERT_FALSE(record.empty()) << text;
    EXPECT_EQ(record["title"], "Daily 2026-12-30");
    EXPECT_TRUE(LevelVerifier::verify(board).fair());
}

TEST(DailyLevel, SundaysBoardIsLargerThanMondays) {
    Log::set_info_to_console(false);
    auto cells = [](const CalendarDate& d) {
        HexGrid board;
        LevelLoader::parse_level(DailyLevel::make(d), board);
        return board.cells.size();
    };
    EXPECT_LT(cells({2027, 1, 4}), cells({2027, 1, 10}));
}

}  // namespace
}  // namespace combrite
