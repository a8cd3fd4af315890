// Every teaching level of the campaign needs the kind of clue its info line is about, and the
// lesson report tells a needed kind from one that is merely on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/LessonReport.hpp"
#include "base/Log.hpp"
#include "services/GameSettings.hpp"
#include "LevelFile.hpp"

namespace combrite {
namespace {

using K = HintKind;

struct Lesson {
    const char* file;
    std::vector<HintKind> kinds;  // what its info lines teach
};

const Lesson TEACHING_LEVELS[] = {
    {"tutorial1", {K::RING_NUMBER}},
    {"simple1", {K::RING_NUMBER}},
    {"simple2", {K::FLOWER_NUMBER}},
    {"simple3", {K::LINE_NUMBER, K::LINE_ACROSS_HOLE}},
    {"simple4_pre", {K::RING_TOGETHERNESS}},
    {"simple4", {K::RING_TOGETHERNESS}},
    {"simple5", {K::LINE_TOGETHERNESS, K::RUN_ACROSS_HOLE}},
    {"simple6", {K::RING_NUMBER, K::FLOWER_NUMBER, K::LINE_NUMBER}},
    {"simple8_pre", {K::FLOWER_TOGETHERNESS}},
    {"simple8", {K::FLOWER_TOGETHERNESS}},
    {"simple9", {K::FLOWER_NUMBER, K::LINE_NUMBER}},
    {"simple10_pre", {K::LINE_ACROSS_HOLE}},
    {"simple10", {K::RUN_ACROSS_HOLE}},
    {"split1", {K::REMAINING_COUNT}},
    {"harder5", {K::REMAINING_COUNT}},
    {"harder6", {K::REMAINING_COUNT}},
};

// The levels whose info lines teach reading several numbers at once (whole-board rounds).
const char* const SEVERAL_NUMBERS_TEACHERS[] = {"split1", "collapse"};

Lessons lessons_of(const std::string& file) {
    LevelFile level(std::string(COMBRITE_SOURCE_DIR) + "/levels/" + file + ".combrite");
    EXPECT_TRUE(level.ok()) << file << ": " << level.error;
    return LessonReport::of(level.board);
}

bool needs_several_numbers(const Lessons& l) { return l.report.rounds[static_cast<int>(LevelGrade::MANY_HINTS)] > 0; }

TEST(Lessons, NoCampaignLevelNeedsAKindOfClueBeforeALevelTeachesIt) {
    Log::set_info_to_console(false);
    std::vector<std::string> order;
    for (std::string_view entry : GameSettings::CAMPAIGN_LEVELS) order.emplace_back(entry.substr(0, entry.find('.')));
    auto first_place = [&](const std::string& file) {
        return static_cast<int>(std::find(order.begin(), order.end(), file) - order.begin());
    };
    std::map<HintKind, int> taught;
    for (const Lesson& lesson : TEACHING_LEVELS) {
        for (HintKind k : lesson.kinds) {
            const int place = first_place(lesson.file);
            if (!taught.count(k) || place < taught[k]) taught[k] = place;
        }
    }
    int several_taught = static_cast<int>(order.size());
    for (const char* file : SEVERAL_NUMBERS_TEACHERS) several_taught = std::min(several_taught, first_place(file));
    for (std::size_t place = 0; place < order.size(); ++place) {
        const Lessons found = lessons_of(order[place]);
        ASSERT_TRUE(found.report.fair()) << order[place];
        for (HintKind k : found.needed_kinds()) {
            EXPECT_TRUE(taught.count(k) && taught[k] <= static_cast<int>(place))
                << order[place] << " at place " << place + 1 << " needs " << hint_kind_name(k) << ", taught at place "
                << (taught.count(k) ? taught[k] + 1 : 0);
        }
        if (needs_several_numbers(found)) {
            EXPECT_LE(several_taught, static_cast<int>(place))
                << order[place] << " at place " << place + 1 << " needs several numbers at once";
        }
    }
}

TEST(Lessons, EveryTeachingLevelNeedsWhatItsInfoLineTeaches) {
    Log::set_info_to_console(false);
    for (const Lesson& lesson : TEACHING_LEVELS) {
        LevelFile level(std::string(COMBRITE_SOURCE_DIR) + "/levels/" + lesson.file + ".combrite");
        ASSERT_TRUE(level.ok()) << lesson.file << ": " << level.error;
        const Lessons found = LessonReport::of(level.board);
        ASSERT_TRUE(found.report.fair()) << lesson.file;
        for (HintKind k : lesson.kinds) {
            EXPECT_TRUE(found.needs(k)) << lesson.file << " can do without " << hint_kind_name(k);
        }
    }
    for (const char* file : SEVERAL_NUMBERS_TEACHERS) EXPECT_TRUE(needs_several_numbers(lessons_of(file))) << file;
}

// The levels that explain {n} on flowers show one: a blue cell's flower number in braces, in view
// from the start where the level first teaches it.
TEST(Lessons, TheFlowerShapeLevelsShowTheBracesTheyExplain) {
    Log::set_info_to_console(false);
    struct Case {
        const char* file;
        bool from_the_start;
    };
    for (const Case c : {Case{"simple8_pre", true}, Case{"simple8", false}}) {
        LevelFile level(std::string(COMBRITE_SOURCE_DIR) + "/levels/" + c.file + ".combrite");
        ASSERT_TRUE(level.ok()) << c.file;
        const bool shown = std::any_of(level.board.cells.begin(), level.board.cells.end(), [&](const HexCell* cell) {
            return cell->cell_type == CellType::FULL && cell->show_info == 2 && cell->hint &&
                   cell->hint->_togetherness_state == TogethernessState::CONSECUTIVE &&
                   (cell->revealed || !c.from_the_start);
        });
        EXPECT_TRUE(shown) << c.file;
    }
}

// easy1 shows braces on rings and on lines but is solved without reading either: shown is not
// needed. simple1 shows no flower at all: absent is never needed.
TEST(Lessons, AKindOnTheBoardIsNeededOnlyWhenTakingItAwayLeavesAGuess) {
    Log::set_info_to_console(false);
    const auto report = [](const char* name) {
        LevelFile level(std::string(COMBRITE_SOURCE_DIR) + "/levels/" + name + ".combrite");
        EXPECT_TRUE(level.ok()) << name;
        return LessonReport::of(level.board);
    };
    const Lessons easy = report("easy1");
    for (HintKind k : {K::RING_TOGETHERNESS, K::LINE_TOGETHERNESS}) {
        EXPECT_TRUE(easy.present[static_cast<int>(k)]) << hint_kind_name(k);
        EXPECT_FALSE(easy.needs(k)) << hint_kind_name(k);
    }
    EXPECT_TRUE(easy.needs(K::LINE_NUMBER));
    const Lessons plain = report("simple1");
    EXPECT_FALSE(plain.present[static_cast<int>(K::FLOWER_NUMBER)]);
    EXPECT_FALSE(plain.needs(K::FLOWER_NUMBER));
    EXPECT_FALSE(plain.needs(K::REMAINING_COUNT));
}

// From collapse to mega1 (split1 comes back at place 31) each level is at least as hard as the
// one before: by grade, then by the most hints one step needs, then by rounds.
TEST(Lessons, TheLastThirdOfTheCampaignRisesInDifficulty) {
    Log::set_info_to_console(false);
    const char* const FINALE[] = {"collapse", "harder1", "harder2", "harder3", "harder4",
                                  "harder5",  "harder6", "jolly",   "flowerpower", "split1",
                                  "hard1",    "hard2",   "hard3",   "mega1"};
    std::tuple<int, int, int> last{-1, -1, -1};
    const char* last_name = "";
    for (const char* name : FINALE) {
        LevelFile level(std::string(COMBRITE_SOURCE_DIR) + "/levels/" + name + ".combrite");
        ASSERT_TRUE(level.ok()) << name;
        const VerifierBoard board(level.board);
        const VerifyReport report = LevelVerifier(board).run(false);
        ASSERT_TRUE(report.fair()) << name;
        int rounds = 0;
        for (int r : report.rounds) rounds += r;
        const Width widest = LessonReport::widest_step(board);
        EXPECT_TRUE(widest.exact) << name;
        const std::tuple<int, int, int> key{static_cast<int>(report.grade), widest.hints, rounds};
        EXPECT_GE(key, last) << name << " is easier than " << last_name << ": grade " << std::get<0>(key)
                             << ", widest " << std::get<1>(key) << ", rounds " << std::get<2>(key);
        last = key;
        last_name = name;
    }
}

}  // namespace
}  // namespace combrite
