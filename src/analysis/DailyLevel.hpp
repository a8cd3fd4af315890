// Today's level, made from the date alone, so every player meets the same board on the same day
// on any device: small early in the week, larger and harder towards Sunday.
#pragma once

#include <string>

namespace combrite {

struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    std::string text() const;  // "YYYY-MM-DD"
    int weekday() const;       // 0 Monday to 6 Sunday
};

class DailyLevel {
public:
    // The level text of the date; the generator proves it fair like every shipped level.
    static std::string make(const CalendarDate& date);
    // The date on the device's local calendar at a time in seconds since the Unix epoch.
    static CalendarDate date_at(double epoch_seconds);
};

}  // namespace combrite
