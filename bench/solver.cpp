// Step solver timings: solve_step on dense boards up to the format's full size, the interaction
// stage at its largest, whole games on the shipped levels, and the distribution of single steps
// over thousands of random games, the vault and the campaign.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analysis/HintSearch.hpp"
#include "base/Log.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "solver/HexSolver.hpp"
#include "solver/HexSolverAdvanced.hpp"
#include "ThreadTime.hpp"

namespace combrite {
namespace {

struct DenseShape {
    int size;            // rows and slots per row
    double revealed;     // share of cells revealed at the start
    double numbered;     // share of revealed cells showing a number
    double togetherness; // share of numbers with togetherness
};

// Every slot of one parity is used: the top two rows hold line markers of all three angles,
// every other slot a cell. Togetherness is stored as the contents give it.
void make_dense_board(HexGrid& board, const DenseShape& shape, unsigned seed) {
    std::mt19937 rng(seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    const int angles[] = {0, 60, -60};
    for (int y = 2; y < shape.size; ++y) {
        for (int x = y % 2; x < shape.size; x += 2) {
            auto c = std::make_unique<HexCell>();
            c->cell_type = chance(0.5) ? CellType::FULL : CellType::EMPTY;
            c->revealed = chance(shape.revealed);
            if (c->revealed && chance(shape.numbered)) c->show_info = chance(shape.togetherness) ? 2 : 1;
            board.add_cell(std::move(c), {x, y});
        }
    }
    for (int y = 0; y < 2; ++y) {
        for (int x = y % 2; x < shape.size; x += 2) {
            auto m = std::make_unique<HexColumn>();
            m->angle = angles[(x + y) % 3];
            m->show_info = chance(shape.togetherness) ? 2 : 1;
            board.add_column(std::move(m), {x, y});
        }
    }
    auto store_truth = [](Hint* h) {
        if (h && h->has_togetherness_info()) {
            h->set_togetherness_state(h->is_together() ? TogethernessState::CONSECUTIVE
                                                       : TogethernessState::NON_CONSECUTIVE);
        }
    };
    for (HexCell* c : board.cells) store_truth(c->hint.get());
    for (HexColumn* m : board.columns) store_truth(m->hint.get());
}

void reveal_marked(HexGrid& board) {
    for (HexCell* c : board.cells) {
        if (!c->revealed && c->mark_type != MarkType::NONE) {
            c->revealed = true;
            c->mark_type = MarkType::NONE;
        }
    }
}

// One whole game by solve_step alone; returns the number of steps and the longest one.
struct Game {
    int steps = 0;
    double longest_ms = 0;
    double total_ms = 0;
};

Game play(HexGrid& board) {
    Game g;
    for (;;) {
        const auto t0 = std::chrono::steady_clock::now();
        const SolutionList step = HexSolver::solve_step(board);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        g.total_ms += ms;
        g.longest_ms = std::max(g.longest_ms, ms);
        if (HexSolver::apply_solutions(step) == 0) break;
        reveal_marked(board);
        ++g.steps;
    }
    return g;
}

const DenseShape FULL_BOARD{33, 0.35, 0.8, 0.5};

void BM_SolveStepFirst(benchmark::State& state) {
    HexGrid board;
    make_dense_board(board, {static_cast<int>(state.range(0)), 0.35, 0.8, 0.5}, 7);
    for (auto _ : state) benchmark::DoNotOptimize(HexSolver::solve_step(board));
    state.counters["cells"] = static_cast<double>(board.cells.size());
    state.counters["hints"] = static_cast<double>(HexSolver::_build_hint_list(board).size());
}
BENCHMARK(BM_SolveStepFirst)->Arg(11)->Arg(21)->Arg(33)->Unit(benchmark::kMicrosecond);

// Whole games on full boards: the mean and the longest step of each game.
void BM_PlayFullBoard(benchmark::State& state) {
    const double revealed = static_cast<double>(state.range(0)) / 100.0;
    Game last;
    double longest = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        HexGrid board;
        make_dense_board(board, {33, revealed, FULL_BOARD.numbered, FULL_BOARD.togetherness}, seed++);
        state.ResumeTiming();
        last = play(board);
        longest = std::max(longest, last.longest_ms);
    }
    state.counters["steps"] = last.steps;
    state.counters["mean_step_ms"] = last.steps ? last.total_ms / (last.steps + 1) : last.total_ms;
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_PlayFullBoard)->Arg(15)->Arg(25)->Arg(35)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

// Plays a game as solve_step does, stopping before step stop_at (or at the end when negative);
// returns the number of the step whose interaction stage took longest, or -1.
int play_to(HexGrid& board, int stop_at) {
    int slowest_step = -1;
    double slowest_ms = -1;
    for (int n = 0; n != stop_at; ++n) {
        const HexSolver::Hints hints = HexSolver::_build_hint_list(board);
        SolutionList step = HexSolver::_solve_exact_counts(hints);
        if (step.empty()) step = HexSolver::_solve_togetherness_constraints(hints);
        if (step.empty()) {
            const auto t0 = std::chrono::steady_clock::now();
            step = HexSolverAdvanced::solve_hint_interactions(hints);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ms > slowest_ms) {
                slowest_ms = ms;
                slowest_step = n;
            }
        }
        if (HexSolver::apply_solutions(step) == 0) break;
        reveal_marked(board);
    }
    return slowest_step;
}

double budget_ran_out(long work) { return work > HexSolverAdvanced::WORK_LIMIT ? 1 : 0; }

// The interaction stage alone, on the board at the point of a whole game where it takes longest.
// Arguments: percent revealed, percent of revealed cells numbered, percent of numbers with
// togetherness, board seed.
void BM_InteractionStage(benchmark::State& state) {
    const DenseShape shape{33, static_cast<double>(state.range(0)) / 100.0, static_cast<double>(state.range(1)) / 100.0,
                         static_cast<double>(state.range(2)) / 100.0};
    const auto seed = static_cast<unsigned>(state.range(3));
    int slowest_step = 0;
    {
        HexGrid first;
        make_dense_board(first, shape, seed);
        slowest_step = play_to(first, -1);
    }
    HexGrid board;
    make_dense_board(board, shape, seed);
    play_to(board, slowest_step);
    const HexSolver::Hints hints = HexSolver::_build_hint_list(board);
    std::size_t transients = 0, largest_group = 0, entries = 0;
    long work = 0;
    for (auto _ : state) {
        HexSolverAdvanced::TransientStore store;
        HexSolverAdvanced::WorkBudget budget;
        entries = 0;
        for (HintGroup& group : HexSolverAdvanced::_group_interacting_hints(hints)) {
            if (!group.has_interactions()) continue;
            largest_group = std::max(largest_group, group.hints.size());
            entries += HexSolverAdvanced::generate_transient_hints(group, store, budget).size();
        }
        transients = store.size();
        work = HexSolverAdvanced::WORK_LIMIT - budget.left;
    }
    state.counters["work"] = static_cast<double>(work);
    state.counters["ran_out"] = budget_ran_out(work);
    state.counters["step"] = slowest_step;
    state.counters["hints"] = static_cast<double>(hints.size());
    state.counters["largest_group"] = static_cast<double>(largest_group);
    state.counters["transients"] = static_cast<double>(transients);
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_InteractionStage)
    ->ArgsProduct({{20, 35, 50}, {60, 100}, {0, 50}, {3}})
    ->Unit(benchmark::kMillisecond);
// The slowest boards found by a search over 4200 dense full-size games (seeds 1 to 300, 35 to 65
// percent revealed, every revealed cell numbered, no or half togetherness): each time one pass
// that makes thousands of transient hints.
BENCHMARK(BM_InteractionStage)
    ->Args({35, 100, 50, 273})
    ->Args({50, 100, 0, 54})
    ->Args({45, 100, 50, 137})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The distribution of the times: median, 99th percentile, slowest, and how many pass 8 ms.
void report_times(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = at(1.0);
    state.counters["over_8ms"] = static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double t) { return t > 8; }));
}

