// Menu screen frame costs against the play screen's frame goal (16.7 ms, half of it for work):
// a frame of the main column with its hexagons turning and fading, every frame of a move into
// the Campaign panel (the fade and the grid built from the 36 level files), and a level start
// (every frame from the press on a level's button until the board shows, for a campaign level and
// one of the largest vault).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <utility>
#include <vector>

#include "MenuBenchSession.hpp"
#include "gui/Button.hpp"
#include "gui/GridContainer.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ScrollContainer.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/CampaignPanel.hpp"
#include "menu/ExtraPanel.hpp"
#include "menu/Main.hpp"
#include "menu/MenuColumn.hpp"
#include "menu/MenuHexagons.hpp"
#include "menu/VaultPanel.hpp"
#include "menu/VaultStatsPanel.hpp"
#include "play/GameManager.hpp"

namespace combrite {
namespace {

struct Session : MenuBenchSession {
    AndroidMainMenu& menu() {
        for (auto it = runner.root().children().rbegin(); it != runner.root().children().rend(); ++it) {
            if (auto* controller = Main::controller_of(**it); controller && !(*it)->is_queued_for_deletion()) {
                return *controller;
            }
        }
        std::abort();
    }
    void press(Control& c) {
        const Rect2 r = c.screen_rect();
        runner.move_pointer(r.position + r.size / 2.0);
        runner.click(r.position + r.size / 2.0);
    }
};

double step_ms(HeadlessRunner& runner) {
    const auto start = std::chrono::steady_clock::now();
    runner.step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall time and the thread's own processor time of one frame: the difference is waiting, for
// the disk above all (the save file is flushed before it replaces the old one).
struct FrameCost {
    double wall_ms, cpu_ms;
};
FrameCost step_cost(HeadlessRunner& runner) {
    const double cpu = thread_cpu_ms();
    const double wall = step_ms(runner);
    return {wall, thread_cpu_ms() - cpu};
}

// The main column with about ten hexagons alive: every frame redraws them. The pointer moves
// now and then, as a player's would, so the menu never comes to rest.
void BM_MenuFrameWithHexagons(benchmark::State& state) {
    Session s;
    s.runner.run_for(12.0);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 600 == 0) s.runner.inject(MouseMotionEvent{{10.0 + frame % 7, 10.0}, {}, false, false, false});
        s.runner.step();
    }
    state.counters["hexagons"] = static_cast<double>(s.menu().hexagons().alive());
}
BENCHMARK(BM_MenuFrameWithHexagons)->Unit(benchmark::kMillisecond);

// Every frame from the Campaign press to the end of the fade, the grid's build among them.
void BM_IntoTheCampaignFrames(benchmark::State& state) {
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Session s;
        s.runner.run_for(10.0);
        const Rect2 r = dynamic_cast<Control*>(s.menu().main_column().find_child("CampaignButton"))->screen_rect();
        const Vec2 at = r.position + r.size / 2.0;
        s.runner.press(at);
        s.runner.inject(MouseButtonEvent{MouseButton::LEFT, false, at, false, {}});  // it acts on the release
        state.ResumeTiming();
        for (int f = 0; f < 25; ++f) slowest = std::max(slowest, step_ms(s.runner));
        state.PauseTiming();
        if (s.menu().campaign_panel().grid().children().size() != 36) {
            state.SkipWithError("no grid");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["slowest_frame_ms"] = slowest;
}
BENCHMARK(BM_IntoTheCampaignFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every frame of a level start, from the release of the press on the level's button (the menu
// saves its progress) through the switch (the menu goes, the play screen is built and loads the
// level) to the frames that show the board fitted; the slowest frame's processor time is the
// figure that matters (one frame of a 120 Hz screen is 8.3 ms). Each benchmark runs in a runner
// of its own: its first start meets cold glyph caches ("cold"), later ones find the menu's and
// the play screen's text already rasterised ("warm"), as in a real session. Instruction counts:
// valgrind --tool=callgrind --toggle-collect='*start_frame*', then each start_frame<frame, cold>'s
// cost per call.
constexpr int START_FRAMES = 5;

struct StartFrames {
    std::vector<std::array<FrameCost, START_FRAMES>> runs;

    void report(benchmark::State& state) const {
        if (runs.size() < 2) return;
        double cold_max = 0.0, warm_max = 0.0;
        for (int f = 0; f < START_FRAMES; ++f) {
            double warm = 0.0, warm_wall = 0.0;
            for (std::size_t i = 1; i < runs.size(); ++i) {
                warm = std::max(warm, runs[i][f].cpu_ms);
                warm_wall = std::max(warm_wall, runs[i][f].wall_ms);
            }
            const std::string frame = "f" + std::to_string(f);
            state.counters[frame + "_cold_cpu_ms"] = runs.front()[f].cpu_ms;
            state.counters[frame + "_warm_cpu_max_ms"] = warm;
            state.counters[frame + "_warm_wall_max_ms"] = warm_wall;
            cold_max = std::max(cold_max, runs.front()[f].cpu_ms);
            warm_max = std::max(warm_max, warm);
        }
        state.counters["cold_cpu_max_ms"] = cold_max;
        state.counters["warm_cpu_max_ms"] = warm_max;
    }
};

volatile int g_start_frame = 0;  // written by each start_frame, so no two are folded into one

template <int FRAME, bool COLD>
[[gnu::noinline]] FrameCost start_frame(HeadlessRunner& runner) {
    g_start_frame = FRAME * 2 + (COLD ? 1 : 0);
    return step_cost(runner);
}

template <bool COLD, std::size_t... F>
std::array<FrameCost, START_FRAMES> run_start_frames(HeadlessRunner& runner, std::index_sequence<F...>) {
    return {start_frame<static_cast<int>(F), COLD>(runner)...};  // in order: braced lists are sequenced
}

std::array<FrameCost, START_FRAMES> run_start_frames(HeadlessRunner& runner, bool cold) {
    constexpr auto frames = std::make_index_sequence<START_FRAMES>{};
    return cold ? run_start_frames<true>(runner, frames) : run_start_frames<false>(runner, frames);
}

// A fresh menu screen in the place of whatever screen is up.
void open_fresh_menu(Session& s) {
    while (!s.runner.root().children().empty()) s.runner.root().remove_child(s.runner.root().children().back().get());
    s.runner.root().add_child(std::make_unique<Main>());
    s.runner.step();
}

// Presses `button` and measures from the frame of its release on.
void start_from(Session& s, Control& button, StartFrames& frames, benchmark::State& state) {
    const Rect2 r = button.screen_rect();
    const Vec2 at = r.position + r.size / 2.0;
    s.runner.press(at);
    s.runner.inject(MouseButtonEvent{MouseButton::LEFT, false, at, false, {}});  // it acts on the release
    state.ResumeTiming();
    frames.runs.push_back(run_start_frames(s.runner, frames.runs.empty()));
    state.PauseTiming();
}

bool level_started(Session& s, benchmark::State& state) {
    auto* game = dynamic_cast<GameManager*>(s.runner.root().children().back().get());
    if (!game || game->board().cells.empty()) {
        state.SkipWithError("no level started");
        return false;
    }
    state.counters["cells"] = static_cast<double>(game->board().cells.size());
    return true;
}

// A campaign level; the argument is its position in the grid (35 is the largest board).
void BM_LevelStart(benchmark::State& state) {
    const int position = static_cast<int>(state.range(0));
    Session s;
    StartFrames frames;
    for (auto _ : state) {
        state.PauseTiming();
        open_fresh_menu(s);
        // Every level open, so any button starts its level.
        for (std::string_view f : GameSettings::CAMPAIGN_LEVELS) s.menu().level_progress[std::string(f)] = true;
        s.press(*dynamic_cast<Control*>(s.menu().main_column().find_child("CampaignButton")));
        s.runner.run_for(0.5);
        auto* button = dynamic_cast<Button*>(
            s.menu().campaign_panel().grid().find_child("Level" + std::to_string(position)));
        // Scrolled into view, as a player would, before it is pressed.
        auto* scroll = dynamic_cast<ScrollContainer*>(s.menu().campaign_panel().find_child("PanelBackground")
                                                          ->find_child("Column")
                                                          ->find_child("LevelScroll"));
        scroll->set_scroll_vertical(button->position().y + button->parent_control()->position().y);
        s.runner.step();
        start_from(s, *button, frames, state);
        if (!level_started(s, state)) break;
        state.ResumeTiming();
    }
    frames.report(state);
}
BENCHMARK(BM_LevelStart)->Arg(1)->Arg(35)->Unit(benchmark::kMillisecond)->Iterations(10);

// An unplayed level of the largest vault (size 20), through Extra, Vault, Large and Unplayed.
void BM_VaultLevelStart(benchmark::State& state) {
    Session s;
    StartFrames frames;
    for (auto _ : state) {
        state.PauseTiming();
        open_fresh_menu(s);
        s.press(*dynamic_cast<Control*>(s.menu().main_column().find_child("ExtraButton")));
        s.runner.run_for(0.5);
        s.press(s.menu().extra_panel().vault_button());
        s.runner.run_for(0.5);
        s.press(*dynamic_cast<Control*>(s.menu().vault_panel().find_child("PanelBackground")
                                            ->find_child("Column")
                                            ->find_child("LargeButton")));
        s.runner.run_for(0.5);
        auto* unplayed = dynamic_cast<Control*>(s.menu().vault_stats_panel().find_child("PanelBackground")
                                                    ->find_child("Column")
                                                    ->find_child("UnplayedButton"));
        start_from(s, *unplayed, frames, state);
        if (!level_started(s, state)) break;
        state.ResumeTiming();
    }
    frames.report(state);
}
BENCHMARK(BM_VaultLevelStart)->Unit(benchmark::kMillisecond)->Iterations(10);

// The Daily button on a Sunday (the largest daily board): the frame of the press's release,
// and the slowest of every frame after it until the board shows. The level is made on a thread
// of its own, so no frame of the main loop waits for it.
void BM_DailyPress(benchmark::State& state) {
    constexpr double SUNDAY_NOON_UTC = 1799582400.0;  // 2027-01-10
    constexpr int MOST_FRAMES = 100000;
    Session s;
    s.runner.clock().set(SUNDAY_NOON_UTC);
    double press_most = 0.0, after_most = 0.0;
    int frames_waited = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open_fresh_menu(s);
        s.press(*dynamic_cast<Control*>(s.menu().main_column().find_child("ExtraButton")));
        s.runner.run_for(0.5);
        const Rect2 r = s.menu().extra_panel().daily_button().screen_rect();
        const Vec2 at = r.position + r.size / 2.0;
        s.runner.press(at);
        s.runner.inject(MouseButtonEvent{MouseButton::LEFT, false, at, false, {}});
        state.ResumeTiming();
        press_most = std::max(press_most, step_cost(s.runner).cpu_ms);
        int frames = 0;
        for (; frames < MOST_FRAMES; ++frames) {
            auto* game = dynamic_cast<GameManager*>(s.runner.root().children().back().get());
            if (game && game->visible && !game->board().cells.empty()) break;
            after_most = std::max(after_most, step_cost(s.runner).cpu_ms);
        }
        frames_waited = std::max(frames_waited, frames);
        if (frames == MOST_FRAMES) state.SkipWithError("the daily level never came");
    }
    state.counters["press_frame_cpu_max_ms"] = press_most;
    state.counters["later_frame_cpu_max_ms"] = after_most;
    state.counters["frames_until_shown_max"] = frames_waited;
}
BENCHMARK(BM_DailyPress)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace combrite
