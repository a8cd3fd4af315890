// Layout cost of control trees like the menu's lists: building a list of posts in the tree,
// appending and removing one post, and restyling every item (many changes, one layout).
#include <benchmark/benchmark.h>

#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ScrollContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "scene/CanvasLayer.hpp"
#include "sdl/HeadlessRunner.hpp"

namespace combrite {
namespace {

// Times the layout of a scrolled column of posts, each a panel around two labels and a button. A
// helper builds one post, and a scene struct keeps a list of them in a live tree; the benchmarks
// change that list and then ask for its size. The size query brings the layout up to date, so
// without it the changes would be timed but not the layout they cause.
std::unique_ptr<PanelContainer> make_post(int i) {
    auto post = std::make_unique<PanelContainer>("Post" + std::to_string(i));
    auto* column = post->add_child(std::make_unique<VBoxContainer>("Column"));
    column->add_child(std::make_unique<Label>("Title", "A level of many flowers, number " + std::to_string(i)));
    column->add_child(std::make_unique<Label>("Author", "by someone"));
    column->add_child(std::make_unique<Button>("Play", "Play"));
    return post;
}

struct ListScene {
    HeadlessRunner runner{{1080, 2400}};
    VBoxContainer* list = nullptr;

    explicit ListScene(int items) {
        auto* ui = runner.root().add_child(std::make_unique<CanvasLayer>("UI", 1));
        auto* scroll = ui->add_child(std::make_unique<ScrollContainer>("Scroll"));
        scroll->set_anchors_and_offsets_preset(Control::LayoutPreset::FULL_RECT);
        list = scroll->add_child(std::make_unique<VBoxContainer>("List"));
        for (int i = 0; i < items; ++i) list->add_child(make_post(i));
    }
};

void BM_FillListInTree(benchmark::State& state) {
    for (auto _ : state) {
        // The empty scene is built, and later torn down, with the clock stopped, so the figure
        // holds just the adding and the layout.
        state.PauseTiming();
        auto scene = std::make_unique<ListScene>(0);
        state.ResumeTiming();
        for (int i = 0; i < state.range(0); ++i) scene->list->add_child(make_post(i));
        benchmark::DoNotOptimize(scene->list->size());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillListInTree)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_AppendAndRemoveOnePost(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        Node* post = scene.list->add_child(make_post(i++));
        benchmark::DoNotOptimize(scene.list->size());
        // Brings the list back to its starting length, so the iterations all measure the same
        // number of items.
        scene.list->remove_child(post);
        benchmark::DoNotOptimize(scene.list->size());
    }
}
BENCHMARK(BM_AppendAndRemoveOnePost)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_RestyleEveryTitle(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    int size = 16;
    for (auto _ : state) {
        // Gives 18, 16, 18 and so on, so each pass sets a size that differs from the last one.
        size = size == 16 ? 18 : 16;
        for (const auto& post : scene.list->children()) {
            // Follows the shape make_post gives: a post's first child is Column, whose first child
            // is Title. The cast is unchecked and relies on that order.
            auto* title = static_cast<Label*>(post->children()[0]->children()[0].get());
            title->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, size);
        }
        benchmark::DoNotOptimize(scene.list->size());  // lays the list out again
    }
}
BENCHMARK(BM_RestyleEveryTitle)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace combrite
