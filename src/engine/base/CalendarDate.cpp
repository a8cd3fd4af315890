// Dates of the proleptic Gregorian calendar, counted in days from 1970-01-01.
#include "base/CalendarDate.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace combrite {

namespace {

// Converts between calendar dates, their text and a running day count. The weekday and the
// distance between dates both rest on that count, which is worked out by integer arithmetic alone.
// parse() checks shape, digits and ranges in turn.
long days_from_civil(int y, int m, int d) {
    // Years are counted from March, so a leap day comes last and January and February belong to
    // the year before.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // March is month 0 here; 1 April gives (153 * 1 + 2) / 5 = 31 days before it.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days; the last number shifts the count so that 1970-01-01 gives 0.
    return era * 146097 + doe - 719468;
}

int days_in_month(int year, int month) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

bool read_number(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string CalendarDate::text() const {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, month, day);
    return out;
}

int CalendarDate::weekday() const {
    // The second step lifts negative remainders: day -4 gives -1, then 6, a Sunday.
    return static_cast<int>(((day_number() + 3) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

long CalendarDate::day_number() const { return days_from_civil(year, month, day); }

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CalendarDate date;
    if (!read_number(text.substr(0, 4), date.year) || !read_number(text.substr(5, 2), date.month) ||
        !read_number(text.substr(8, 2), date.day)) {
        return std::nullopt;
    }
    // The month is tested first because days_in_month() uses it as an array index.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > days_in_month(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

CalendarDate CalendarDate::at(double epoch_seconds) {
    const auto when = static_cast<std::time_t>(epoch_seconds);
    std::tm local{};
    localtime_r(&when, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace combrite
