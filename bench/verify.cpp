// Verifier speed on a large vault level, and the generator's rate of fair size-20 levels.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "analysis/LevelGenerator.hpp"
#include "base/Log.hpp"
#include "LevelCommands.hpp"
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

// Islands whose last cells follow from the count alone, once a large vault level.
void verify_islands_count(benchmark::State& state) {
    Log::set_info_to_console(false);
    const LevelFile level(std::string(COMBRITE_SOURCE_DIR) + "/tests/fixtures/content/islands_count.combrite");
    if (!level.ok()) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(LevelVerifier::verify(level.board).grade);
}
BENCHMARK(verify_islands_count)->Unit(benchmark::kMillisecond);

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

// A vault folder's first levels as its script makes them: the grade of each from the folder's
// band by seed, varied figures and shares of blue, the widest step capped.
void generate_vault_mix(benchmark::State& state, const std::string& size, const std::string& grades,
                        const std::string& seed, const std::string& title, const std::string& widest) {
    Log::set_info_to_console(false);
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("combrite-bench-vault-mix-" + std::to_string(getpid()));
    int level = 1;
    std::int64_t made = 0;
    std::ostringstream said;
    std::streambuf* const console = std::cout.rdbuf(said.rdbuf());
    for (auto _ : state) {
        made += run_generate({"--size", size, "--grade", grades, "--seed", seed, "--title", title, "--widest", widest,
                              "--vary", "--first", std::to_string(level++), "--count", "1", "--out", out.string()}) == 0;
    }
    std::cout.rdbuf(console);
    std::filesystem::remove_all(out);
    state.SetItemsProcessed(made);
}

void generate_large_vault_mix(benchmark::State& state) {
    generate_vault_mix(state, "20", "pairs,many_hints,remaining_count", "20000", "Large", "8");
}
// The folder's level 27 is made in a narrower band by its script, as it takes minutes.
BENCHMARK(generate_large_vault_mix)->Unit(benchmark::kSecond)->Iterations(26);

void generate_medium_vault_mix(benchmark::State& state) {
    generate_vault_mix(state, "13", "togetherness,pairs,many_hints", "13000", "Medium", "6");
}
BENCHMARK(generate_medium_vault_mix)->Unit(benchmark::kSecond)->Iterations(100);

void generate_small_vault_mix(benchmark::State& state) {
    generate_vault_mix(state, "11", "exact,togetherness,pairs", "11000", "Small", "4");
}
BENCHMARK(generate_small_vault_mix)->Unit(benchmark::kSecond)->Iterations(100);

}  // namespace
}  // namespace combrite
