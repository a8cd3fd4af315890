// The kinds of reasoning a hint step can use, one per rule family of the step solver and one per
// part of the whole-board proof that follows it; the play screen words each one for the player.
#pragma once

namespace combrite {

enum class HintRule {
    COUNT_REACHED,   // a number has all its blue cells: the rest are black
    COUNT_NEEDS_ALL, // a number needs every hidden cell it has: they are blue
    TOGETHER,        // a number whose blue cells are together
    APART,           // a number whose blue cells are not together
    NESTED,          // one number's hidden cells lie inside another's
    PAIR_PROOF,      // two numbers sharing hidden cells, all their possibilities weighed
    BOARD_PROOF,     // every number in view at once
    COUNT_PROOF,     // every number in view and the count of blue cells left
};

}  // namespace combrite
