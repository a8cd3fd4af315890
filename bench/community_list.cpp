// The Community panel with a long post list (the argument: how many posts) at 1920 x 1080, the
// menu's hexagons turning behind it: a frame scrolled by one wheel step (down and up in turn, so
// the view stays near the top), and a frame in which only the hexagons move. A list's cost
// should follow what shows, not how many posts it holds.
#include <benchmark/benchmark.h>

#include <string>

#include "MenuBenchSession.hpp"
#include "gui/ScrollContainer.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/CommunityPanel.hpp"

namespace combrite {
namespace {

// A menu screen showing the Community panel with `posts` posts listed, as a few pages of a
// busy board would leave it: titles long enough to wrap, some packs, a difficulty on most.
struct ListSession : MenuBenchSession {
    AndroidMainMenu* menu = nullptr;

    explicit ListSession(int posts) {
        menu = Main::controller_of(*main);
        menu->last_menu_state = "community";
        menu->restore_last_state();
        for (int i = 0; i < posts; ++i) {
            auto post = std::make_shared<LevelData>();
            post->title = "Post " + std::to_string(i) + ": a hexagon puzzle with a title long enough to wrap onto a "
                          "second line of the list";
            post->author = "author_" + std::to_string(i % 97);
            post->upvotes = i * 7 % 500;
            post->comments = i % 40;
            post->difficulty = i % 4 == 0 ? "" : "Hard";
            post->level_texts.assign(i % 5 == 0 ? 3 : 1, "level");
            menu->community_panel().add_item(std::move(post));
        }
        menu->community_panel().add_load_more_button();
        runner.run_for(1.0);
    }
    Vec2 list_centre() {
        const Rect2 r = menu->community_panel().level_scroll().screen_rect();
        return r.position + r.size / 2.0;
    }
};

// One frame each, kept out of line so that an instruction count can be limited to them
// (valgrind --tool=callgrind --toggle-collect='*_frame*'); frames_run counts every call the
// program made, the probing runs included, to divide that count by.
int g_frames_run = 0;
[[gnu::noinline]] void scroll_frame(HeadlessRunner& runner, Vec2 at, bool down) {
    runner.inject(MouseButtonEvent{down ? MouseButton::WHEEL_DOWN : MouseButton::WHEEL_UP, true, at, false, {}});
    runner.step();
    ++g_frames_run;
}
[[gnu::noinline]] void still_frame(HeadlessRunner& runner) {
    runner.step();
    ++g_frames_run;
}

void BM_ScrollFrame(benchmark::State& state) {
    ListSession s(static_cast<int>(state.range(0)));
    ScrollContainer& scroll = s.menu->community_panel().level_scroll();
    const Vec2 at = s.list_centre();
    s.runner.move_pointer(at);
    bool down = true;
    for (auto _ : state) {
        scroll_frame(s.runner, at, down);
        down = !down;
    }
    if (scroll.max_scroll_vertical() <= 0.0) state.SkipWithError("the list does not scroll");
    state.counters["max_scroll_px"] = scroll.max_scroll_vertical();
    state.counters["frames_run"] = g_frames_run;
}
BENCHMARK(BM_ScrollFrame)->Arg(20)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

// Nothing but the hexagons behind the panel changes.
void BM_StillListFrame(benchmark::State& state) {
    ListSession s(static_cast<int>(state.range(0)));
    for (auto _ : state) still_frame(s.runner);
    state.counters["frames_run"] = g_frames_run;
}
BENCHMARK(BM_StillListFrame)->Arg(20)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace combrite
