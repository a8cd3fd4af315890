// The week's rise in size and grade, and the seed a date names.
#include "analysis/DailyLevel.hpp"

#include <array>
#include <cstdio>
#include <ctime>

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
    {11, LevelGrade::INTERACTION, 61, 70, "Thursday"},
    {12, LevelGrade::INTERACTION, 71, 82, "Friday"},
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

std::optional<CalendarDate> CalendarDate::from_text(std::string_view text) {
    constexpr std::string_view FORM = "dddd-dd-dd";
    if (text.size() != FORM.size()) return std::nullopt;
    for (std::size_t i = 0; i < FORM.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (digit != (FORM[i] == 'd') || (!digit && text[i] != '-')) return std::nullopt;
    }
    auto number = [&](std::size_t from, std::size_t count) {
        int n = 0;
        for (std::size_t i = from; i < from + count; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    const CalendarDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
    // The day after the last of the month is the first of the next.
    const CalendarDate next_month{date.month == 12 ? date.year + 1 : date.year, date.month % 12 + 1, 1};
    if (date.day > next_month.days() - CalendarDate{date.year, date.month, 1}.days()) return std::nullopt;
    return date;
}

long CalendarDate::days() const { return days_from_civil(year, month, day); }

CalendarDate CalendarDate::from_days(long days) {
    // The inverse of days_from_civil, by eras of 400 years.
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

int CalendarDate::weekday() const {
    return static_cast<int>(((days() + 3) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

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

CalendarDate DailyLevel::date_at(double epoch_seconds) {
    const auto when = static_cast<std::time_t>(epoch_seconds);
    std::tm local{};
    localtime_r(&when, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace combrite
