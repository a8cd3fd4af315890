// Taking one kind of clue away and asking the verifier again.
#include "analysis/LessonReport.hpp"

#include <algorithm>
#include <numeric>

#include "analysis/DeductionWidth.hpp"

namespace combrite {

namespace {

// Treats all members as blue and asks whether they form one connected group; a gap that splits
// them makes this true.
bool crosses_hole(const VerifierBoard::HintInfo& h) {
    if (h.members.size() > 64) return true;  // longer than any mask: cannot be one run of cells
    // Shifting a 64-bit value by 64 is undefined, so a full hint gets its mask directly; 3 members
    // give binary 111.
    const std::uint64_t all = h.members.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << h.members.size()) - 1;
    return !VerifierBoard::connected(h, all);
}

// For these kinds only the togetherness is dropped and the number stays in view, so the lesson is
// the arrangement and not the count.
bool strips_togetherness(HintKind k) {
    return k == HintKind::RING_TOGETHERNESS || k == HintKind::FLOWER_TOGETHERNESS ||
           k == HintKind::LINE_TOGETHERNESS || k == HintKind::RUN_ACROSS_HOLE;
}

bool fair_within(const VerifyReport& r, LevelGrade grade) { return r.no_guess && r.grade <= grade; }

}  // namespace

std::vector<HintKind> Lessons::needed_kinds() const {
    std::vector<HintKind> out;
    for (int k = 0; k < HINT_KIND_COUNT; ++k) {
        if (needed[k]) out.push_back(static_cast<HintKind>(k));
    }
    return out;
}

// Kinds overlap: a line with togetherness across a hole answers to four of them, so one hint can
// be taken away in several trials.
bool LessonReport::is_of_kind(const VerifierBoard& board, int hint, HintKind kind) {
    const auto& h = board.hints[hint];
    const bool line = h.owner < 0;
    // The owner is an index only when it is not negative, so the line test must come first.
    const bool flower = !line && board.cells[h.owner].blue;
    const bool together = h.togetherness != Togetherness::NONE;
    switch (kind) {
    case HintKind::RING_NUMBER: return !line && !flower;
    case HintKind::FLOWER_NUMBER: return flower;
    case HintKind::LINE_NUMBER: return line;
    case HintKind::RING_TOGETHERNESS: return !line && !flower && together;
    case HintKind::FLOWER_TOGETHERNESS: return flower && together;
    case HintKind::LINE_TOGETHERNESS: return line && together;
    case HintKind::LINE_ACROSS_HOLE: return line && crosses_hole(h);
    case HintKind::RUN_ACROSS_HOLE: return line && together && crosses_hole(h);
    case HintKind::REMAINING_COUNT: return false;
    }
    return false;
}

Width LessonReport::widest_step(const VerifierBoard& board, int limit,
                                std::shared_ptr<LevelVerifier::Memory> memory) {
    LevelVerifier verifier(board, std::move(memory));
    DeductionWidth measure(limit, verifier.work());
    Width widest{0, true};
    for (;;) {
        LevelGrade used = LevelGrade::EXACT;
        const std::vector<int> found = verifier.next_round(used);
        if (found.empty()) break;
        // Exact and togetherness rounds rest on one hint and pair rounds on two, so neither needs
        // measuring.
        Width width{used == LevelGrade::PAIRS ? 2 : 1, true};
        if (used >= LevelGrade::MANY_HINTS) {
            width = measure.of_round(verifier.board(), found, used == LevelGrade::REMAINING_COUNT);
        }
        // A round not known exactly leaves the widest known only from below.
        widest = {std::max(widest.hints, width.hints), widest.exact && width.exact};
        // An inexact width within the limit only marks the result as a lower bound, and the rounds
        // go on.
        if (!width.exact && width.hints > limit) break;
        // Reveal only after measuring, which needs the board as it stood when the round was found.
        for (int c : found) verifier.reveal(c);
    }
    return widest;
}

Lessons LessonReport::of(const HexGrid& grid) {
    const VerifierBoard board(grid);
    Lessons out;
    out.report = LevelVerifier(board).run(false);
    if (!out.report.error.empty()) return out;
    out.rounds = std::accumulate(out.report.rounds.begin(), out.report.rounds.end(), 0);
    out.widest_step = widest_step(board);
    for (int k = 0; k < HINT_KIND_COUNT; ++k) {
        const auto kind = static_cast<HintKind>(k);
        if (kind == HintKind::REMAINING_COUNT) {
            // The rounds take the count only once nothing weaker forces a cell.
            out.present[k] = true;
            out.needed[k] = out.report.rounds[static_cast<int>(LevelGrade::REMAINING_COUNT)] > 0;
            continue;
        }
        // A fresh copy for each kind keeps one trial's removals out of the next.
        VerifierBoard without = board;
        for (std::size_t h = 0; h < without.hints.size(); ++h) {
            if (!is_of_kind(board, static_cast<int>(h), kind)) continue;
            out.present[k] = out.present[k] || board.hints[h].shown;  // hidden cells show theirs once revealed
            // Hiding a number takes its togetherness with it, so a number kind is judged on both.
            if (strips_togetherness(kind)) without.hints[h].togetherness = Togetherness::NONE;
            else without.hints[h].shown = false;
        }
        if (!out.present[k]) continue;
        // The trial may reason no harder than the level's own grade: if a pairs level then needs
        // the whole board, it stops with cells hidden and the kind is needed. A level that already
        // needs a guess marks no kind here.
        out.needed[k] = out.report.no_guess && !fair_within(LevelVerifier(without).run(false, out.report.grade), out.report.grade);
    }
    return out;
}

}  // namespace combrite
