// The daily level: one date always gives the same fair level, another date another level, and
// the week's days rise in size and grade within a bound on the widest deduction.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "analysis/DailyLevel.hpp"
#include "analysis/LessonReport.hpp"
#include "analysis/LevelVerifier.hpp"
#include "base/Log.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

// Checks the calendar arithmetic, then levels made from dates. Levels are compared as text first
// and then parsed into a board, which the verifier judges for fairness. The weekly test walks
// Monday to Sunday, carrying the cell count and grade of one day over to the next.
TEST(DailyLevel, CalendarDatesKnowTheirWeekday) {
    struct Case {
        CalendarDate date;
        int weekday;
    };
    // Weekdays count from Monday as 0. The cases include a leap day and both sides of a year's
    // end: 1999-12-31 is a Friday, 4, and the next day a Saturday, 5.
    const Case CASES[] = {{{2026, 12, 30}, 2}, {{2027, 1, 4}, 0}, {{2024, 2, 29}, 3}, {{2000, 1, 1}, 5}, {{1999, 12, 31}, 4}};
    for (const Case& c : CASES) EXPECT_EQ(c.date.weekday(), c.weekday) << c.date.text();
    EXPECT_EQ((CalendarDate{2027, 3, 9}).text(), "2027-03-09");
}

TEST(DailyLevel, OneDateAlwaysGivesTheSameFairLevelAndAnotherDateAnother) {
    Log::set_info_to_console(false);
    const CalendarDate today{2026, 12, 30};
    const std::string text = DailyLevel::make(today);
    // The second call must repeat the text exactly, so nothing but the date may influence the
    // level.
    EXPECT_EQ(DailyLevel::make(today), text);
    EXPECT_NE(DailyLevel::make({2026, 12, 31}), text);
    HexGrid board;
    LevelRecord record = LevelLoader::parse_level(text, board);
    ASSERT_FALSE(record.empty()) << text;
    EXPECT_EQ(record["title"], "Daily 2026-12-30");
    EXPECT_TRUE(LevelVerifier::verify(board).fair());
}

TEST(DailyLevel, EveryDayOfTheWeekHasMoreCellsAndNoEasierGradeThanTheDayBeforeAndStaysWithinSixHints) {
    Log::set_info_to_console(false);
    // A few weeks through the year; scripts/check-all-levels checks every week of 2027.
    const bool all = std::getenv("COMBRITE_CHECK_ALL_LEVELS") != nullptr;
    std::vector<CalendarDate> year;  // from the first Monday of 2027
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            // Days that a month lacks, such as 30 February, are dropped by parsing the text back;
            // the count of 365 below confirms it.
            if (const auto date = CalendarDate::parse(CalendarDate{2027, month, day}.text())) year.push_back(*date);
        }
    }
    ASSERT_EQ(year.size(), 365u);
    // 1 January 2027 is a Friday, so three days go before Monday the 4th becomes the first entry.
    year.erase(year.begin(), year.begin() + 3);
    for (std::size_t week = 0; week < 52; week += all ? 1 : 13) {
        std::size_t cells = 0;
        LevelGrade grade = LevelGrade::EXACT;
        for (int day = 0; day < 7; ++day) {
            const CalendarDate date = year[week * 7 + static_cast<std::size_t>(day)];
            // Guards the alignment of the weeks: the comparisons below mean nothing if day 0 is
            // not a Monday.
            ASSERT_EQ(date.weekday(), day) << date.text();
            HexGrid board;
            ASSERT_FALSE(LevelLoader::parse_level(DailyLevel::make(date), board).empty()) << date.text();
            const VerifierBoard flat(board);
            const VerifyReport r = LevelVerifier(flat).run(false);
            ASSERT_TRUE(r.fair()) << date.text();
            // Monday has no earlier day in its week to compare with, as cells and grade start
            // afresh each week.
            if (day > 0) {
                EXPECT_GT(board.cells.size(), cells) << date.text();
                // Equal grades are allowed on successive days, whereas the cell count must
                // strictly grow.
                EXPECT_GE(r.grade, grade) << date.text();
            }
            // The same 6 serves as the search limit and as the bound, so a deduction needing more
            // hints fails here.
            EXPECT_TRUE(LessonReport::widest_step(flat, 6).within(6)) << date.text();
            // Updated only after the comparisons, which still need the values of the day before.
            cells = board.cells.size();
            grade = r.grade;
        }
    }
}

}  // namespace
}  // namespace combrite
