// combrite-level render, run as a level designer runs it, with the PNG read back.
#include <gtest/gtest.h>


#include <filesystem>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "LevelToolRun.hpp"

namespace {

// The render command draws fixture levels to PNG files, which are decoded again and judged by
// size, single pixels and the number of pixels of a given colour. run_render() returns the status
// with what the tool wrote to standard error, so a failed run can explain itself. Each test writes
// into a folder that the fixture creates before it and deletes after it.
const std::string FIXTURES = std::string(COMBRITE_FIXTURES_DIR) + "/render/";

struct RenderRun {
    int status;
    std::string err;
};

RenderRun run_render(const std::string& args) {
    auto run = combrite::test::run_level_tool("render " + args, combrite::test::Captured::STDERR);
    return {run.status, run.out};
}

// A file that cannot be opened leaves a 0 x 0 image without pixels: count() then gives 0, while
// at() must not be called.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    explicit Image(const std::string& path) {
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        if (!data) return;
        rgba.assign(data, data + static_cast<std::size_t>(width) * height * 4);
        stbi_image_free(data);
    }
    // Pixels within 3 of the colour, in 0..255 channels.
    int count(int r, int g, int b) const {
        int n = 0;
        // Each comparison adds 0 or 1. The bytes are promoted to int before subtracting, so a
        // difference may be negative until abs takes it.
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            n += std::abs(rgba[i] - r) <= 3 && std::abs(rgba[i + 1] - g) <= 3 && std::abs(rgba[i + 2] - b) <= 3;
        return n;
    }
    std::array<int, 3> at(int x, int y) const {
        // Rows run from the top, four bytes a pixel; nothing checks that x and y lie inside the
        // image.
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

class RenderCommandTest : public testing::Test {
protected:
    std::string out(const std::string& name) const { return (dir / name).string(); }
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("combrite-render-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The cell face colours in 0..255.
constexpr std::array<int, 3> BLUE{5, 153, 224};
constexpr std::array<int, 3> YELLOW{255, 175, 41};

TEST_F(RenderCommandTest, DefaultIsALightFrameOfSixteenByNine) {
    const RenderRun r = run_render(FIXTURES + "board.combrite -o " + out("a.png"));
    ASSERT_EQ(r.status, 0) << r.err;
    const Image image(out("a.png"));
    EXPECT_EQ(image.width, 1600);
    EXPECT_EQ(image.height, 900);
    EXPECT_EQ(image.at(0, 0), (std::array<int, 3>{235, 235, 235}));  // light background 0.92
    EXPECT_GT(image.count(YELLOW[0], YELLOW[1], YELLOW[2]), 1000);  // the hidden cells
}

TEST_F(RenderCommandTest, SolutionRevealsEveryBlueCellInTheDarkTheme) {
    // Both pictures share theme and size, so that their pixel counts can be compared.
    ASSERT_EQ(run_render(FIXTURES + "board.combrite --theme dark --size 800x450 -o " + out("p.png")).status, 0);
    ASSERT_EQ(run_render(FIXTURES + "board.combrite --solution --theme dark --size 800x450 -o " + out("s.png")).status,
              0);
    const Image play(out("p.png")), solved(out("s.png"));
    EXPECT_EQ(solved.width, 800);
    EXPECT_EQ(solved.at(0, 0), (std::array<int, 3>{20, 31, 46}));  // dark background 0.08, 0.12, 0.18
    // The fixture shows two of its six blue cells; the solution shows all six.
    const int blue_in_play = play.count(BLUE[0], BLUE[1], BLUE[2]);
    const int blue_solved = solved.count(BLUE[0], BLUE[1], BLUE[2]);
    EXPECT_GT(blue_in_play, 100);
    // Six blue faces against two make about three times the area; asking for more than double
    // leaves a margin.
    EXPECT_GT(blue_solved, blue_in_play * 2);
    // A hidden cell is yellow, so none may be left once the solution is drawn.
    EXPECT_EQ(solved.count(YELLOW[0], YELLOW[1], YELLOW[2]), 0);
}

TEST_F(RenderCommandTest, BadArgumentsAndUnreadableLevelsFailClearly) {
    // Status 2 means the arguments were refused, and 3, further down, that the level could not be
    // read.
    EXPECT_EQ(run_render(FIXTURES + "board.combrite").status, 2);  // no output
    EXPECT_EQ(run_render(FIXTURES + "board.combrite -o x.png --size 0x10").status, 2);
    EXPECT_EQ(run_render(FIXTURES + "board.combrite -o x.png --size 4097x900").status, 2);
    EXPECT_EQ(run_render(FIXTURES + "board.combrite -o x.png --theme blue").status, 2);
    const RenderRun bad = run_render(FIXTURES + "bad_header.combrite -o " + out("w.png"));
    EXPECT_EQ(bad.status, 3);
    EXPECT_NE(bad.err.find("Unsupported level format"), std::string::npos) << bad.err;
    // An unreadable level must not leave a picture behind, not even an empty file.
    EXPECT_FALSE(std::filesystem::exists(out("w.png")));
    const RenderRun missing = run_render(FIXTURES + "no_such.combrite -o " + out("m.png"));
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("Could not open file"), std::string::npos) << missing.err;
}

}  // namespace
