// The icon tool: every size of the hicolor theme, transparent around seven cells in the board's colours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "presentation/HexCellVisual.hpp"

namespace {

namespace fs = std::filesystem;
using combrite::Color;
using combrite::HexCellVisual;

// The icon program is run anew for each test, into a folder of that test's own, and the files it
// wrote are read back. SetUp draws and TearDown deletes, so the test bodies only look at results.
// The expected colours come from HexCellVisual, whose channels run from 0 to 1: rounded to bytes
// they are compared with decoded PNG pixels, and as "#rrggbb" they are searched for in the SVG
// text.
int byte(double channel) { return static_cast<int>(std::lround(channel * 255)); }

// The colour as the SVG writes it, "#rrggbb".
std::string svg_colour(Color c) {
    // Room for the hash, six digits and the closing zero, which is enough while each channel lies
    // in 0..1.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// If the file cannot be opened, the size stays 0 x 0 and rgba empty, so the caller must check the
// size before calling at().
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    explicit Picture(const fs::path& path) {
        int channels = 0;
        // The final 4 asks for RGBA whatever the file holds, which the index arithmetic in at()
        // relies on.
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        if (!data) return;
        rgba.assign(data, data + static_cast<std::size_t>(width) * height * 4);
        stbi_image_free(data);
    }
    const unsigned char* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

class IconTool : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir);
        const std::string command = std::string(COMBRITE_BIN_DIR) + "/combrite-icon test.icon " + dir.string();
        // A failed assertion in SetUp keeps the test body from running on missing files.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    void TearDown() override { fs::remove_all(dir); }
    // ctest runs the tests side by side, and other checkouts' runs may share the folder: each
    // test of each process draws into its own.
    const fs::path dir = fs::path(testing::TempDir()) /
                         ("combrite-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                          "-" + std::to_string(getpid()));
};

TEST_F(IconTool, DrawsEverySizeTransparentAroundABlueCentre) {
    for (int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const Picture icon(dir / "hicolor" / size / "apps" / "test.icon.png");
        ASSERT_EQ(icon.width, side) << size;
        ASSERT_EQ(icon.height, side) << size;
        EXPECT_EQ(icon.at(0, 0)[3], 0) << size;  // the corners lie outside the flower
        EXPECT_EQ(icon.at(side - 1, side - 1)[3], 0) << size;
        // The centre cell's face, in the board's blue.
        const unsigned char* centre = icon.at(side / 2, side / 2);
        // For side 16 this is pixel (8, 8); each channel may be off by 3.
        EXPECT_NEAR(centre[0], byte(HexCellVisual::COLOR_BLUE.r), 3) << size;
        EXPECT_NEAR(centre[1], byte(HexCellVisual::COLOR_BLUE.g), 3) << size;
        EXPECT_NEAR(centre[2], byte(HexCellVisual::COLOR_BLUE.b), 3) << size;
        EXPECT_EQ(centre[3], 255) << size;
    }
}

TEST_F(IconTool, TheScalableIconHoldsARimAndAFaceForEachOfSevenCells) {
    std::ifstream in(dir / "hicolor" / "scalable" / "apps" / "test.icon.svg");
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\"")) << svg;
    std::size_t polygons = 0;
    // Stepping one past a match keeps find from returning the same polygon for ever.
    for (std::size_t at = 0; (at = svg.find("<polygon ", at)) != std::string::npos; ++at) ++polygons;
    // Seven cells with a rim and a face each.
    EXPECT_EQ(polygons, 14u);
    for (const Color face : {HexCellVisual::COLOR_BLUE, HexCellVisual::COLOR_YELLOW, HexCellVisual::COLOR_BLACK}) {
        EXPECT_NE(svg.find("fill=\"" + svg_colour(face) + "\""), std::string::npos) << svg_colour(face);
    }
}

}  // namespace
