// A day of the calendar, as the device's local clock names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace combrite {

struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    std::string text() const;  // "YYYY-MM-DD"
    int weekday() const;       // 0 Monday to 6 Sunday
    long day_number() const;   // days since 1970-01-01, so that days can be counted apart
    // The date of a "YYYY-MM-DD" text; nothing for any other text or a day the month lacks.
    static std::optional<CalendarDate> parse(std::string_view text);
    // The date on the device's local calendar at a time in seconds since the Unix epoch.
    static CalendarDate at(double epoch_seconds);

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace combrite
