// Today's level, made from the date alone, so every player meets the same board on the same day
// on any device: small early in the week, larger and harder towards Sunday.
#pragma once

#include <string>

#include "base/CalendarDate.hpp"

namespace combrite {

class DailyLevel {
public:
    // The level text of the date; the generator proves it fair like every shipped level.
    static std::string make(const CalendarDate& date);
    // The date on the device's local calendar at a time in seconds since the Unix epoch.
    static CalendarDate date_at(double epoch_seconds) { return CalendarDate::at(epoch_seconds); }
};

}  // namespace combrite