// Every step of every game of one corpus, timed one by one.
struct StepTimes {
    std::vector<double> ms;
    int games = 0;
    int cut_short = 0;  // steps whose interaction stage ran out of work

    // solve_step's stages in its order, so that a stage stopped by its bound is seen.
    SolutionList step(const HexGrid& board) {
        const HexSolver::Hints hints = HexSolver::_build_hint_list(board);
        SolutionList out = HexSolver::_solve_exact_counts(hints);
        if (out.empty()) out = HexSolver::_solve_togetherness_constraints(hints);
        if (!out.empty()) return out;
        HexSolverAdvanced::WorkBudget budget;
        out = HexSolverAdvanced::solve_hint_interactions(hints, budget);
        cut_short += budget.ran_out();
        return out;
    }

    void play(HexGrid& board) {
        ++games;
        for (;;) {
            const auto t0 = std::chrono::steady_clock::now();
            const SolutionList step = this->step(board);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            if (HexSolver::apply_solutions(step) == 0) break;
            reveal_marked(board);
        }
    }

    void report(benchmark::State& state) {
        report_times(state, ms);
        state.counters["games"] = games;
        state.counters["steps"] = static_cast<double>(ms.size());
        state.counters["cut_short"] = cut_short;
    }
};

// Whole games with the hint key, each step a search given one frame's slice at a time, its
// budget read from the thread's processor time: the time of every slice, and how long a player
// waits for each step worked out by the proofs (a frame of a 60 Hz loop for every slice but the
// last, then that slice).
struct SliceTimes {
    static constexpr double FRAME = 1.0 / 60;
    std::vector<double> ms;
    std::vector<double> proof_waits_s;
    int games = 0, steps = 0, longest_step_slices = 0;

