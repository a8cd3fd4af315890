// The pixels of a rendered frame (RGBA, 8 bits a channel, rows top to bottom), readable per pixel
// and writable as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/FileSystem.hpp"
#include "math/Color.hpp"

namespace combrite {

class FrameImage {
public:
    FrameImage() = default;
    FrameImage(int width, int height, std::vector<std::uint8_t> rgba)
        : width_(width), height_(height), rgba_(std::move(rgba)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return rgba_.empty(); }
    // Channels from 0 to 1; transparent black outside the image.
    Color pixel(int x, int y) const;
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    // The bytes of a PNG file of the image; empty for an empty image.
    std::string encode_png() const;
    // Replaces the file whole, so a failed write leaves no part of a picture behind; the
    // reason (also logged) when it could not.
    FileSystem::WriteResult save_png(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace combrite
