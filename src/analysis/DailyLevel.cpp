// The week's rise in size and grade, and the seed a date names.
#include "analysis/DailyLevel.hpp"

#include <array>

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

}  // namespace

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

}  // namespace combrite