    void play(HexGrid& board) {
        ++games;
        for (;;) {
            HintSearch search(board, true, thread_seconds);
            int slices = 0;
            bool done = false;
            while (!done) {
                const double t0 = thread_seconds();
                done = search.advance(HintSearch::SLICE_SECONDS);
                ms.push_back((thread_seconds() - t0) * 1000);
                ++slices;
            }
            longest_step_slices = std::max(longest_step_slices, slices);
            if (HexSolver::apply_solutions(search.marks()) == 0) break;
            if (*search.stage() > HintSearch::Stage::INTERACTION) {
                proof_waits_s.push_back((slices - 1) * FRAME + ms.back() / 1000);
            }
            ++steps;
            reveal_marked(board);
        }
    }

    void report(benchmark::State& state) {
        report_times(state, ms);
        std::sort(proof_waits_s.begin(), proof_waits_s.end());
        auto wait_at = [&](double q) {
            if (proof_waits_s.empty()) return 0.0;
            return proof_waits_s[static_cast<std::size_t>(q * static_cast<double>(proof_waits_s.size() - 1))];
        };
        auto waits_over = [&](double s) {
            return static_cast<double>(std::count_if(proof_waits_s.begin(), proof_waits_s.end(), [&](double w) { return w > s; }));
        };
        state.counters["games"] = games;
        state.counters["steps"] = steps;
        state.counters["proof_steps"] = static_cast<double>(proof_waits_s.size());
        state.counters["proof_median_s"] = wait_at(0.5);
        state.counters["proof_p99_s"] = wait_at(0.99);
        state.counters["proof_max_s"] = wait_at(1.0);
        state.counters["proof_over_1s"] = waits_over(1);
        state.counters["proof_over_2s"] = waits_over(2);
        state.counters["slices"] = static_cast<double>(ms.size());
        state.counters["most_slices"] = longest_step_slices;
    }
};

// 4200 dense full-size games: seeds 1 to 300, 35 to 65 percent revealed, every revealed cell
// numbered, no or half togetherness.
void BM_StepDistributionRandom(benchmark::State& state) {
    for (auto _ : state) {
        StepTimes times;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            for (int revealed = 35; revealed <= 65; revealed += 5) {
                for (double togetherness : {0.0, 0.5}) {
                    HexGrid board;
                    make_dense_board(board, {33, revealed / 100.0, 1.0, togetherness}, seed);
                    times.play(board);
                }
            }
        }
        times.report(state);
    }
}
BENCHMARK(BM_StepDistributionRandom)->Unit(benchmark::kSecond)->Iterations(1);

std::vector<std::string> level_files(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    if (!std::filesystem::is_directory(dir)) return out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (e.path().extension() == ".combrite") out.push_back(e.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

template <class Times>
void play_files(benchmark::State& state, const char* folder) {
    Log::set_info_to_console(false);
    const std::vector<std::string> files = level_files(std::filesystem::path(COMBRITE_SOURCE_DIR) / folder);
    if (files.empty()) {
        state.SkipWithError("no levels");
        return;
    }
    for (auto _ : state) {
        Times times;
        for (const std::string& path : files) {
            HexGrid board;
            LevelLoader::load_level(path, board);
            times.play(board);
        }
        times.report(state);
    }
}

void BM_StepDistributionVault(benchmark::State& state) { play_files<StepTimes>(state, "vault"); }
BENCHMARK(BM_StepDistributionVault)->Unit(benchmark::kSecond)->Iterations(1);

void BM_StepDistributionCampaign(benchmark::State& state) { play_files<StepTimes>(state, "levels"); }
BENCHMARK(BM_StepDistributionCampaign)->Unit(benchmark::kSecond)->Iterations(1);

void BM_HintSlicesVault(benchmark::State& state) { play_files<SliceTimes>(state, "vault"); }
BENCHMARK(BM_HintSlicesVault)->Unit(benchmark::kSecond)->Iterations(1);

void BM_HintSlicesCampaign(benchmark::State& state) { play_files<SliceTimes>(state, "levels"); }
BENCHMARK(BM_HintSlicesCampaign)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ShippedLevels(benchmark::State& state) {
    Log::set_info_to_console(false);
    const std::filesystem::path dir = std::filesystem::path(COMBRITE_SOURCE_DIR) / "levels";
    std::vector<std::string> texts;
    if (std::filesystem::is_directory(dir)) {
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            if (e.path().extension() == ".combrite") texts.push_back(e.path().string());
        }
    }
    if (texts.empty()) {
        state.SkipWithError("no shipped levels");
        return;
    }
    int steps = 0;
    double longest = 0;
    for (auto _ : state) {
        steps = 0;
        for (const std::string& path : texts) {
            state.PauseTiming();
            HexGrid board;
            LevelLoader::load_level(path, board);
            state.ResumeTiming();
            const Game g = play(board);
            steps += g.steps;
            longest = std::max(longest, g.longest_ms);
        }
    }
    state.counters["levels"] = static_cast<double>(texts.size());
    state.counters["steps"] = steps;
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_ShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace combrite
