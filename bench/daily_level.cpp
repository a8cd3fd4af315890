// How long the device takes to make the daily level, for each day of one week (Monday first).
#include <benchmark/benchmark.h>

#include "analysis/DailyLevel.hpp"
#include "base/Log.hpp"

namespace combrite {
namespace {

void daily_level(benchmark::State& state) {
    Log::set_info_to_console(false);
    // 2027-01-04 is a Monday.
    const CalendarDate date{2027, 1, 4 + static_cast<int>(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(DailyLevel::make(date));
}
BENCHMARK(daily_level)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace combrite
