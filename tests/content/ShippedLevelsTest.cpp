// Every shipped level reads, is fair, has the grade its place promises and needs no more hints at
// once than its place allows. Every vault level is checked for its size; the rest of the vault is
// checked on a fixed sample, and scripts/check-all-levels sets COMBRITE_CHECK_ALL_LEVELS to check
// every level (COMBRITE_LEVEL_SHARD=K/N: only every Nth level from the Kth, so shards can run at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "analysis/BoardFigure.hpp"
#include "analysis/LessonReport.hpp"
#include "analysis/LevelVerifier.hpp"
#include "analysis/StepSolverRun.hpp"
#include "base/Log.hpp"
#include "LevelFile.hpp"

namespace combrite {
namespace {

std::string shipped(const std::string& path) { return std::string(COMBRITE_SOURCE_DIR) + "/" + path; }

struct Promise {
    const char* file;
    LevelGrade grade;
    bool step_solver_finishes;  // the in-game hint key alone solves it
};

using G = LevelGrade;

// The campaign in play order, with what each place promises: rules one at a time, the step
// solver alone up to easy1, then harder reasoning.
constexpr Promise CAMPAIGN[] = {
    {"tutorial1", G::EXACT, true},           {"simple1", G::EXACT, true},
    {"simple2", G::EXACT, true},             {"simple3", G::EXACT, true},
    {"simple4_pre", G::TOGETHERNESS, true},  {"simple4", G::TOGETHERNESS, true},
    {"simple5", G::TOGETHERNESS, true},      {"simple6", G::TOGETHERNESS, true},
    {"simple7_pre", G::PAIRS, true},   {"simple7", G::PAIRS, true},
    {"simple8_pre", G::TOGETHERNESS, true},  {"simple8", G::PAIRS, true},
    {"simple9", G::PAIRS, true},       {"simple10_pre", G::TOGETHERNESS, true},
    {"simple10", G::PAIRS, true},      {"simple11", G::PAIRS, true},
    {"simple12", G::PAIRS, true},      {"dino", G::PAIRS, true},
    {"minicascade", G::TOGETHERNESS, true},  {"easy1", G::PAIRS, true},
    {"split1", G::REMAINING_COUNT, false},   {"collapse", G::MANY_HINTS, false},
    {"harder1", G::MANY_HINTS, false},       {"harder2", G::MANY_HINTS, false},
    {"harder3", G::MANY_HINTS, false},       {"harder4", G::MANY_HINTS, false},
    {"harder5", G::REMAINING_COUNT, false},  {"harder6", G::REMAINING_COUNT, false},
    {"jolly", G::REMAINING_COUNT, false},         {"flowerpower", G::REMAINING_COUNT, false},
    {"split1", G::REMAINING_COUNT, false},   {"hard1", G::REMAINING_COUNT, false},
    {"hard2", G::REMAINING_COUNT, false},    {"hard3", G::REMAINING_COUNT, false},
    {"mega1", G::REMAINING_COUNT, false},         {"thanks", G::TOGETHERNESS, false},
};

// Each folder spreads its levels over a band of three grades, so random picks meet easier and
// harder ones; the large folder's hardest need the count of blue cells at the end.
struct Vault {
    const char* folder;
    int columns;
    LevelGrade easiest;
    LevelGrade hardest;
    int widest_step;  // the most hints one deduction may need together
};

constexpr Vault VAULTS[] = {{"vault/medium_11_1000", 11, G::EXACT, G::PAIRS, 4},
                            {"vault/medium_13_1000", 13, G::TOGETHERNESS, G::MANY_HINTS, 6},
                            {"vault/large_20_1000", 20, G::PAIRS, G::REMAINING_COUNT, 8}};
constexpr int VAULT_LEVELS = 1000;
constexpr int SAMPLE_STEP = 10;
constexpr int CAMPAIGN_WIDEST_STEP = 8;

std::string vault_file(const Vault& v, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "/level_%04d.combrite", number);
    return shipped(std::string(v.folder) + name);
}

int columns_of(const HexGrid& board) {
    int low = 1 << 30, high = -(1 << 30);
    for (const HexCell* c : board.cells) {
        low = std::min(low, c->coord.x);
        high = std::max(high, c->coord.x);
    }
    return high - low + 1;
}

bool one_piece(const HexGrid& board) {
    std::vector<Vec2i> cells;
    for (const HexCell* c : board.cells) cells.push_back(c->coord);
    const auto [low, high] = std::minmax_element(cells.begin(), cells.end(), [](Vec2i a, Vec2i b) { return a.x < b.x; });
    std::vector<Vec2i> moved;
    for (Vec2i c : cells) moved.push_back({c.x - low->x + 1, c.y});
    return BoardFigure::spans(moved, high->x - low->x + 1, true);
}

// Which vault levels this run checks in full: a sample, or with COMBRITE_CHECK_ALL_LEVELS every
// level of this run's shard.
bool checked(int number) {
    if (std::getenv("COMBRITE_CHECK_ALL_LEVELS") == nullptr) return (number - 1) % SAMPLE_STEP == 0;
    int shard = 0, shards = 1;
    if (const char* s = std::getenv("COMBRITE_LEVEL_SHARD")) std::sscanf(s, "%d/%d", &shard, &shards);
    return shards < 1 || number % shards == shard;
}

void expect_fair(const std::string& path, LevelGrade grade) {
    const LevelFile level(path);
    ASSERT_TRUE(level.ok()) << path << ": " << level.error;
    const VerifyReport r = LevelVerifier::verify(level.board);
    EXPECT_TRUE(r.fair()) << path << ": " << r.error << " hidden left " << r.hidden_left;
    EXPECT_EQ(grade_name(r.grade), grade_name(grade)) << path;
}

TEST(ShippedLevels, CampaignEntriesAreFairAndKeepTheirPlacesPromise) {
    Log::set_info_to_console(false);
    ASSERT_EQ(std::size(CAMPAIGN), 36u);
    for (const Promise& p : CAMPAIGN) {
        const std::string path = shipped("levels/" + std::string(p.file) + ".combrite");
        expect_fair(path, p.grade);
        LevelFile level(path);
        EXPECT_EQ(level.record["author"], "Combrite") << path;
        EXPECT_FALSE(level.record["title"].empty()) << path;
        EXPECT_FALSE(level.record["info1"].empty()) << path;
        if (p.step_solver_finishes) {
            EXPECT_TRUE(StepSolverRun::run(level.board).solved) << path;
        }
        const Width widest = LessonReport::widest_step(VerifierBoard(level.board), CAMPAIGN_WIDEST_STEP);
        EXPECT_TRUE(widest.within(CAMPAIGN_WIDEST_STEP)) << path << ": widest step " << widest.hints;
    }
}

TEST(ShippedLevels, TheRevealedStartLevelIsFair) {
    Log::set_info_to_console(false);
    expect_fair(shipped("levels/test_revealed.combrite"), G::EXACT);
}

TEST(ShippedLevels, MegaIsTheLargestBoard) {
    Log::set_info_to_console(false);
    auto cells = [](const char* file) {
        return LevelFile(shipped("levels/" + std::string(file) + ".combrite")).board.cells.size();
    };
    const std::size_t mega = cells("mega1");
    for (const Promise& p : CAMPAIGN) {
        if (std::string(p.file) != "mega1") {
            EXPECT_LT(cells(p.file), mega) << p.file;
        }
    }
}

TEST(ShippedLevels, EveryVaultLevelSpansItsFoldersColumns) {
    Log::set_info_to_console(false);
    for (const Vault& v : VAULTS) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(shipped(v.folder))) {
            names.push_back(entry.path().filename().string());
        }
        ASSERT_EQ(names.size(), static_cast<std::size_t>(VAULT_LEVELS)) << v.folder;
        for (int number = 1; number <= VAULT_LEVELS; ++number) {
            const std::string path = vault_file(v, number);
            const LevelFile level(path);
            ASSERT_TRUE(level.ok()) << path << ": " << level.error;
            EXPECT_EQ(columns_of(level.board), v.columns) << path;
        }
    }
}

