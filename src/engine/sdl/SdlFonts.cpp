// Glyph fallback, rasterising into atlas pages, and text layout.
#include "sdl/SdlFonts.hpp"

#include <algorithm>
#include <cmath>

#include "base/Log.hpp"

namespace combrite {

namespace {
// Decodes one code point and moves `i` past it; malformed bytes come out as U+FFFD.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The lead byte's top bits tell how many bytes follow: 0xC3 has one, 0xE2 two, 0xF0 three. A
    // stray continuation byte such as 0x80 gives -1.
    const int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // Also catches a sequence cut off by the end of the text. Moving on by a single byte lets the
    // bytes after it be decoded on their own, and callers that loop until the end still make
    // progress.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For E2 82
    // AC it leaves 2; adding six bits a time gives 0x82 and then 0x20AC, the euro sign.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// The zero-width joiner and the variation selectors. Layout and measuring both skip them,
// otherwise they could show as missing-glyph boxes.
bool is_invisible(char32_t cp) { return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F); }
bool is_emoji(char32_t cp) { return cp >= 0x1F000; }

TTF_Font* open_font(const char* path, int size) {
    // Null on failure; face_for() passes over such a font, so the other fonts keep working.
    TTF_Font* font = TTF_OpenFont(path, size);
    if (!font) Log::error(std::string("ERROR: cannot open font ") + path + ": " + TTF_GetError());
    return font;
}

// An area-averaging shrink with alpha weighting, so colour glyphs stay clean when scaled down.
SDL_Surface* shrink(SDL_Surface* src, int w, int h) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!dst) return nullptr;
    const double sx = static_cast<double>(src->w) / w, sy = static_cast<double>(src->h) / h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The source columns this pixel covers: shrinking 136 to 34 gives a step of 4, and x =
            // 1 averages columns 4 to 7. At least one column is taken even when the step is below
            // 1.
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            double r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int v = y0; v < std::min(y1, src->h); ++v) {
                const auto* row = static_cast<const std::uint8_t*>(src->pixels) + v * src->pitch;
                for (int u = x0; u < std::min(x1, src->w); ++u) {
                    const std::uint8_t* p = row + u * 4;
                    const double pa = p[3] / 255.0;
                    // Colours are weighted by alpha so that transparent pixels do not tint the
                    // edges. An opaque red pixel averaged with a transparent one stays full red,
                    // with alpha 128.
                    r += p[0] * pa;
                    g += p[1] * pa;
                    b += p[2] * pa;
                    a += pa;
                    ++count;
                }
            }
            auto* out = static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch + x * 4;
            // A fully transparent area has no colour to average, and dividing by its zero alpha
            // must be avoided.
            if (a > 0) {
                out[0] = static_cast<std::uint8_t>(r / a);
                out[1] = static_cast<std::uint8_t>(g / a);
                out[2] = static_cast<std::uint8_t>(b / a);
            }
            out[3] = static_cast<std::uint8_t>(std::lround(255.0 * a / std::max(count, 1)));
        }
    }
    return dst;
}
}  // namespace

SdlFonts::SdlFonts() {
    // SDL_ttf may already be running for someone else; ttf_started_ makes the destructor stop it
    // only when this object started it.
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::error(std::string("ERROR: cannot start SDL_ttf: ") + TTF_GetError());
            return;
        }
        ttf_started_ = true;
    }
    main_ = open_font(MAIN_FONT, 16);
    symbol_ = open_font(SYMBOL_FONT, 16);
    emoji_ = open_font(EMOJI_FONT, 109);  // bitmap-only: any size selects its one strike
    size_of_main_ = size_of_symbol_ = 16;
}

SdlFonts::~SdlFonts() {
    for (auto& page : pages_) SDL_FreeSurface(page.surface);
    for (TTF_Font* f : {main_, symbol_, emoji_}) {
        // The fonts must be closed while SDL_ttf is still running.
        if (f) TTF_CloseFont(f);
    }
    if (ttf_started_) TTF_Quit();
}

TTF_Font* SdlFonts::font(Face face) const {
    switch (face) {
        case Face::MAIN: return main_;
        case Face::SYMBOL: return symbol_;
        case Face::EMOJI: return emoji_;
        case Face::NONE: return nullptr;
    }
    return nullptr;
}

SdlFonts::Face SdlFonts::face_for(char32_t cp) const {
    // A font that failed to open provides nothing, so the search simply goes on to the next.
    const auto has = [cp](TTF_Font* f) { return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0; };
    if (has(main_)) return Face::MAIN;
    // From U+1F000 up the colour font comes before the symbol font; below that the symbol font has
    // precedence.
    if (is_emoji(cp) && has(emoji_)) return Face::EMOJI;
    if (has(symbol_)) return Face::SYMBOL;
    if (has(emoji_)) return Face::EMOJI;
    return Face::NONE;
}

void SdlFonts::begin_frame() {
    // The limit is tested between frames and not in place(), so one frame may go past it while the
    // pages its layouts refer to stay alive.
    if (pages_.size() > MAX_PAGES) reset_atlas();
}

