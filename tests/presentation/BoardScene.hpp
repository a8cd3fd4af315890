// A board with drawn items inside a running scene, read from level rows, for presentation tests.
#pragma once

#include <string_view>
#include <vector>

#include "anim/TweenRunner.hpp"
#include "BoardText.hpp"
#include "loop/MainLoop.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/BoardVisuals.hpp"
#include "presentation/HexCellVisual.hpp"
#include "presentation/HexColumnVisual.hpp"

namespace combrite::test {

// Builds a running scene with a board whose cells and markers are the drawn kinds, then lets a
// test advance time in fixed frames and count the animations under way. The visuals are installed
// on the board before the level is parsed, and the accessors rely on that: their reference casts
// throw if an item is not of the drawn kind.
class BoardScene {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit BoardScene(const std::vector<std::string_view>& rows) {
        board = loop.tree().root().add_child(std::make_unique<HexGrid>());
        BoardVisuals::install(*board, theme);
        LevelLoader::parse_level(level_text(rows), *board);
    }

    HexCellVisual& cell(Vec2i coord) const { return dynamic_cast<HexCellVisual&>(*board->get_cell(coord)); }
    HexColumnVisual& column(Vec2i coord) const {
        return dynamic_cast<HexColumnVisual&>(*board->get_column(coord));
    }

    void run(double seconds) {
        // Rounds up to whole frames: 0.35 s takes at least 21 steps of 1/60 s.
        for (double t = 0; t < seconds; t += FRAME) loop.step(FRAME);
    }
    std::size_t running_tweens() { return loop.tree().service<TweenRunner>().running_count(); }

    // Declared before the loop, so it is destroyed after it and outlives the markers in the tree
    // that subscribe to its signal.
    AppTheme theme;
    MainLoop loop;
    HexGrid* board;
};

}  // namespace combrite::test
