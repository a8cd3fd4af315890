// Wake-ups of the real window loop (SDL's offscreen video driver) over a screen left alone: after
// time to settle, the loop's passes and presented frames a second over the measured seconds (the
// argument), and the share of a core the main thread and the whole process took. The whole
// process includes the audio thread mixing the music. The play screen settles in two seconds; the
// menu rests once its hexagons stop being born and the last has faded.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "anim/Timer.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "core/SceneTree.hpp"
#include "menu/Main.hpp"
#include "menu/MenuHexagons.hpp"
#include "play/GameManager.hpp"
#include "sdl/PlatformBackends.hpp"
#include "sdl/SdlApp.hpp"
#include "presentation/ProcessServices.hpp"
#include "wiring/ScreenWiring.hpp"

namespace combrite {
namespace {

constexpr double PLAY_SETTLE_SECONDS = 2.0;
constexpr double MENU_SETTLE_SECONDS = MenuHexagons::HEX_REST_AFTER + MenuHexagons::HEX_LIFETIME + 2.0;

double cpu_seconds(int who) {
    rusage use{};
    getrusage(who, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Notes where the loop stands when the measuring starts and ends, then closes the window.
struct Stopwatch : Node {
    Stopwatch(SdlApp& window, double settle, double measured) : app(window), settle_seconds(settle), seconds(measured) {}
    void on_ready() override {
        Timer::once(*this, settle_seconds, [this] {
            passes = app.passes();
            frames = app.presented_frames();
            thread_cpu = cpu_seconds(RUSAGE_THREAD);
            process_cpu = cpu_seconds(RUSAGE_SELF);
            Timer::once(*this, seconds, [this] {
                passes = app.passes() - passes;
                frames = app.presented_frames() - frames;
                thread_cpu = cpu_seconds(RUSAGE_THREAD) - thread_cpu;
                process_cpu = cpu_seconds(RUSAGE_SELF) - process_cpu;
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            });
        });
    }
    SdlApp& app;
    double settle_seconds;
    double seconds;
    std::uint64_t passes = 0, frames = 0;
    double thread_cpu = 0, process_cpu = 0;
};

// A screen of the given kind left alone in a real window.
template <typename ScreenRoot>
void measure_idle(benchmark::State& state, double settle) {
    Log::set_info_to_console(false);
    const double seconds = static_cast<double>(state.range(0));
    for (auto _ : state) {
        PlatformBackends backends;
        SdlApp app({1280, 720});
        if (!app.ok()) {
            state.SkipWithError("no window");
            return;
        }
        ResourcePaths::set_resource_root(COMBRITE_SOURCE_DIR);
        ScreenWiring::install(app.tree());
        app.tree().service<ProcessServices>();
        app.tree().root().add_child(std::make_unique<ScreenRoot>());
        auto* watch = app.tree().root().add_child(std::make_unique<Stopwatch>(app, settle, seconds));
        app.run();
        state.counters["passes_per_s"] = static_cast<double>(watch->passes) / seconds;
        state.counters["frames_per_s"] = static_cast<double>(watch->frames) / seconds;
        state.counters["main_thread_cpu_pct"] = 100.0 * watch->thread_cpu / seconds;
        state.counters["process_cpu_pct"] = 100.0 * watch->process_cpu / seconds;
        app.tree().root().remove_child(watch);
    }
}

void BM_IdlePlayScreenWakeups(benchmark::State& state) { measure_idle<GameManager>(state, PLAY_SETTLE_SECONDS); }
BENCHMARK(BM_IdlePlayScreenWakeups)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_RestingMenuWakeups(benchmark::State& state) { measure_idle<Main>(state, MENU_SETTLE_SECONDS); }
BENCHMARK(BM_RestingMenuWakeups)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace combrite
