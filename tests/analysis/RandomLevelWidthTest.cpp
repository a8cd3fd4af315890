// The level a random-level code names: fair at the code's difficulty and, at the hardest
// difficulties, within the widest deduction its size allows.
#include <gtest/gtest.h>

#include "analysis/LessonReport.hpp"
#include "analysis/LevelVerifier.hpp"
#include "analysis/RandomLevel.hpp"
#include "base/Log.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

TEST(RandomLevelWidth, TheHardestDifficultiesNeedNoMoreHintsAtOnceThanTheirSizeAllows) {
    Log::set_info_to_console(false);
    // Without a bound these codes' levels needed 15, 10 and 9 hints at once. The last one's
    // first seed spends all its solver work without a level: the next seed makes it.
    for (const char* text : {"M4-7Z6F-X", "M4-3C8J-1", "L4-AW03-K", "L5-86XY-A"}) {
        std::string error;
        const auto code = RandomLevelCode::parse(text, error);
        ASSERT_TRUE(code) << text << ": " << error;
        HexGrid board;
        ASSERT_FALSE(LevelLoader::parse_level(RandomLevel::make(*code), board).empty()) << text;
        const VerifierBoard flat(board);
        const VerifyReport report = LevelVerifier(flat).run(false);
        ASSERT_TRUE(report.fair()) << text;
        EXPECT_EQ(report.grade, code->grade()) << text;
        const int cap = code->size().widest;
        const Width widest = LessonReport::widest_step(flat, cap);
        EXPECT_TRUE(widest.within(cap)) << text << " needs " << widest.hints << " hints at once, more than " << cap;
    }
}

}  // namespace
}  // namespace combrite
