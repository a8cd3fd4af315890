// A random-level code names one level text on every platform: the table in fixtures/random (a
// file per code, named by it, holding the exact text it gives) is checked here on the desktop
// and by the browser test in the browser build. Random levels keep the widest step of the
// vault's folder of their size.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/LessonReport.hpp"
#include "analysis/LevelVerifier.hpp"
#include "analysis/RandomLevel.hpp"
#include "base/Log.hpp"
#include "io/FileSystem.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

TEST(RandomLevelText, EveryCodeOfTheTableGivesTheTextKeptForIt) {
    Log::set_info_to_console(false);
    int codes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(COMBRITE_FIXTURES_DIR) + "/random")) {
        const std::string name = entry.path().stem().string();
        std::string error;
        const auto code = RandomLevelCode::parse(name, error);
        ASSERT_TRUE(code) << name << ": " << error;
        const auto kept = FileSystem::read_text(entry.path().string());
        ASSERT_TRUE(kept) << name;
        EXPECT_EQ(RandomLevel::make(*code), *kept) << name;
        ++codes;
    }
    EXPECT_EQ(codes, 11);  // every grade of every size, with seeds from the least to the greatest
}

TEST(RandomLevelText, AManyHintsLevelNeedsNoWiderStepThanTheVaultsFolderOfItsSize) {
    Log::set_info_to_console(false);
    // Made without the bound, this code's level had a step of nine hints.
    const RandomLevelCode code = *RandomLevelCode::make(13, LevelGrade::MANY_HINTS, 1);
    ASSERT_EQ(code.size().widest, 6);
    HexGrid board;
    ASSERT_FALSE(LevelLoader::parse_level(RandomLevel::make(code), board).empty());
    const VerifierBoard flat(board);
    const VerifyReport report = LevelVerifier(flat).run(false);
    EXPECT_TRUE(report.fair());
    EXPECT_EQ(report.grade, LevelGrade::MANY_HINTS);
    EXPECT_TRUE(LessonReport::widest_step(flat, 6).within(6));
}

}  // namespace
}  // namespace combrite
