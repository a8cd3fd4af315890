// Every shipped level reads, is fair, and has the grade its place promises. The vault is checked
// on a fixed sample; scripts/check-all-levels sets COMBRITE_CHECK_ALL_LEVELS to check every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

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
};

constexpr Vault VAULTS[] = {{"vault/medium_11_1000", 11, G::EXACT, G::PAIRS},
                            {"vault/medium_13_1000", 13, G::TOGETHERNESS, G::MANY_HINTS},
                            {"vault/large_20_1000", 20, G::PAIRS, G::REMAINING_COUNT}};
constexpr int VAULT_LEVELS = 1000;
constexpr int SAMPLE_STEP = 10;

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

TEST(ShippedLevels, VaultFoldersHoldAThousandFairLevelsOfTheirSizeAndGrade) {
    Log::set_info_to_console(false);
    const bool all = std::getenv("COMBRITE_CHECK_ALL_LEVELS") != nullptr;
    for (const Vault& v : VAULTS) {
        std::set<LevelGrade> grades;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(shipped(v.folder))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names.size(), static_cast<std::size_t>(VAULT_LEVELS)) << v.folder;
        for (int i = 0; i < VAULT_LEVELS; ++i) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "level_%04d.combrite", i + 1);
            ASSERT_EQ(names[i], expected) << v.folder;
            if (!all && i % SAMPLE_STEP != 0) continue;
            const std::string path = shipped(std::string(v.folder) + "/" + names[i]);
            const LevelFile level(path);
            ASSERT_TRUE(level.ok()) << path << ": " << level.error;
            const VerifyReport r = LevelVerifier::verify(level.board);
            EXPECT_TRUE(r.fair()) << path << ": " << r.error << " hidden left " << r.hidden_left;
            EXPECT_GE(r.grade, v.easiest) << path;
            EXPECT_LE(r.grade, v.hardest) << path;
            grades.insert(r.grade);
            int low = 1 << 30, high = -(1 << 30);
            for (const HexCell* c : level.board.cells) {
                low = std::min(low, c->coord.x);
                high = std::max(high, c->coord.x);
            }
            EXPECT_EQ(high - low + 1, v.columns) << path;
        }
        EXPECT_EQ(grades.size(), 3u) << v.folder << ": every grade of its band";
    }
}

}  // namespace
}  // namespace combrite
