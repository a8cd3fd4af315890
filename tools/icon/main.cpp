// combrite-icon: draws the game's icon for the hicolor theme, a scalable SVG and PNGs of the usual sizes.
//   combrite-icon NAME FOLDER   writes FOLDER/hicolor/scalable/apps/NAME.svg and FOLDER/hicolor/NxN/apps/NAME.png
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "presentation/IconArt.hpp"
#include "presentation/IconRaster.hpp"

namespace fs = std::filesystem;
using namespace combrite;

namespace {

constexpr int SIZES[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};

// Hands stb tightly packed rows: 4 channels of one byte each, so a row is side * 4 bytes, 64 for
// side 16. stb answers 0 on failure, which becomes false here.
bool write_png(const fs::path& path, int side) {
    const auto rgba = IconRaster::draw(IconArt::shapes(), side);
    return stbi_write_png(path.c_str(), side, side, 4, rgba.data(), side * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: combrite-icon NAME FOLDER\n";
        return 2;
    }
    const std::string name = argv[1];
    const fs::path theme = fs::path(argv[2]) / "hicolor";
    // The error code keeps create_directories from throwing. It is not read, because a folder that
    // could not be made shows up as a failed write of the file meant for it.
    std::error_code ec;
    const fs::path scalable = theme / "scalable" / "apps";
    fs::create_directories(scalable, ec);
    std::ofstream svg(scalable / (name + ".svg"));
    svg << IconArt::svg();
    // Closing flushes what is still buffered, so the test below also catches an error that only
    // the last write meets.
    svg.close();
    if (!svg) {
        std::cerr << "combrite-icon: cannot write " << (scalable / (name + ".svg")).string() << '\n';
        return 1;
    }
    // The first size that fails ends the run; files already written stay.
    for (int side : SIZES) {
        const fs::path folder = theme / (std::to_string(side) + "x" + std::to_string(side)) / "apps";
        fs::create_directories(folder, ec);
        if (!write_png(folder / (name + ".png"), side)) {
            std::cerr << "combrite-icon: cannot write " << (folder / (name + ".png")).string() << '\n';
            return 1;
        }
    }
    return 0;
}
