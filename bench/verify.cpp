// Verifier speed on a large vault level, and the generator's rate of fair size-20 levels.
#include <benchmark/benchmark.h>

#include "analysis/LevelGenerator.hpp"
#include "base/Log.hpp"
#include "LevelFile.hpp"

namespace combrite {
namespace {

void verify_size_20(benchmark::State& state) {
    Log::set_info_to_console(false);
    const LevelFile level(std::string(COMBRITE_SOURCE_DIR) + "/vault/large_20_1000/level_0001.combrite");
    if (!level.ok()) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    for (auto _ : state) {
        const VerifyReport r = LevelVerifier::verify(level.board);
        benchmark::DoNotOptimize(r.grade);
    }
}
BENCHMARK(verify_size_20)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void generate_size_20(benchmark::State& state) {
    Log::set_info_to_console(false);
    std::uint64_t seed = 1;
    std::int64_t made = 0;
    for (auto _ : state) {
        GeneratorOptions o;
        o.size = 20;
        o.seed = seed++;
        o.grade = LevelGrade::MANY_HINTS;
        made += LevelGenerator::generate(o).has_value();
    }
    state.SetItemsProcessed(made);
}
BENCHMARK(generate_size_20)->Unit(benchmark::kSecond)->Iterations(24);

}  // namespace
}  // namespace combrite
