// The week's rise in size and grade, and the seed a date names.
#include "analysis/DailyLevel.hpp"

#include <array>

#include "analysis/LevelGenerator.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {

namespace {

struct DayPlan {
    int size;
    LevelGrade grade;
    int fewest_cells;  // each day's board has more cells than any board the day before may have
    int most_cells;
    const char* name;
};

constexpr std::array<DayPlan, 7> WEEK{{
    {7, LevelGrade::EXACT, 1, 28, "Monday"},
    {8, LevelGrade::TOGETHERNESS, 29, 44, "Tuesday"},
    {10, LevelGrade::TOGETHERNESS, 45, 60, "Wednesday"},
    {11, LevelGrade::PAIRS, 61, 70, "Thursday"},
    {12, LevelGrade::PAIRS, 71, 82, "Friday"},
    {13, LevelGrade::MANY_HINTS, 83, 95, "Saturday"},
    {14, LevelGrade::MANY_HINTS, 96, 200, "Sunday"},
}};

// The most hints one deduction of a daily level needs together.
constexpr int WIDEST_STEP = 6;

bool fits(const DayPlan& plan, const std::string& text) {
    HexGrid board;
    LevelLoader::parse_level(text, board);
    const auto cells = static_cast<int>(board.cells.size());
    return cells >= plan.fewest_cells && cells <= plan.most_cells;
}

}  // namespace

std::string DailyLevel::make(const CalendarDate& date) {
    const DayPlan& plan = WEEK[static_cast<std::size_t>(date.weekday())];
    GeneratorOptions o;
    o.size = plan.size;
    o.grade = plan.grade;
    o.widest_step = WIDEST_STEP;
    o.title = "Daily " + date.text();
    o.info1 = std::string(plan.name) + "'s level: the same board for every player today.";
    o.info2 = "A new one comes tomorrow.";
    const auto base = static_cast<std::uint64_t>(date.year * 10000 + date.month * 100 + date.day);
    // A seed that yields no level of the plan's grade and size moves on to the next, the same
    // way everywhere; past a hundred, any fair grade will do.
    constexpr std::uint64_t SEEDS = 100;
    for (std::uint64_t k = 0;; ++k) {
        o.seed = base * 1000 + k;
        if (k == SEEDS) o.grade.reset();
        const auto level = LevelGenerator::generate(o);
        if (level && fits(plan, level->text)) return level->text;
    }
}

}  // namespace combrite
