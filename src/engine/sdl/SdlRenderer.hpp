// Renders a DrawList with an SDL renderer, uploading glyph pages as textures whenever the font
// backend changed them. In a window, untextured commands are drawn with a neighbouring glyph page
// (white at 0, 0) so that a whole board takes a few geometry calls. SDL's software renderer blends
// each triangle through a scratch surface the size of its bounding box, so there opaque triangles
// are drawn without blending and large translucent ones through small clip tiles.
#pragma once

#include <SDL.h>

#include <vector>

#include "draw/DrawList.hpp"
#include "math/Color.hpp"

namespace combrite {

class SdlFonts;

class SdlRenderer {
public:
    // Both stay owned by the caller and must outlive this object; fonts may be null.
    SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the colour, then draws the list (no present).
    void render(const DrawList& list, const Color& clear);

private:
    SDL_Texture* page_texture(TextureId page);
    void draw_indexed(const DrawList& list, std::uint32_t first_index, std::uint32_t count, SDL_Texture* texture);
    void draw_software(const DrawList& list, const DrawCommand& cmd, SDL_Texture* texture, const SDL_Rect& clip);
    // Draws a large triangle one clip tile at a time; false (nothing drawn) for a small one.
    bool draw_tiled(const SDL_Vertex* triangle, const SDL_Rect& clip);

    struct PageTexture {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
    };
    SDL_Renderer* renderer_;
    SdlFonts* fonts_;
    std::vector<PageTexture> pages_;
    bool software_ = false;
    std::vector<SDL_Vertex> scratch_;
    SDL_Texture* current_texture_ = nullptr;
    std::vector<int> indices_;
};

}  // namespace combrite
