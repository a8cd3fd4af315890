// Random-level codes: written and read back, and every kind of mistyped code said in words.
#include <gtest/gtest.h>

#include "analysis/RandomLevelCode.hpp"

using namespace combrite;

TEST(RandomLevelCode, EveryCodeReadsBackAsItsSizeGradeAndSeed) {
    for (const RandomLevelSize& size : RandomLevelCode::sizes()) {
        for (const LevelGrade grade : size.grades) {
            for (const std::uint32_t seed : {0u, 1u, 31u, 32u, 777'777u, RandomLevelCode::SEED_COUNT - 1}) {
                const auto code = RandomLevelCode::make(size.columns, grade, seed);
                ASSERT_TRUE(code);
                std::string error;
                const auto back = RandomLevelCode::parse(code->text(), error);
                ASSERT_TRUE(back) << code->text() << ": " << error;
                EXPECT_EQ(back->size().columns, size.columns);
                EXPECT_EQ(back->grade(), grade);
                EXPECT_EQ(back->seed(), seed);
            }
        }
    }
}

TEST(RandomLevelCode, ReadsACodeAsAPersonTypesIt) {
    const std::string code = RandomLevelCode::make(13, LevelGrade::PAIRS, 0x1F0A1)->text();
    std::string lower = code;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string error;
    for (const std::string& typed : {code, lower, " " + code.substr(0, 2) + " " + code.substr(3, 4) + code.substr(8) + " "}) {
        const auto read = RandomLevelCode::parse(typed, error);
        ASSERT_TRUE(read) << "'" << typed << "': " << error;
        EXPECT_EQ(read->text(), code);
    }
}

TEST(RandomLevelCode, OAndIAndLInTheSeedAreReadAsTheDigitsTheyLookLike) {
    const std::string code = RandomLevelCode::make(20, LevelGrade::MANY_HINTS, 32 * 32 + 32 + 1)->text();  // seed "0111"
    ASSERT_EQ(code.substr(3, 4), "0111");
    std::string typed = code;
    typed.replace(3, 4, "OIlI");
    std::string error;
    const auto read = RandomLevelCode::parse(typed, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->text(), code);
}

TEST(RandomLevelCode, ACodeThatDoesNotParseSaysWhy) {
    const std::string good = RandomLevelCode::make(11, LevelGrade::EXACT, 12345)->text();
    std::string swapped = good;
    std::swap(swapped[3], swapped[4]);
    std::string wrong_check = good;
    wrong_check.back() = good.back() == '0' ? '1' : '0';
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"", "seven letters and digits"},
        {"M3-8F2K", "seven letters and digits"},
        {"M3-8F2K-QQ", "seven letters and digits"},
        {"X3-8F2K-Q", "starts with Q, S, M or L"},
        {"M9-8F2K-Q", "not a difficulty of medium levels"},
        {"Q5-8F2K-Q", "not a difficulty of quick levels"},
        {"M3-8U2K-Q", "a sign that no code uses: U"},
        {"M3-8\xC3\xA9K-Q", "only letters and digits"},
        {"M3-8F2K!Q", "only letters and digits"},
        {wrong_check, "does not match"},
        {swapped, "does not match"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(RandomLevelCode::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " said: " << error;
    }
}

TEST(RandomLevelCode, OnlyTheGradesOfASizeAndSeedsInRangeMakeACode) {
    EXPECT_FALSE(RandomLevelCode::make(7, LevelGrade::REMAINING_COUNT, 1));
    EXPECT_FALSE(RandomLevelCode::make(20, LevelGrade::EXACT, 1));
    EXPECT_FALSE(RandomLevelCode::make(12, LevelGrade::EXACT, 1));
    EXPECT_FALSE(RandomLevelCode::make(11, LevelGrade::EXACT, RandomLevelCode::SEED_COUNT));
}
