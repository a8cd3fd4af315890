// The daily level's streak: the days in a row on which it was solved, from the dates in the
// save document's "daily" member. A day counts by the device's local date.
#pragma once

#include <nlohmann/json.hpp>

#include "base/CalendarDate.hpp"

namespace combrite {

struct DailyStreak {
    int current = 0;  // ends today, or yesterday while today's level is still open
    int longest = 0;

    static DailyStreak of(const nlohmann::json& document, const CalendarDate& today);
};

}  // namespace combrite