void SdlFonts::reset_atlas() {
    for (auto& page : pages_) SDL_FreeSurface(page.surface);
    pages_.clear();
    glyphs_.clear();
    shelf_x_ = shelf_y_ = shelf_h_ = 0;
    // Layouts carry the generation they were made in, so a holder can tell that its page numbers
    // and coordinates are stale. The metrics and measured advances do not depend on the atlas and
    // are kept.
    ++generation_;
}

SdlFonts::Metrics SdlFonts::metrics(int pixel_size) {
    auto it = metrics_.find(pixel_size);
    if (it != metrics_.end()) return it->second;
    Metrics m{pixel_size * 0.93, pixel_size * 1.17};
    if (main_) {
        TTF_SetFontSize(main_, pixel_size);
        // Recorded here as well, because sized_font() trusts this value when it decides whether
        // the font needs resizing.
        size_of_main_ = pixel_size;
        m = {static_cast<double>(TTF_FontAscent(main_)), static_cast<double>(TTF_FontHeight(main_))};
    }
    return metrics_[pixel_size] = m;
}

bool SdlFonts::place(SDL_Surface* bitmap, Glyph& out) {
    const int w = bitmap->w, h = bitmap->h;
    // A glyph needs a free pixel on either side; one too large for an empty page is refused.
    if (w + 2 > GLYPH_PAGE_SIZE || h + 2 > GLYPH_PAGE_SIZE) return false;
    // Glyphs are packed left to right on shelves. One that does not fit the width starts a new
    // shelf, a pixel below the tallest glyph of the last.
    if (pages_.empty() || shelf_x_ + w + 1 > GLYPH_PAGE_SIZE) {
        shelf_x_ = 1;
        shelf_y_ += shelf_h_ + 1;
        shelf_h_ = 0;
    }
    // Tested after the shelf step, since that may have moved past the bottom. Earlier pages are
    // not searched for room again.
    if (pages_.empty() || shelf_y_ + h + 1 > GLYPH_PAGE_SIZE) {
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, GLYPH_PAGE_SIZE, GLYPH_PAGE_SIZE, 32, SDL_PIXELFORMAT_RGBA32);
        if (!page) return false;
        SDL_FillRect(page, nullptr, 0);
        // Each page has an opaque white block in its top left corner, and its first shelf starts
        // below it.
        const SDL_Rect white{0, 0, WHITE_BLOCK, WHITE_BLOCK};
        SDL_FillRect(page, &white, SDL_MapRGBA(page->format, 255, 255, 255, 255));
        pages_.push_back({page, ++next_version_});
        shelf_x_ = 1;
        shelf_y_ = WHITE_BLOCK + 1;
        shelf_h_ = 0;
    }
    SDL_Rect dst{shelf_x_, shelf_y_, w, h};
    // Copies colour and alpha as they are; blending would mix the glyph with the page's
    // transparent pixels.
    SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(bitmap, nullptr, pages_.back().surface, &dst);
    // A new version marks the page's pixels as changed. The counter is not reset with the atlas,
    // so a new page at an old index cannot repeat an old version.
    pages_.back().version = ++next_version_;
    out.page = static_cast<int>(pages_.size() - 1);
    out.x = shelf_x_;
    out.y = shelf_y_;
    out.w = w;
    out.h = h;
    shelf_x_ += w + 1;
    shelf_h_ = std::max(shelf_h_, h);
    return true;
}

SdlFonts::Glyph SdlFonts::rasterise(char32_t cp, int pixel_size) {
    Glyph g;
    Face face = face_for(cp);
    if (face == Face::NONE) face = Face::MAIN;  // its missing-glyph box
    const Metrics line = metrics(pixel_size);
    TTF_Font* f = sized_font(face, pixel_size);
    if (!f) return g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!raw) {
        // Without a bitmap the glyph still moves the pen by its width.
        g.advance = advance;
        return g;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return g;
    if (face == Face::EMOJI) {
        g.colored = true;
        // Colour bitmaps are fitted to nine tenths of the line: one 128 high on a 20 pixel line is
        // scaled by 18 / 128 to a height of 18, and centring puts its top at 1.
        const double k = 0.9 * line.line_height / rgba->h;
        const int w = std::max(1, static_cast<int>(std::lround(rgba->w * k)));
        const int h = std::max(1, static_cast<int>(std::lround(rgba->h * k)));
        SDL_Surface* small = shrink(rgba, w, h);
        SDL_FreeSurface(rgba);
        rgba = small;
        if (!rgba) return g;
        g.advance = w;
        g.top = (line.line_height - h) / 2.0;
    } else {
        g.advance = advance;
        // A minx of -2 moves the bitmap two pixels left of the pen; a positive one adds no shift
        // here.
        g.left = std::min(0, minx);
        // With a main ascent of 15 and a symbol ascent of 17 the top is -2, which puts the
        // symbol's baseline at 15 too.
        g.top = line.ascent - TTF_FontAscent(f);  // baselines line up across fonts
    }
    // A glyph that found no room is marked with page -1: layout() draws no quad for it but still
    // advances the pen.
    if (rgba->w > 0 && rgba->h > 0 && !place(rgba, g)) g.page = -1;
    SDL_FreeSurface(rgba);
    return g;
}

