// Drawing lists to SDL_RenderGeometry.
#include "SdlRenderer.hpp"

#include <cmath>

#include "SdlFonts.hpp"

namespace combrite {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts) : renderer_(renderer), fonts_(fonts) {}

SdlRenderer::~SdlRenderer() {
    for (auto& p : pages_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
}

SDL_Texture* SdlRenderer::page_texture(TextureId page) {
    if (!fonts_ || page < 0 || static_cast<std::size_t>(page) >= fonts_->pages().size()) return nullptr;
    if (pages_.size() <= static_cast<std::size_t>(page)) pages_.resize(page + 1);
    const auto& source = fonts_->pages()[page];
    auto& mine = pages_[page];
    if (!mine.texture) {
        mine.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         source.surface->w, source.surface->h);
        if (!mine.texture) return nullptr;
        SDL_SetTextureBlendMode(mine.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(mine.texture, SDL_ScaleModeLinear);
        mine.version = 0;
    }
    // A rebuilt atlas reuses page numbers with new versions, so a version mismatch covers both.
    if (mine.version != source.version) {
        SDL_UpdateTexture(mine.texture, nullptr, source.surface->pixels, source.surface->pitch);
        mine.version = source.version;
    }
    return mine.texture;
}

void SdlRenderer::render(const DrawList& list, const Color& clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, DrawList::to_byte(clear.r), DrawList::to_byte(clear.g), DrawList::to_byte(clear.b),
                           DrawList::to_byte(clear.a));
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    const int vertex_count = static_cast<int>(list.vertices.size());
    bool clipping = false;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.index_count == 0) continue;
        if (cmd.clipped) {
            const SDL_Rect r{static_cast<int>(std::floor(cmd.clip.position.x)), static_cast<int>(std::floor(cmd.clip.position.y)),
                             static_cast<int>(std::ceil(cmd.clip.size.x)), static_cast<int>(std::ceil(cmd.clip.size.y))};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        SDL_Texture* texture = cmd.texture == NO_TEXTURE ? nullptr : page_texture(cmd.texture);
        if (cmd.texture != NO_TEXTURE && !texture) continue;
        SDL_RenderGeometry(renderer_, texture, vertices, vertex_count, list.indices.data() + cmd.first_index,
                           static_cast<int>(cmd.index_count));
    }
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace combrite
