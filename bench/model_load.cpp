// Reading level texts into a board inside a scene tree, and releasing the old board's items: long
// rows the reader refuses, and square boards within the bounds up to the full 50 by 50 slots.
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

// Every slot of one parity a cell, a third of them blue and every other one numbered; the top row
// line markers of the three angles, with numbers.
std::string full_board_level(int side) {
    std::string text = "Combrite level v1\nFull\nBench\n\n\n";
    const char markers[] = {'|', '/', '\\'};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if ((x + y) % 2 != 0) text += "..";
            else if (y == 0) text += std::string(1, markers[x / 2 % 3]) + "+";
            else {
                const int n = y * side + x;
                text += n % 3 == 0 ? 'x' : 'o';
                text += n % 2 ? '.' : '+';
            }
        }
        text += '\n';
    }
    return text;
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

// A board within the bounds: read, laid out with every neighbour and line list, and the old one released.
void BM_LoadFullBoard(benchmark::State& state) {
    Log::set_info_to_console(false);
    const std::string text = full_board_level(static_cast<int>(state.range(0)));
    SceneTree tree;
    auto* board = tree.root().add_child(std::make_unique<HexGrid>());
    for (auto _ : state) {
        LevelLoader::parse_level(text, *board);
        tree.release_freed();
    }
    if (board->cells.empty()) state.SkipWithError("the board was refused");
    state.counters["cells"] = static_cast<double>(board->cells.size());
    state.counters["markers"] = static_cast<double>(board->columns.size());
}
BENCHMARK(BM_LoadFullBoard)->Arg(11)->Arg(20)->Arg(33)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
