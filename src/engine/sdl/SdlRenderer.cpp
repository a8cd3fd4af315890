// Drawing lists to SDL_RenderGeometry.
#include "SdlRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "SdlFonts.hpp"

namespace combrite {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");

namespace {
constexpr float MAX_SPLIT_AREA = 64.0f * 64.0f;  // bounding-box pixels a software triangle may cover  // bounding-box pixels a software triangle may cover  // bounding-box pixels a software triangle may cover  // bounding-box pixels a software triangle may cover
constexpr int MAX_SPLIT_DEPTH = 16;

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

float squared(const SDL_FPoint& p, const SDL_FPoint& q) {
    return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::push_split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    if ((x1 - x0) * (y1 - y0) <= MAX_SPLIT_AREA || depth >= MAX_SPLIT_DEPTH) {
        scratch_.insert(scratch_.end(), {a, b, c});
        return;
    }
    // Halve the longest edge; colours and texture coordinates are linear, so the picture is the same.
    const float ab = squared(a.position, b.position), bc = squared(b.position, c.position),
                ca = squared(c.position, a.position);
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = midpoint(a, b);
        push_split(a, m, c, depth + 1);
        push_split(m, b, c, depth + 1);
    } else if (bc >= ca) {
        const SDL_Vertex m = midpoint(b, c);
        push_split(a, b, m, depth + 1);
        push_split(a, m, c, depth + 1);
    } else {
        const SDL_Vertex m = midpoint(c, a);
        push_split(a, b, m, depth + 1);
        push_split(m, b, c, depth + 1);
    }
}

void SdlRenderer::draw_split(const DrawList& list, const DrawCommand& cmd, SDL_Texture* texture) {
    scratch_.clear();
    const auto* v = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    for (std::uint32_t i = cmd.first_index; i + 2 < cmd.first_index + cmd.index_count; i += 3) {
        push_split(v[list.indices[i]], v[list.indices[i + 1]], v[list.indices[i + 2]], 0);
    }
    SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
}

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
        if (software_) {
            draw_split(list, cmd, texture);
            continue;
        }
        SDL_RenderGeometry(renderer_, texture, vertices, vertex_count, list.indices.data() + cmd.first_index,
                           static_cast<int>(cmd.index_count));
    }
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace combrite
