// Menu screen frame costs against the play screen's frame goal (16.7 ms, half of it for work):
// a frame of the main column with its hexagons turning and fading, every frame of a move into
// the Campaign panel (the fade and the grid built from the 36 level files), and a level start
// (the press that discards the menu and builds the play screen, and the first frame after it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "MenuBenchSession.hpp"
#include "gui/Button.hpp"
#include "gui/GridContainer.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ScrollContainer.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/CampaignPanel.hpp"
#include "menu/Main.hpp"
#include "menu/MenuColumn.hpp"
#include "menu/MenuHexagons.hpp"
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

// The three frames of a level start: the press on a level button (the menu saves its progress),
// the switch (the menu goes, the play screen is built, loads the level and draws it) and the
// camera's fit to the board; the argument is the campaign position. One
// program run: the first start meets cold glyph caches, later ones find the menu's and the play
// screen's text already rasterised, as in a real session.
void BM_LevelStart(benchmark::State& state) {
    const int position = static_cast<int>(state.range(0));
    Session s;
    std::vector<FrameCost> press_frames, switch_frames, fit_frames;
    for (auto _ : state) {
        state.PauseTiming();
        while (!s.runner.root().children().empty()) s.runner.root().remove_child(s.runner.root().children().back().get());
        s.runner.root().add_child(std::make_unique<Main>());
        s.runner.step();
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
        const Rect2 r = button->screen_rect();
        const Vec2 at = r.position + r.size / 2.0;
        s.runner.press(at);
        s.runner.inject(MouseButtonEvent{MouseButton::LEFT, false, at, false, {}});
        state.ResumeTiming();
        press_frames.push_back(step_cost(s.runner));
        switch_frames.push_back(step_cost(s.runner));
        fit_frames.push_back(step_cost(s.runner));
        state.PauseTiming();
        auto* game = dynamic_cast<GameManager*>(s.runner.root().children().back().get());
        if (!game || game->board().cells.empty()) {
            state.SkipWithError("no level started");
            break;
        }
        state.counters["cells"] = static_cast<double>(game->board().cells.size());
        state.ResumeTiming();
    }
    if (press_frames.size() < 2) return;
    const auto warm_max = [](const std::vector<FrameCost>& frames, double FrameCost::*part) {
        double most = 0.0;
        for (std::size_t i = 1; i < frames.size(); ++i) most = std::max(most, frames[i].*part);
        return most;
    };
    const std::pair<const char*, const std::vector<FrameCost>*> frames[] = {
        {"press", &press_frames}, {"switch", &switch_frames}, {"fit", &fit_frames}};
    for (auto [name, list] : frames) {
        state.counters[std::string("cold_") + name + "_wall_ms"] = list->front().wall_ms;
        state.counters[std::string("warm_") + name + "_wall_max_ms"] = warm_max(*list, &FrameCost::wall_ms);
        state.counters[std::string("warm_") + name + "_cpu_max_ms"] = warm_max(*list, &FrameCost::cpu_ms);
    }
}
BENCHMARK(BM_LevelStart)->Arg(1)->Arg(35)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace combrite
