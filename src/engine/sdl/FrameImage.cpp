// Pixel reads and PNG output of a frame.
#include "sdl/FrameImage.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "base/Log.hpp"

namespace combrite {

Color FrameImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = rgba_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
}

bool FrameImage::save_png(const std::string& path) const {
    if (empty() || stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4) == 0) {
        Log::error("ERROR: cannot write the image " + path);
        return false;
    }
    return true;
}

}  // namespace combrite
