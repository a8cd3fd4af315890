// Runs of consecutive solved days; a missed day ends a run. Dates after today (a clock set
// back) count for the longest run but not the current one.
#include "services/DailyStreak.hpp"

#include <algorithm>
#include <set>

namespace combrite {

DailyStreak DailyStreak::of(const nlohmann::json& document, const CalendarDate& today) {
    std::set<long> days;
    const auto daily = document.find("daily");
    if (daily != document.end() && daily->is_object()) {
        for (const auto& [date, result] : daily->items()) {
            if (const auto parsed = CalendarDate::parse(date)) days.insert(parsed->day_number());
        }
    }
    DailyStreak streak;
    int run = 0;
    long previous = 0;
    for (const long day : days) {
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        previous = day;
        streak.longest = std::max(streak.longest, run);
    }
    const long now = today.day_number();
    long day = days.contains(now) ? now : now - 1;
    while (days.contains(day)) {
        ++streak.current;
        --day;
    }
    return streak;
}

}  // namespace combrite
