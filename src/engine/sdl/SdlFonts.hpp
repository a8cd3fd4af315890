// Text through SDL_ttf: DejaVu Sans, falling back per glyph to Symbola and to Noto Color Emoji
// (emoji code points try the colour font first). Glyphs are rasterised once per pixel size into
// RGBA atlas pages that renderers upload when a page's version changes. The colour font only
// rasterises at its one bitmap size; its glyphs are scaled down to the line.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw/FontBackend.hpp"

namespace combrite {

class SdlFonts : public FontBackend {
public:
    static constexpr const char* MAIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* SYMBOL_FONT = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
    static constexpr const char* EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int GLYPH_PAGE_SIZE = 1024;
    static constexpr std::size_t MAX_PAGES = 8;
    // Every page starts with an opaque white block at texture coordinate (0, 0), so untextured
    // geometry (whose coordinates are 0, 0) can be drawn with a page and join the glyphs' batch.
    static constexpr int WHITE_BLOCK = 4;

    // Fonts that cannot be opened are logged and skipped.
    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    TextLayout layout(std::string_view utf8, int pixel_size) override;
    Vec2 measure(std::string_view utf8, int pixel_size) override;
    unsigned generation() const override { return generation_; }
    void begin_frame() override;

    struct Page {
        SDL_Surface* surface = nullptr;  // RGBA32
        unsigned version = 0;
    };
    const std::vector<Page>& pages() const { return pages_; }

    enum class Face { MAIN, SYMBOL, EMOJI, NONE };
    // The font that draws this code point, or NONE when no font has it.
    Face face_for(char32_t code_point) const;

private:
    struct Glyph {
        int page = -1;
        int x = 0, y = 0, w = 0, h = 0;  // in the page
        double left = 0, top = 0;        // offset of the bitmap from the pen, line top
        double advance = 0;
        bool colored = false;
    };
    struct Metrics {
        double ascent = 0, line_height = 0;
    };
    static std::uint64_t glyph_key(char32_t code_point, int pixel_size);
    const Glyph& glyph(char32_t code_point, int pixel_size);
    double advance(char32_t code_point, int pixel_size);
    TTF_Font* sized_font(Face face, int pixel_size);
    Glyph rasterise(char32_t code_point, int pixel_size);
    bool place(SDL_Surface* bitmap, Glyph& out);
    Metrics metrics(int pixel_size);
    TTF_Font* font(Face face) const;
    void reset_atlas();

    TTF_Font* main_ = nullptr;
    TTF_Font* symbol_ = nullptr;
    TTF_Font* emoji_ = nullptr;
    bool ttf_started_ = false;
    std::vector<Page> pages_;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> advances_;  // of glyphs measured, not yet drawn
    std::unordered_map<int, Metrics> metrics_;
    unsigned generation_ = 1;
    unsigned next_version_ = 0;  // page versions never repeat, even across atlas rebuilds
    int size_of_main_ = 0, size_of_symbol_ = 0;
};

}  // namespace combrite
