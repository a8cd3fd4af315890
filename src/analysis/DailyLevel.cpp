// The week's rise in size and grade, and the seed a date names.
#include "analysis/DailyLevel.hpp"

#include <array>
#include <cstdio>
#include <ctime>

#include "analysis/LevelGenerator.hpp"

namespace combrite {

namespace {

struct DayPlan {
    int size;
    LevelGrade grade;
    const char* name;
};

constexpr std::array<DayPlan, 7> WEEK{{
    {7, LevelGrade::EXACT, "Monday"},
    {8, LevelGrade::TOGETHERNESS, "Tuesday"},
    {9, LevelGrade::TOGETHERNESS, "Wednesday"},
    {10, LevelGrade::INTERACTION, "Thursday"},
    {11, LevelGrade::INTERACTION, "Friday"},
    {11, LevelGrade::MANY_HINTS, "Saturday"},
    {12, LevelGrade::MANY_HINTS, "Sunday"},
}};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long days_from_civil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

std::string CalendarDate::text() const {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, month, day);
    return out;
}

int CalendarDate::weekday() const {
    const long days = days_from_civil(year, month, day);  // 1970-01-01 was a Thursday
    return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

std::string DailyLevel::make(const CalendarDate& date) {
    const DayPlan& plan = WEEK[static_cast<std::size_t>(date.weekday())];
    GeneratorOptions o;
    o.size = plan.size;
    o.grade = plan.grade;
    o.title = "Daily " + date.text();
    o.info1 = std::string(plan.name) + "'s level: the same board for every player today.";
    o.info2 = "A new one comes tomorrow.";
    const auto base = static_cast<std::uint64_t>(date.year * 10000 + date.month * 100 + date.day);
    // A seed that yields no level of the plan's grade moves on to the next, the same way
    // everywhere; past a hundred, any fair grade will do.
    constexpr std::uint64_t SEEDS = 100;
    for (std::uint64_t k = 0;; ++k) {
        o.seed = base * 1000 + k;
        if (k == SEEDS) o.grade.reset();
        if (auto level = LevelGenerator::generate(o)) return level->text;
    }
}

CalendarDate DailyLevel::date_at(double epoch_seconds) {
    const auto when = static_cast<std::time_t>(epoch_seconds);
    std::tm local{};
    localtime_r(&when, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace combrite
