// Pixel reads and PNG output of a frame.
#include "sdl/FrameImage.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "base/Log.hpp"
#include "io/FileSystem.hpp"

namespace combrite {

// Reads single pixels from a buffer of four bytes each and turns the whole buffer into PNG bytes,
// with an empty string as the sign of failure between encoding and saving.
Color FrameImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // In an image 10 wide, column 3 of row 2 starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = rgba_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
}

std::string FrameImage::encode_png() const {
    std::string bytes;
    if (empty()) return bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // Zero means the encoder failed; clearing drops whatever was appended.
    if (stbi_write_png_to_func(append, &bytes, width_, height_, 4, rgba_.data(), width_ * 4) == 0) bytes.clear();
    return bytes;
}

FileSystem::WriteResult FrameImage::save_png(const std::string& path) const {
    const std::string bytes = encode_png();
    // With no bytes the file is not touched, and the error takes the same path as a failed write.
    FileSystem::WriteResult written = bytes.empty() ? FileSystem::WriteResult{"the image could not be encoded"}
                                                    : FileSystem::write_text(path, bytes);
    if (!written) Log::error("ERROR: cannot write the image " + path + ": " + written.error);
    return written;
}

}  // namespace combrite
