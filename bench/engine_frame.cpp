// Frame cost of a full 33 x 33 board: about 550 cells (rim, face, number, click area) and a row of
// line markers (wedge, number, guide line) under a camera. Measures a frame whose drawing must be
// rebuilt (the camera moved), an unchanged frame, the offscreen software rasterisation, and the
// submission of a frame to an accelerated renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "scene/Camera2D.hpp"
#include "scene/ClickArea.hpp"
#include "scene/Label2D.hpp"
#include "scene/Line2D.hpp"
#include "scene/Polygon2D.hpp"
#include "sdl/HeadlessRunner.hpp"

using namespace combrite;

namespace {

// Builds one fixed board scene and times what a frame of it costs under different amounts of
// change. Each benchmark makes its own runner and board and steps once, so that the first frame's
// work stays out of the figure. Most then change the camera, one cell or nothing before each timed
// step; the last two draw the finished frame repeatedly, in software or through SDL. The board's
// nodes belong to the runner's tree, so the runner is declared first and must outlive the board.
std::vector<Vec2> hexagon(double r) {
    std::vector<Vec2> points;
    for (int k = 0; k < 6; ++k) {
        // The angle runs clockwise from straight up and starts at -30 degrees, which gives a flat
        // top edge: for r 24 the first two corners are (-12, -20.8) and (12, -20.8), and the third
        // is (24, 0).
        const double a = (k * 60.0 - 30.0) * std::numbers::pi / 180.0;
        points.push_back({r * std::sin(a), -r * std::cos(a)});
    }
    return points;
}

struct Board {
    explicit Board(HeadlessRunner& runner) {
        camera = runner.root().add_child(std::make_unique<Camera2D>());
        camera->make_current();
        auto* grid = runner.root().add_child(std::make_unique<Node2D>("Grid"));
        for (int x = 0; x < 33; ++x) {
            // Even columns take y from 0 to 32 and odd ones from 1 to 33, in steps of two: 17
            // cells each, 561 over the 33 columns.
            for (int y = x % 2; y < 34; y += 2) {
                auto* cell = grid->add_child(std::make_unique<Node2D>());
                // Puts neighbours 50 apart in all six directions: the next cell down is 2 * 25
                // away, and a diagonal one is the root of 43.30127 squared plus 25 squared.
                cell->position = {x * 43.30127, y * 25.0};
                auto* rim = cell->add_child(std::make_unique<Polygon2D>());
                rim->set_polygon(hexagon(24));
                rim->set_color({1.0, 0.624, 0.0, 1});
                auto* face = cell->add_child(std::make_unique<Polygon2D>());
                face->set_polygon(hexagon(17.76));
                face->set_color({1.0, 0.686, 0.161, 1});
                auto* label = cell->add_child(std::make_unique<Label2D>());
                // Comes to y % 7, so the labels share seven digits, 0 to 6: the cell at x 3, y 9
                // shows 30 % 7 = 2.
                label->set_text(std::to_string((x * 7 + y) % 7));
                label->set_font_size(24);
                label->set_box({{-24, -24}, {48, 48}});
                label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
                auto* area = cell->add_child(std::make_unique<ClickArea>());
                area->polygon = hexagon(24);
                ++cells;
            }
        }
        for (int x = 0; x < 33; ++x) {  // markers above the top row
            auto* marker = grid->add_child(std::make_unique<Node2D>());
            marker->position = {x * 43.30127, -50.0};
            // Turns the markers by -60, 0 and 60 degrees in turn; the wedge, label and guide line
            // are children and turn with them.
            marker->rotation = (x % 3 - 1) * std::numbers::pi / 3;
            auto* wedge = marker->add_child(std::make_unique<Polygon2D>());
            wedge->set_polygon({{-12, -10}, {12, -10}, {0, 20}});
            wedge->set_color({0.3, 0.3, 0.3, 1});
            auto* label = marker->add_child(std::make_unique<Label2D>());
            label->set_text("{" + std::to_string(x % 9) + "}");
            label->set_font_size(14);
            label->set_box({{-20, -20}, {40, 20}});
            label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
            auto* line = marker->add_child(std::make_unique<Line2D>());
            // Long enough to run past the far side of the board at each of the three angles; the
            // rows span only 33 * 25 = 825.
            line->set_points({{0, 29}, {0, 4000}});
            line->set_width(2);
            line->set_default_color({1, 1, 1, 0.3});
        }
        camera->position = {16 * 43.30127, 16 * 25.0};
        camera->zoom = {0.8, 0.8};
    }
    Camera2D* camera = nullptr;
    int cells = 0;
};

void BM_FrameWithEverythingRedrawn(benchmark::State& state) {
    HeadlessRunner runner{{1280, 720}};
    Board board(runner);
    runner.step();
    double dx = 0.5;
    for (auto _ : state) {
        board.camera->position.x += dx;  // every item's screen transform changes
        // The camera swings between two places half a unit apart, so it moves before each step yet
        // never drifts off the board.
        dx = -dx;
        benchmark::DoNotOptimize(runner.step());
    }
    state.counters["cells"] = board.cells;
    state.counters["vertices"] = static_cast<double>(runner.loop().draw_list().vertices.size());
    state.counters["commands"] = static_cast<double>(runner.loop().draw_list().commands.size());
}
BENCHMARK(BM_FrameWithEverythingRedrawn)->Unit(benchmark::kMillisecond);

// Zooming changes every label's pixel size: layouts are made again, new sizes rasterised once.
void BM_FrameWhileZooming(benchmark::State& state) {
    HeadlessRunner runner{{1280, 720}};
    Board board(runner);
    runner.step();
    double zoom = 0.2;
    for (auto _ : state) {
        // Grows by 2 % a frame from 0.2 to about 3.46, then starts over, a sweep of 145 values.
        // Later sweeps repeat the same values, so a long run meets label sizes it has already
        // drawn.
        zoom = zoom * 1.02 > 3.5 ? 0.2 : zoom * 1.02;
        board.camera->zoom = {zoom, zoom};
        benchmark::DoNotOptimize(runner.step());
    }
}
BENCHMARK(BM_FrameWhileZooming)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    HeadlessRunner runner{{1280, 720}};
    Board board(runner);
    runner.step();
    for (auto _ : state) benchmark::DoNotOptimize(runner.step());
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

void BM_FrameWithOneCellChanged(benchmark::State& state) {
    HeadlessRunner runner{{1280, 720}};
    Board board(runner);
    runner.step();
    // Cells come before markers among the grid's children, 17 to a column, so index 300 is the
    // twelfth cell of column 17 (y 23).
    auto* cell = static_cast<Node2D*>(runner.root().find_child("Grid")->children()[300].get());
    double s = 1.0;
    for (auto _ : state) {
        // Alternates 1.1 and 1.0, so the scale differs from the last frame's each time.
        s = s == 1.0 ? 1.1 : 1.0;
        cell->scale = {s, s};
        benchmark::DoNotOptimize(runner.step());
    }
}
BENCHMARK(BM_FrameWithOneCellChanged)->Unit(benchmark::kMillisecond);

void BM_SoftwareRasterisation(benchmark::State& state) {
    HeadlessRunner runner{{1280, 720}};
    Board board(runner);
    runner.step();
    // No step runs in the loop, so the scene stays as the single step above left it.
    for (auto _ : state) benchmark::DoNotOptimize(runner.render());
}
BENCHMARK(BM_SoftwareRasterisation)->Unit(benchmark::kMillisecond);

// The window path: an accelerated renderer on SDL's offscreen video driver, where one exists.
void BM_WindowRendererSubmission(benchmark::State& state) {
    HeadlessRunner runner{{1280, 720}};
    Board board(runner);
    runner.step();
    // SDL reads this hint when the video subsystem starts, so it has to be set before the call
    // below.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Window* window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_CreateWindow("bench", 0, 0, 1280, 720, 0) : nullptr;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError("no accelerated renderer");
    } else {
        SdlRenderer sdl(renderer, &runner.fonts());
        for (auto _ : state) {
            sdl.render(runner.loop().draw_list(), {0, 0, 0, 1});
            // SDL may hold draw calls back in a batch; the flush sends them to the driver inside
            // the timed loop. Nothing is presented.
            SDL_RenderFlush(renderer);
        }
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowRendererSubmission)->Unit(benchmark::kMillisecond);

}  // namespace
