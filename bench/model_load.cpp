// Reading level texts into a board inside a scene tree, and releasing the old board's items.
#include <benchmark/benchmark.h>

#include <string>

#include "base/Log.hpp"
#include "core/SceneTree.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

using namespace combrite;

namespace {

// One long row of blue cells: the shape a hostile or huge pasted level takes.
std::string long_row_level(int cells) {
    std::string text = "Combrite level v1\nLong\nBench\n\n\n";
    for (int i = 0; i < cells; ++i) text += i % 2 ? ".." : "x.";
    return text + "\n";
}

void BM_ReadAndReplaceLevel(benchmark::State& state) {
    Log::set_info_to_console(false);
    const std::string text = long_row_level(static_cast<int>(state.range(0)) * 2);
    SceneTree tree;
    auto* board = tree.root().add_child(std::make_unique<HexGrid>());
    for (auto _ : state) {
        LevelLoader::parse_level(text, *board);
        tree.release_freed();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadAndReplaceLevel)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
