// The kinds of clue a level can teach, as a level's info line names them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace combrite {

enum class HintKind {
    RING_NUMBER,          // a black cell's count of its neighbours
    FLOWER_NUMBER,        // a blue cell's count of its flower
    LINE_NUMBER,          // a line marker's count
    RING_TOGETHERNESS,    // braces or dashes on a black cell's number
    FLOWER_TOGETHERNESS,  // braces or dashes on a flower number
    LINE_TOGETHERNESS,    // braces or dashes on a marker's number
    LINE_ACROSS_HOLE,     // a marker whose line runs across a hole in the board
    RUN_ACROSS_HOLE,      // braces or dashes on such a marker: the hole breaks the run
    REMAINING_COUNT,      // the count of hidden blue cells
};

constexpr int HINT_KIND_COUNT = 9;

constexpr std::array<std::string_view, HINT_KIND_COUNT> HINT_KIND_NAMES{
    "ring_number",       "flower_number",    "line_number",     "ring_togetherness", "flower_togetherness",
    "line_togetherness", "line_across_hole", "run_across_hole", "remaining_count"};

constexpr std::string_view hint_kind_name(HintKind k) { return HINT_KIND_NAMES[static_cast<int>(k)]; }

constexpr std::optional<HintKind> hint_kind_from_name(std::string_view name) {
    for (int i = 0; i < HINT_KIND_COUNT; ++i) {
        if (HINT_KIND_NAMES[i] == name) return static_cast<HintKind>(i);
    }
    return std::nullopt;
}

}  // namespace combrite
