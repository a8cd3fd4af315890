// The level format document's worked example: the document shows the file as it is, and the file
// is the level the document says it is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LevelFile.hpp"
#include "LevelVerifier.hpp"
#include "StepSolverRun.hpp"

namespace combrite {
namespace {

const std::string DOCS = std::string(COMBRITE_SOURCE_DIR) + "/docs/";

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelFormatDocument, ShowsTheExampleFileWordForWord) {
    const std::string example = read(DOCS + "first-look.combrite");
    ASSERT_FALSE(example.empty());
    EXPECT_NE(read(DOCS + "level-format.md").find("```\n" + example + "```\n"), std::string::npos);
}

TEST(LevelFormatDocument, TheExampleIsAFairExactLevelTheStepSolverFinishesInTwoSteps) {
    LevelFile level(DOCS + "first-look.combrite");
    ASSERT_TRUE(level.ok()) << level.error;
    EXPECT_EQ(level.record.at("title"), "First Look");
    EXPECT_EQ(level.board.cells.size(), 6u);
    EXPECT_EQ(level.board.columns.size(), 1u);
    const VerifyReport report = LevelVerifier::verify(level.board);
    EXPECT_TRUE(report.fair());
    EXPECT_EQ(report.grade, LevelGrade::EXACT);
    const StepSolverRun::Result run = StepSolverRun::run(level.board);
    EXPECT_TRUE(run.solved);
    EXPECT_EQ(run.steps, 2);
}

}  // namespace
}  // namespace combrite
