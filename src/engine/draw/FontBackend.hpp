// Lays out UTF-8 text at a pixel size and keeps the glyph atlas pages the layouts refer to.
// Every symbol falls back per glyph to the next font that has it. The program has one current
// backend (SDL_ttf in the game, tests and tools); without one, text draws nothing.
#pragma once

#include <string_view>

#include "draw/TextLayout.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class FontBackend {
public:
    virtual ~FontBackend() = default;
    // Lines split at '\n'. pixel_size is clamped to a sane range by the backend.
    virtual TextLayout layout(std::string_view utf8, int pixel_size) = 0;
    // Width of the widest line and height of all lines, in pixels.
    virtual Vec2 measure(std::string_view utf8, int pixel_size) = 0;
    // Changes when the atlas is rebuilt: layouts of an older generation must be made again.
    virtual unsigned generation() const = 0;
    // Called before a frame is drawn: the only moment the backend may rebuild its atlas.
    virtual void begin_frame() {}

    static FontBackend* current();
    // The backend stays owned by the caller; nullptr removes it.
    static void set_current(FontBackend* backend);
};

}  // namespace combrite
