// Today's level, made from the date alone, so every player meets the same board on the same day
// on any device: small early in the week, larger and harder towards Sunday.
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
    // The date a "YYYY-MM-DD" text names (years 1 to 9999), or none when it names no day.
    static std::optional<CalendarDate> from_text(std::string_view text);
    // Days since 1970-01-01, and the date of such a day.
    long days() const;
    static CalendarDate from_days(long days);
};

class DailyLevel {
public:
    // The level text of the date; the generator proves it fair like every shipped level.
    static std::string make(const CalendarDate& date);
    // The date on the device's local calendar at a time in seconds since the Unix epoch.
    static CalendarDate date_at(double epoch_seconds);
};

}  // namespace combrite
