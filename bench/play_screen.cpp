// Play screen frame costs on the largest board the level format writes (33 x 33 slots): the frame
// that handles a mark click and redraws, and every frame of a confirmation revealing 100 cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "audio/NullAudioServer.hpp"
#include "base/Log.hpp"
#include "core/MemoryClipboard.hpp"
#include "core/SceneTree.hpp"
#include "model/HexGrid.hpp"
#include "play/GameManager.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/UIScaler.hpp"
#include "scene/Viewport.hpp"
#include "sdl/HeadlessRunner.hpp"

namespace combrite {
namespace {

constexpr int SIZE = 33;

// Every slot of one parity holds a cell; a fifth of them are revealed, half of those numbered.
std::string largest_level() {
    std::mt19937 rng(11);
    std::string text = "Combrite level v1\nLargest\nBench\n\n\n";
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            if ((x + y) % 2 != 0) {
                text += "..";
                continue;
            }
            const bool blue = rng() % 2 == 0;
            const bool revealed = rng() % 5 == 0;
            text += revealed ? (blue ? 'X' : 'O') : (blue ? 'x' : 'o');
            text += revealed && rng() % 2 == 0 ? '+' : '.';
        }
        text += '\n';
    }
    return text;
}

// A play screen on the largest board, in a headless runner, sound silent.
struct Session {
    HeadlessRunner runner{{1920, 1080}};
    MemoryClipboard clipboard;
    NullAudioServer audio;
    AppTheme theme;
    UIScaler scaler;
    GameManager* game = nullptr;

    Session() {
        Log::set_info_to_console(false);
        Log::set_errors_to_console(false);
        Clipboard::set_current(&clipboard);
        AudioServer::set_current(&audio);
        scaler.compute_dimensions({1920, 1080});
        runner.tree().provide(theme);
        runner.tree().provide(scaler);
        game = runner.root().add_child(std::make_unique<GameManager>(LevelLaunch::text(largest_level())));
        runner.step(3);
    }
    ~Session() {
        runner.root().remove_child(game);
        AudioServer::set_current(nullptr);
        Clipboard::set_current(nullptr);
    }
    std::vector<HexCell*> hidden_cells() const {
        std::vector<HexCell*> cells;
        for (HexCell* c : game->board().cells) {
            if (!c->revealed) cells.push_back(c);
        }
        return cells;
    }
};

double step_ms(HeadlessRunner& runner) {
    const auto start = std::chrono::steady_clock::now();
    runner.step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The measured frame, kept out of line so that an instruction count can be limited to it
// (valgrind --tool=callgrind --toggle-collect='*mark_click_frame*').
[[gnu::noinline]] void mark_click_frame(HeadlessRunner& runner, const MouseButtonEvent& press) {
    runner.inject(MouseMotionEvent{press.position, {}, false, false, false});
    runner.inject(press);
    runner.step();
}

// One frame that receives a left press on a hidden cell (mark, sound, bounce, buttons) and draws.
void BM_MarkClickFrame(benchmark::State& state) {
    Session s;
    const std::vector<HexCell*> cells = s.hidden_cells();
    std::size_t i = 0;
    for (auto _ : state) {
        HexCell* cell = cells[i++ % cells.size()];
        MouseButtonEvent press;
        press.position = s.runner.viewport().world_to_screen(HexGrid::hex_to_pixel(cell->coord));
        mark_click_frame(s.runner, press);
        state.PauseTiming();
        MouseButtonEvent release = press;
        release.pressed = false;
        s.runner.inject(release);
        s.runner.step(20);  // the bounce settles outside the measured frame
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(s.game->board().cells.size());
}
BENCHMARK(BM_MarkClickFrame)->Unit(benchmark::kMillisecond);

// Every frame from the confirmation of 100 right marks to the end of the follow-up; the slowest
// frame is the figure that matters.
void BM_Reveal100Frames(benchmark::State& state) {
    double slowest = 0.0;
    double total = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Session s;
        std::vector<HexCell*> cells = s.hidden_cells();
        cells.resize(100);
        for (HexCell* c : cells) {
            c->mark_type = c->cell_type == CellType::FULL ? MarkType::MARKED_FULL : MarkType::MARKED_EMPTY;
            c->update_display();
        }
        s.runner.step();
        KeyEvent enter;
        enter.key = Key::ENTER;
        s.runner.inject(enter);
        state.ResumeTiming();
        const int reveal_frames = static_cast<int>((0.4 + 100 * 0.05) * 60) + 5;
        for (int f = 0; f < reveal_frames; ++f) {
            const double ms = step_ms(s.runner);
            slowest = std::max(slowest, ms);
            total += ms;
            ++frames;
        }
        state.PauseTiming();
        if (!std::ranges::all_of(cells, [](HexCell* c) { return c->revealed; })) state.SkipWithError("not revealed");
        state.ResumeTiming();
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = total / std::max(frames, 1);
}
BENCHMARK(BM_Reveal100Frames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace combrite
