// How long a random level takes to make, for each size and grade a code can name: every
// benchmark makes the levels of 50 codes and reports the median and the slowest of them, in the
// thread's processor time (one core's work, however busy the machine).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "analysis/RandomLevel.hpp"
#include "base/Log.hpp"
#include "ThreadTime.hpp"

namespace combrite {
namespace {

constexpr int CODES = 50;

void random_level(benchmark::State& state, int columns, LevelGrade grade) {
    Log::set_info_to_console(false);
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (std::uint32_t seed = 1; seed <= CODES; ++seed) {
            const auto code = RandomLevelCode::make(columns, grade, seed * 7919);
            const double start = 1000 * thread_seconds();
            benchmark::DoNotOptimize(RandomLevel::make(*code));
            ms.push_back(1000 * thread_seconds() - start);
        }
    }
    std::ranges::sort(ms);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

void register_all() {
    for (const RandomLevelSize& size : RandomLevelCode::sizes()) {
        for (const LevelGrade grade : size.grades) {
            const std::string name = std::string("random_level/") + size.name + "/" + std::string(grade_name(grade));
            benchmark::RegisterBenchmark(name.c_str(), random_level, size.columns, grade)
                ->Unit(benchmark::kSecond)
                ->Iterations(1);
        }
    }
}

const bool registered = (register_all(), true);

}  // namespace
}  // namespace combrite