// Fair, of the folder's band of grades (all three met), within its widest step, and described by
// its grade; only islands come apart.
TEST(ShippedLevels, VaultLevelsAreFairWithinTheirFoldersBandAndCapAndSayWhatTheyAre) {
    Log::set_info_to_console(false);
    const bool sharded = std::getenv("COMBRITE_LEVEL_SHARD") != nullptr;
    for (const Vault& v : VAULTS) {
        std::set<LevelGrade> grades;
        for (int number = 1; number <= VAULT_LEVELS; ++number) {
            if (!checked(number)) continue;
            const std::string path = vault_file(v, number);
            const LevelFile level(path);
            ASSERT_TRUE(level.ok()) << path << ": " << level.error;
            const VerifierBoard board(level.board);
            const VerifyReport r = LevelVerifier(board).run();
            EXPECT_TRUE(r.fair()) << path << ": " << r.error << " hidden left " << r.hidden_left;
            EXPECT_GE(r.grade, v.easiest) << path;
            EXPECT_LE(r.grade, v.hardest) << path;
            grades.insert(r.grade);
            const Width widest = LessonReport::widest_step(board, v.widest_step);
            EXPECT_TRUE(widest.within(v.widest_step))
                << path << ": widest step " << (widest.exact ? "" : "at least ") << widest.hints;
            const std::string& info = level.record.at("info1");
            EXPECT_TRUE(info.ends_with(BoardFigure::grade_phrase(r.grade))) << path << ": " << info;
            EXPECT_EQ(info.starts_with("Islands"), !one_piece(level.board)) << path << ": " << info;
        }
        if (!sharded) {
            EXPECT_EQ(grades.size(), 3u) << v.folder << ": every grade of its band";
        }
    }
}

}  // namespace
}  // namespace combrite
