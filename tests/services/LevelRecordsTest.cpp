// The player's records: best time and fewest mistakes kept apart, only ever bettered, and the
// daily streak over a calendar of solved days.
#include <gtest/gtest.h>

#include "services/DailyStreak.hpp"
#include "services/LevelRecords.hpp"

using namespace combrite;

TEST(LevelRecords, ACompletionKeepsTheBetterTimeAndTheFewerMistakesApart) {
    nlohmann::json document = {{"level_progress", {{"tutorial1.combrite", true}}}};
    // The document starts with progress but no "records" member, so the first add has to create it
    // beside what is there.
    const RecordUpdate first = LevelRecords::add(document, "tutorial1.combrite", 95.0, 2);
    EXPECT_FALSE(first.before);
    // A first completion has nothing to beat, so it does not count as a new best time.
    EXPECT_FALSE(first.new_best_time());
    const RecordUpdate faster = LevelRecords::add(document, "tutorial1.combrite", 80.5, 3);
    EXPECT_TRUE(faster.new_best_time());
    EXPECT_EQ(faster.record.best_time, 80.5);
    // The faster run had 3 mistakes, so the 2 of the first run stay: the two halves of a record
    // may come from different runs.
    EXPECT_EQ(faster.record.fewest_mistakes, 2);
    // The reverse case: 120.0 seconds is slower than 80.5, but 0 mistakes beat 2, so only the
    // mistakes change and the record becomes perfect.
    const RecordUpdate slower = LevelRecords::add(document, "tutorial1.combrite", 120.0, 0);
    EXPECT_FALSE(slower.new_best_time());
    EXPECT_EQ(slower.record.best_time, 80.5);
    EXPECT_TRUE(slower.record.perfect());
    EXPECT_EQ(document["level_progress"]["tutorial1.combrite"], true);  // other members stay
    const auto stored = LevelRecords::of(document, "tutorial1.combrite");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->best_time, 80.5);
    EXPECT_EQ(stored->fewest_mistakes, 0);
}

TEST(LevelRecords, AStoredRecordOfTheWrongShapeCountsAsNone) {
    // In turn: no object at all, a time stored as text, a negative time, a fractional count of
    // mistakes, and a missing count. One bad half is enough to void the whole record.
    for (const nlohmann::json& bad :
         {nlohmann::json("fast"), nlohmann::json{{"best_time", "1"}, {"fewest_mistakes", 0}},
          nlohmann::json{{"best_time", -4.0}, {"fewest_mistakes", 0}},
          nlohmann::json{{"best_time", 4.0}, {"fewest_mistakes", 1.5}}, nlohmann::json{{"best_time", 4.0}}}) {
        nlohmann::json document = {{"records", {{"a.combrite", bad}}}};
        EXPECT_FALSE(LevelRecords::of(document, "a.combrite")) << bad.dump();
        // The damaged entry is neither reported as the earlier record nor compared with; the new
        // completion simply takes its place.
        EXPECT_FALSE(LevelRecords::add(document, "a.combrite", 10.0, 1).before) << bad.dump();
        EXPECT_EQ(LevelRecords::of(document, "a.combrite")->best_time, 10.0);
    }
    // Here the container itself has the wrong type. Adding must replace the 7 with an object
    // instead of failing on it.
    nlohmann::json not_an_object = {{"records", 7}};
    LevelRecords::add(not_an_object, "a.combrite", 10.0, 1);
    EXPECT_TRUE(LevelRecords::of(not_an_object, "a.combrite"));
}

TEST(LevelRecords, PerfectSolvesAreCountedByTheKeysPrefix) {
    // The document starts as JSON null, and the first add turns it into an object.
    nlohmann::json document;
    LevelRecords::add(document, "res://vault/large_20_1000/level_0001.combrite", 10.0, 0);
    LevelRecords::add(document, "res://vault/large_20_1000/level_0002.combrite", 10.0, 1);
    LevelRecords::add(document, "res://vault/medium_11_1000/level_0001.combrite", 10.0, 0);
    EXPECT_EQ(LevelRecords::perfect_count(document, "res://vault/large_20_1000/"), 1);
    // A shorter prefix counts across folders: one perfect solve in the large pack and one in the
    // medium pack. The level solved with 1 mistake is left out of both counts.
    EXPECT_EQ(LevelRecords::perfect_count(document, "res://vault/"), 2);
    EXPECT_EQ(LevelRecords::perfect_count(document, "res://vault/medium_13_1000/"), 0);
}

namespace {
// Builds a save document with one solved entry per date under "daily". An empty list still leaves
// "daily" as an empty object, not a missing member.
nlohmann::json solved_on(std::initializer_list<const char*> dates) {
    nlohmann::json document = {{"daily", nlohmann::json::object()}};
    for (const char* date : dates) document["daily"][date] = {{"time", 60.0}, {"mistakes", 0}};
    return document;
}
}  // namespace

TEST(DailyStreak, CountsTheDaysInARowAndAMissedDayEndsIt) {
    const CalendarDate jan5{2027, 1, 5};
    // current is the run that reaches today or yesterday, longest the best run anywhere in the
    // calendar. In the gap case December 29 to January 1 makes 4 across the new year, and January
    // 3 to 5 makes 3. With only January 1 and 2 solved, January 4 is already missed, so current is
    // 0 while longest stays 2.
    const struct {
        nlohmann::json document;
        CalendarDate today;
        int current;
        int longest;
    } cases[] = {
        {solved_on({}), jan5, 0, 0},
        {solved_on({"2027-01-05"}), jan5, 1, 1},
        {solved_on({"2027-01-04", "2027-01-05"}), jan5, 2, 2},
        // Today still open: yesterday's run stands until today ends.
        {solved_on({"2027-01-03", "2027-01-04"}), jan5, 2, 2},
        // A gap: the run before it ends; a new one starts.
        {solved_on({"2026-12-29", "2026-12-30", "2026-12-31", "2027-01-01", "2027-01-03", "2027-01-04", "2027-01-05"}), jan5, 3, 4},
        {solved_on({"2027-01-01", "2027-01-02"}), jan5, 0, 2},
        // Across the end of February in a leap year.
        {solved_on({"2028-02-28", "2028-02-29", "2028-03-01"}), CalendarDate{2028, 3, 1}, 3, 3},
        // Keys that are no date are passed over.
        {solved_on({"2027-01-05", "yesterday", "2027-02-30"}), jan5, 1, 1},
    };
    for (const auto& c : cases) {
        const DailyStreak streak = DailyStreak::of(c.document, c.today);
        EXPECT_EQ(streak.current, c.current) << c.document.dump();
        EXPECT_EQ(streak.longest, c.longest) << c.document.dump();
    }
}
