// Putting the verifier's findings into words and board coordinates.
#include "editor/VerifyVerdict.hpp"

#include <algorithm>
#include <climits>

#include "analysis/LevelVerifier.hpp"

namespace combrite {

namespace {

// Turns a verifier report into a status sentence and two lists of cells to ring. An error or a
// fair level ends early with a sentence alone. Otherwise the hidden cells, and those a second
// solution colours differently, are put in reading order so that the first can be named. The lists
// have the board offset added, while the wording counts from the smallest coordinates of the
// verifier's own board.
std::string ordinal(int n) {
    const int tens = n % 100;
    // The teens are tested on the last two digits before the last digit counts: 21 gives 21st, but
    // 11 and 112 give 11th and 112th.
    const char* suffix = tens >= 11 && tens <= 13 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

bool reading_order(const VerifierBoard::Cell* a, const VerifierBoard::Cell* b) {
    return a->coord.y != b->coord.y ? a->coord.y < b->coord.y : a->coord.x < b->coord.x;
}

// What the hardest step of a fair level needs, for a maker who does not know the grades' names.
const char* grade_in_words(LevelGrade grade) {
    switch (grade) {
        case LevelGrade::EXACT: return "one hint's count";
        case LevelGrade::TOGETHERNESS: return "one hint's count with its togetherness";
        case LevelGrade::PAIRS: return "two hints that share hidden cells";
        case LevelGrade::MANY_HINTS: return "every hint on the board at once";
        case LevelGrade::REMAINING_COUNT: return "every hint and the count of hidden blue cells";
    }
    return "";
}

std::string count_of(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string VerifyVerdict::cell_in_words(Vec2i coord, bool blue, bool revealed, Vec2i least) {
    // Cells of one column stand two half-rows apart, so a row is two half-rows high.
    const int column = coord.x - least.x + 1;
    // With least (2, 1), the cell (4, 3) is 3rd from the left in the 2nd row. A cell half a row
    // lower, at y = 4, also gives row 2, because the division drops the half.
    const int row = (coord.y - least.y) / 2 + 1;
    return std::string("the ") + (revealed ? "" : "hidden ") + (blue ? "blue" : "black") + " cell " + ordinal(column) +
           " from the left in the " + ordinal(row) + " row";
}

VerifyVerdict VerifyVerdict::of(const VerifyReport& report, const LevelVerifier& verifier, Vec2i offset) {
    VerifyVerdict verdict;
    if (!report.error.empty()) {
        verdict.sentence = "Verify: " + report.error;
        return verdict;
    }
    if (report.fair()) {
        verdict.sentence = "Verify: fair, grade " + std::string(grade_name(report.grade)) + ": its hardest step needs " +
                           grade_in_words(report.grade);
        return verdict;
    }
    const auto& cells = verifier.board().cells;
    Vec2i least{INT_MAX, INT_MAX};
    // Each axis takes its own minimum, so the result need not be the coordinate of a cell.
    for (const auto& cell : cells) least = {std::min(least.x, cell.coord.x), std::min(least.y, cell.coord.y)};
    std::vector<const VerifierBoard::Cell*> undecided;
    for (const auto& cell : cells) {
        if (!cell.revealed) undecided.push_back(&cell);
    }
    std::sort(undecided.begin(), undecided.end(), reading_order);  // the browser's library has no ranges::sort
    // Only the ringed coordinates get the offset; the cells keep the verifier's own, which the
    // wording below needs to match `least`.
    for (const auto* cell : undecided) verdict.undecided.push_back(cell->coord + offset);
    std::vector<const VerifierBoard::Cell*> differing;
    if (!report.unique) {
        for (int c : verifier.second_solution_differences()) differing.push_back(&cells[c]);
        std::sort(differing.begin(), differing.end(), reading_order);
        for (const auto* cell : differing) verdict.second_solution.push_back(cell->coord + offset);
    }
    // A differing cell is named in preference to an undecided one. When none differ, the undecided
    // list must hold at least one cell for front() to be valid.
    const auto* first = differing.empty() ? undecided.front() : differing.front();
    const std::string where = cell_in_words(first->coord, first->blue, false, least);
    const std::string left = count_of(undecided.size(), "cell stays", "cells stay") + " undecided";
    if (report.unique) {
        verdict.sentence = "Verify: needs a guess, first at " + where + " (" + left + ", ringed)";
    } else {
        verdict.sentence = "Verify: more than one solution, " + count_of(differing.size(), "cell", "cells") +
                           " can differ, first " + where + " (ringed in orange; " + left + ")";
    }
    return verdict;
}

}  // namespace combrite
