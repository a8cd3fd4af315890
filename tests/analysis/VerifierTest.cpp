// The verifier on hand-made levels with known answers, and against brute force on small boards.
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "analysis/LevelVerifier.hpp"
#include "analysis/SatOracle.hpp"
#include "analysis/SeededRandom.hpp"
#include "base/Log.hpp"
#include "LevelFile.hpp"

namespace combrite {
namespace {

std::string fixture(const std::string& name) { return std::string(COMBRITE_FIXTURES_DIR) + "/content/" + name; }

struct Known {
    const char* file;
    bool unique;
    bool fair;
    LevelGrade grade;
};

class KnownLevels : public testing::TestWithParam<Known> {};

TEST_P(KnownLevels, GivesTheKnownAnswer) {
    const Known& k = GetParam();
    const LevelFile level(fixture(k.file));
    ASSERT_TRUE(level.ok()) << level.error;
    const VerifyReport r = LevelVerifier::verify(level.board);
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.unique, k.unique);
    EXPECT_EQ(r.fair(), k.fair);
    if (k.fair) {
        EXPECT_EQ(r.grade, k.grade);
    } else {
        EXPECT_GT(r.hidden_left, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, KnownLevels,
                         testing::Values(Known{"fair.combrite", true, true, LevelGrade::EXACT},
                                         Known{"two_solutions.combrite", false, false, LevelGrade::EXACT},
                                         Known{"needs_guess.combrite", true, false, LevelGrade::EXACT},
                                         Known{"needs_count.combrite", true, true, LevelGrade::REMAINING_COUNT},
                                         Known{"ring_gap.combrite", true, true, LevelGrade::TOGETHERNESS},
                                         Known{"flower.combrite", true, true, LevelGrade::TOGETHERNESS}));

// Islands whose last cells follow from the count: the count's round needs the sum of numbers
// on separate islands, which the solver once took seconds to find by search.
TEST(Verifier, IslandsWhoseLastCellsFollowFromTheCountTakeTheRoundsTheyNeed) {
    const LevelFile level(fixture("islands_count.combrite"));
    ASSERT_TRUE(level.ok()) << level.error;
    const VerifyReport r = LevelVerifier::verify(level.board);
    EXPECT_TRUE(r.fair());
    EXPECT_EQ(r.grade, LevelGrade::REMAINING_COUNT);
    EXPECT_EQ(r.rounds, (std::array<int, GRADE_COUNT>{40, 4, 6, 1, 2}));
}

// A verifier whose solver work runs out finds nothing more by whole-board reasoning: the level
// counts as needing more than it was given, never as fairer than it is.
TEST(Verifier, AWholeBoardLevelJudgedWithTooLittleSolverWorkIsNotFair) {
    const LevelFile level(fixture("needs_count.combrite"));
    ASSERT_TRUE(level.ok()) << level.error;
    for (const std::int64_t work : {1, 1'000'000}) {
        SolverWork left(work);
        const VerifyReport r = LevelVerifier(VerifierBoard(level.board), LevelVerifier::make_memory(std::nullopt, &left)).run();
        EXPECT_EQ(r.fair(), work > 1) << work;
        EXPECT_EQ(left.spent(), work == 1) << work;
        if (r.fair()) {
            EXPECT_EQ(r.grade, LevelGrade::REMAINING_COUNT);
        }
    }
}

TEST(Verifier, RejectsStoredTogethernessThatTheCellsContradict) {
    // Read past the tools' own refusal: the verifier is also handed boards by the game.
    HexGrid board;
    ASSERT_FALSE(LevelLoader::load_level(fixture("false_togetherness.combrite"), board).empty());
    const VerifyReport r = LevelVerifier::verify(board);
    EXPECT_NE(r.error.find("(1, 3)"), std::string::npos) << r.error;
    EXPECT_FALSE(r.fair());
}

// A random level text on a small patch: cells with random contents and numbers, markers on top.
std::string random_level(SeededRandom& rng, int width, int height) {
    std::string text = "Combrite level v1\nRandom\nTest\n\n\n";
    for (int y = 0; y < 2 * height + 2; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((x + y) % 2 != 0) {
                text += "..";
                continue;
            }
            if (y < 2) {
                const char* kinds[] = {"..", "|c", "/c", "\\c", "|+"};
                text += kinds[rng.below(5)];
                continue;
            }
            if (rng.chance(0.1)) {
                text += "..";
                continue;
            }
            const bool blue = rng.chance(0.45);
            const bool revealed = rng.chance(0.25);
            const char values[] = {'.', '+', 'c', 'c'};
            text += static_cast<char>(blue ? (revealed ? 'X' : 'x') : (revealed ? 'O' : 'o'));
            text += values[rng.below(4)];
        }
        text += '\n';
    }
    return text;
}

// Stores for every togetherness hint what its true contents say, so the level is consistent.
void store_true_togetherness(HexGrid& board) {
    auto fix = [](Hint* h) {
        if (!h || !h->has_togetherness_info()) return;
        h->set_togetherness_state(TogethernessState::UNKNOWN);
        h->set_togetherness_state(h->is_together() ? TogethernessState::CONSECUTIVE
                                                   : TogethernessState::NON_CONSECUTIVE);
    };
    for (HexCell* c : board.cells) fix(c->hint.get());
    for (HexColumn* m : board.columns) fix(m->hint.get());
}

// Cells forced by what the player sees, found by trying every colouring of the hidden cells.
std::set<int> brute_force_forced(const VerifierBoard& b) {
    std::vector<int> hidden;
    for (std::size_t c = 0; c < b.cells.size(); ++c) {
        if (!b.cells[c].revealed) hidden.push_back(static_cast<int>(c));
    }
    const int total = b.total_blue();
    std::vector<char> blue(b.cells.size());
    std::vector<int> seen_blue(b.cells.size(), 0);
    int solutions = 0;
    for (std::uint32_t m = 0; m < (1u << hidden.size()); ++m) {
        int count = 0;
        for (std::size_t c = 0; c < b.cells.size(); ++c) blue[c] = b.cells[c].blue;
        for (std::size_t i = 0; i < hidden.size(); ++i) blue[hidden[i]] = (m >> i) & 1;
        for (char v : blue) count += v;
        bool ok = count == total;
        for (std::size_t h = 0; ok && h < b.hints.size(); ++h) {
            if (!b.visible(static_cast<int>(h))) continue;
            const auto& hint = b.hints[h];
            std::uint64_t mask = 0;
            for (std::size_t j = 0; j < hint.members.size(); ++j) mask |= std::uint64_t{blue[hint.members[j]] != 0} << j;
            ok = std::popcount(mask) == hint.value &&
                 (hint.togetherness == Togetherness::NONE ||
                  VerifierBoard::connected(hint, mask) == (hint.togetherness == Togetherness::TOGETHER));
        }
        if (!ok) continue;
        ++solutions;
        for (int c : hidden) seen_blue[c] += blue[c];
    }
    std::set<int> forced;
    for (int c : hidden) {
        if (seen_blue[c] == 0 || seen_blue[c] == solutions) forced.insert(c);
    }
    return forced;
}

TEST(Verifier, ForcesExactlyWhatBruteForceForces) {
    Log::set_info_to_console(false);
    SeededRandom rng(7);
    int compared = 0;
    for (int trial = 0; trial < 150; ++trial) {
        HexGrid grid;
        LevelLoader::parse_level(random_level(rng, 4, 4), grid);
        store_true_togetherness(grid);
        VerifierBoard board(grid);
        int hidden = 0;
        for (const auto& c : board.cells) hidden += !c.revealed;
        if (hidden > 14 || hidden == 0) continue;
        const std::set<int> expected = brute_force_forced(board);
        LevelVerifier verifier(board);
        const std::vector<int> forced = verifier.all_forced();
        EXPECT_EQ(std::set<int>(forced.begin(), forced.end()), expected) << "trial " << trial;
        LevelGrade used;
        for (int c : verifier.next_round(used)) EXPECT_TRUE(expected.count(c)) << "trial " << trial;
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

TEST(Verifier, JudgesTogethernessExactlyAsTheHintsDo) {
    Log::set_info_to_console(false);
    SeededRandom rng(11);
    for (int trial = 0; trial < 100; ++trial) {
        HexGrid grid;
        LevelLoader::parse_level(random_level(rng, 6, 5), grid);
        std::vector<Hint*> model_hints;
        for (HexCell* c : grid.cells) {
            if (c->hint && c->show_info > 0) model_hints.push_back(c->hint.get());
        }
        for (HexColumn* m : grid.columns) {
            if (m->hint && m->show_info > 0) model_hints.push_back(m->hint.get());
        }
        const VerifierBoard board(grid);
        ASSERT_EQ(board.hints.size(), model_hints.size());
        for (std::size_t h = 0; h < model_hints.size(); ++h) {
            if (!model_hints[h]->has_togetherness_info()) continue;
            model_hints[h]->set_togetherness_state(TogethernessState::UNKNOWN);
            const auto& info = board.hints[h];
            std::uint64_t mask = 0;
            for (std::size_t j = 0; j < info.members.size(); ++j) {
                mask |= std::uint64_t{board.cells[info.members[j]].blue} << j;
            }
            EXPECT_EQ(VerifierBoard::connected(info, mask), model_hints[h]->is_together())
                << "trial " << trial << " hint at (" << info.coord.x << ", " << info.coord.y << ")";
        }
    }
}

// A random level whose togetherness marks say what its cells show.
VerifierBoard consistent_random_board(SeededRandom& rng, int width, int height) {
    HexGrid grid;
    Log::set_errors_to_console(false);  // the random marks may contradict the cells until set right
    LevelLoader::parse_level(random_level(rng, width, height), grid);
    Log::set_errors_to_console(true);
    store_true_togetherness(grid);
    return VerifierBoard(grid);
}

// The hidden cells that these hints, reasoning with nothing else, force.
std::set<int> forced_by(const VerifierBoard& b, std::initializer_list<int> hints) {
    SatOracle sat(b);
    std::set<int> open, forced;
    for (int h : hints) {
        for (int m : b.hints[h].members) {
            if (b.cells[m].revealed) sat.fix_cell(m, b.cells[m].blue);
            else open.insert(m);
        }
    }
    for (int h : hints) sat.add_hint(h);
    for (int m : open) {
        if (!sat.solve({SatOracle::literal(m, !b.cells[m].blue)})) forced.insert(m);
    }
    return forced;
}

// Whether some pair of hints in view, reasoning with nothing else, forces a hidden cell.
bool some_pair_forces(const VerifierBoard& b) {
    for (std::size_t a = 0; a < b.hints.size(); ++a) {
        for (std::size_t c = a + 1; c < b.hints.size(); ++c) {
            if (!b.visible(static_cast<int>(a)) || !b.visible(static_cast<int>(c))) continue;
            if (!forced_by(b, {static_cast<int>(a), static_cast<int>(c)}).empty()) return true;
        }
    }
    return false;
}

// Plain counts are judged by how many shared cells are blue, numbers with togetherness by their
// listed colourings: both must force just what the two numbers force together.
TEST(Verifier, APairForcesWhatItsTwoNumbersForceTogether) {
    Log::set_info_to_console(false);
    SeededRandom rng(23);
    int pairs = 0, forcing = 0;
    for (int trial = 0; trial < 60; ++trial) {
        LevelVerifier verifier{consistent_random_board(rng, 7, 5)};
        for (const auto& [a, b] : verifier.sharing_pairs()) {
            std::vector<int> found;
            verifier.pair_forces(a, b, found);
            const std::set<int> expected = forced_by(verifier.board(), {a, b});
            EXPECT_EQ(std::set<int>(found.begin(), found.end()), expected) << "trial " << trial << " pair " << a << ", " << b;
            ++pairs;
            forcing += !expected.empty();
        }
    }
    EXPECT_GT(pairs, 200);
    EXPECT_GT(forcing, 50);
}

// Together numbers list the colourings that keep their blue cells connected, apart numbers those
// that would connect them: either way a number alone forces what it forces by itself.
TEST(Verifier, ANumberWithTogethernessForcesWhatItForcesAlone) {
    Log::set_info_to_console(false);
    SeededRandom rng(29);
    int numbers = 0, forcing = 0;
    for (int trial = 0; trial < 80; ++trial) {
        LevelVerifier verifier{consistent_random_board(rng, 7, 6)};
        const VerifierBoard& b = verifier.board();
        std::set<int> expected;
        for (std::size_t h = 0; h < b.hints.size(); ++h) {
            if (!b.visible(static_cast<int>(h)) || b.hints[h].togetherness == Togetherness::NONE) continue;
            const std::set<int> alone = forced_by(b, {static_cast<int>(h)});
            expected.insert(alone.begin(), alone.end());
            ++numbers;
            forcing += !alone.empty();
        }
        const std::vector<int> found = verifier.round_of_grade(static_cast<int>(LevelGrade::TOGETHERNESS));
        EXPECT_EQ(std::set<int>(found.begin(), found.end()), expected) << "trial " << trial;
    }
    EXPECT_GT(numbers, 200);
    EXPECT_GT(forcing, 30);
}

// Verifiers of one level's variants share what the whole board forced in each, with what the
// proof rested on: a variant that lacks some of that must not take the deduction over, and each
// variant ends with just the cells a verifier of its own reveals.
TEST(Verifier, VariantsSharingAMemoryRevealWhatEachRevealsAlone) {
    Log::set_info_to_console(false);
    SeededRandom rng(31);
    int variants = 0, partly = 0;
    for (int trial = 0; trial < 30; ++trial) {
        const VerifierBoard level = consistent_random_board(rng, 7, 6);
        const auto memory = LevelVerifier::make_memory();
        for (int v = 0; v < 10; ++v) {
            VerifierBoard variant = level;
            for (auto& c : variant.cells) c.revealed = c.revealed || rng.chance(0.1);
            for (auto& c : variant.cells) c.revealed = c.revealed && rng.chance(0.8);
            for (auto& h : variant.hints) h.shown = h.shown && rng.chance(0.9);
            LevelVerifier alone(variant);
            const bool solved = alone.reveal_forced(LevelGrade::REMAINING_COUNT);
            LevelVerifier shared(variant, memory);
            EXPECT_EQ(shared.reveal_forced(LevelGrade::REMAINING_COUNT), solved) << "trial " << trial << " variant " << v;
            for (std::size_t c = 0; c < variant.cells.size(); ++c) {
                EXPECT_EQ(shared.board().cells[c].revealed, alone.board().cells[c].revealed)
                    << "trial " << trial << " variant " << v << " cell " << c;
            }
            ++variants;
            partly += !solved;
        }
    }
    EXPECT_GT(partly, 20);
    EXPECT_LT(partly, variants - 20);
}

// A large level with two markers on long lines whose patterns are too many to list: their step
// is still graded as a pair, so no whole-board round is one that a single pair could take.
TEST(Verifier, GradesAPairOfLongLinesAsAPair) {
    Log::set_info_to_console(false);
    const LevelFile level(fixture("long_line_pair.combrite"));
    ASSERT_TRUE(level.ok()) << level.error;
    LevelVerifier verifier{VerifierBoard(level.board)};
    int whole_board_rounds = 0;
    for (;;) {
        LevelGrade used = LevelGrade::EXACT;
        const std::vector<int> found = verifier.next_round(used);
        if (found.empty()) break;
        if (used >= LevelGrade::MANY_HINTS) {
            ++whole_board_rounds;
            EXPECT_FALSE(some_pair_forces(verifier.board())) << "whole-board round " << whole_board_rounds;
        }
        for (int c : found) verifier.reveal(c);
    }
    EXPECT_GT(whole_board_rounds, 0);
}

}  // namespace
}  // namespace combrite
