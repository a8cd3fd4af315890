// daily: prints the daily level of a date, the same text the game makes for that day.
#include <iostream>

#include "analysis/DailyLevel.hpp"
#include "base/ExitCode.hpp"
#include "LevelCommands.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

int run_daily(const Args& args) {
    if (args.size() != 1) return LevelToolHelp::usage_error("daily", args.empty() ? "a date is needed" : "one date only");
    const auto date = CalendarDate::parse(args[0]);
    if (!date) return LevelToolHelp::usage_error("daily", "not a date of the form YYYY-MM-DD: " + args[0]);
    std::cout << DailyLevel::make(*date);
    return ExitCode::SUCCESS;
}

}  // namespace combrite