// The colour font has its one bitmap size; the others are set to the size asked for.
TTF_Font* SdlFonts::sized_font(Face face, int pixel_size) {
    TTF_Font* f = font(face);
    // One font object serves every size, so the size last set is remembered and the font resized
    // only when another is asked for.
    if (face == Face::MAIN && f && size_of_main_ != pixel_size) {
        TTF_SetFontSize(f, pixel_size);
        size_of_main_ = pixel_size;
    } else if (face == Face::SYMBOL && f && size_of_symbol_ != pixel_size) {
        TTF_SetFontSize(f, pixel_size);
        size_of_symbol_ = pixel_size;
    }
    return f;
}

std::uint64_t SdlFonts::glyph_key(char32_t cp, int pixel_size) {
    // The size takes the low 16 bits, so it must stay below 65536; layout() and measure() clamp it
    // to 512. 'A' at size 16 becomes 0x410010.
    return (static_cast<std::uint64_t>(cp) << 16) | static_cast<std::uint64_t>(pixel_size);
}

const SdlFonts::Glyph& SdlFonts::glyph(char32_t cp, int pixel_size) {
    const std::uint64_t key = glyph_key(cp, pixel_size);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // A glyph that could not be drawn is stored as well, so it is not tried again until the atlas
    // is reset.
    return glyphs_[key] = rasterise(cp, pixel_size);
}

// Text is measured for layout far more often than drawn (the texts of hidden overlays among it):
// a glyph not drawn yet is not rasterised to be measured. A colour glyph's advance comes from its
// scaled bitmap, so that one is.
double SdlFonts::advance(char32_t cp, int pixel_size) {
    const std::uint64_t key = glyph_key(cp, pixel_size);
    // The cached glyph is asked first; advances_ holds those that were measured before being
    // drawn, and outlives an atlas reset.
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.advance;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    Face face = face_for(cp);
    if (face == Face::NONE) face = Face::MAIN;  // its missing-glyph box
    // Not copied to advances_: glyph() stores the result itself, so after an atlas reset measuring
    // it rasterises it again.
    if (face == Face::EMOJI) return glyph(cp, pixel_size).advance;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_Font* f = sized_font(face, pixel_size)) {
        TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
    }
    // Without a usable font the stored advance is zero.
    return advances_[key] = advance;
}

TextLayout SdlFonts::layout(std::string_view utf8, int pixel_size) {
    pixel_size = std::clamp(pixel_size, 1, 512);
    const Metrics m = metrics(pixel_size);
    TextLayout out;
    out.pixel_size = pixel_size;
    out.line_height = m.line_height;
    out.ascent = m.ascent;
    out.generation = generation_;
    out.lines.push_back({});
    double pen = 0.0;
    // Turns atlas pixels into texture coordinates from 0 to 1.
    const float scale = 1.0f / GLYPH_PAGE_SIZE;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = next_code_point(utf8, i);
        if (cp == U'\n') {
            out.lines.back().width = pen;
            // A line is kept as the index of its first quad, a count and a width. The width is
            // filled in when the line ends.
            out.lines.push_back({out.quads.size(), 0, 0.0});
            pen = 0.0;
            continue;
        }
        if (is_invisible(cp)) continue;
        const Glyph& g = glyph(cp, pixel_size);
        if (g.page >= 0) {
            // Quads are placed from the top of the whole text: on the third line, at a line height
            // of 20, they start 40 lower.
            const double top = g.top + m.line_height * static_cast<double>(out.lines.size() - 1);
            out.quads.push_back({static_cast<float>(pen + g.left), static_cast<float>(top),
                                 static_cast<float>(pen + g.left + g.w), static_cast<float>(top + g.h),
                                 static_cast<float>(g.x) * scale, static_cast<float>(g.y) * scale,
                                 static_cast<float>(g.x + g.w) * scale, static_cast<float>(g.y + g.h) * scale, g.page,
                                 g.colored});
            ++out.lines.back().quad_count;
        }
        pen += g.advance;
    }
    // The last line has no newline to close it, so its width is set here.
    out.lines.back().width = pen;
    return out;
}

// The size layout() would give, from advances alone.
Vec2 SdlFonts::measure(std::string_view utf8, int pixel_size) {
    pixel_size = std::clamp(pixel_size, 1, 512);
    const Metrics m = metrics(pixel_size);
    double widest = 0.0, pen = 0.0;
    // Starts at one as layout() does, so empty text is one line high and a newline at the end adds
    // another.
    int lines = 1;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = next_code_point(utf8, i);
        if (cp == U'\n') {
            widest = std::max(widest, pen);
            pen = 0.0;
            ++lines;
            continue;
        }
        if (!is_invisible(cp)) pen += advance(cp, pixel_size);
    }
    // The last line has not been compared yet, as the loop does that only at a newline.
    return {std::max(widest, pen), m.line_height * lines};
}

}  // namespace combrite
