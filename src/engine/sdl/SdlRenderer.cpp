// Drawing lists to SDL_RenderGeometry.
#include "sdl/SdlRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "sdl/SdlFonts.hpp"

namespace combrite {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");

namespace {
constexpr int MAX_TILE = 64;  // pixels: larger translucent triangles are drawn tile by tile
// The software rasteriser truncates vertex positions to whole pixels, but sizes a triangle's
// bounding box from the unrounded extent, which loses the last row or column whenever the lower
// coordinate has the larger fraction (a missing row across a box border, for one). Positions
// truncated beforehand give the coverage the rasteriser means to give, without the crack.
void snap_to_pixel_grid(SDL_Vertex& v) {
    v.position.x = std::floor(v.position.x);
    v.position.y = std::floor(v.position.y);
}

// Twice the signed area; zero when the snapped corners lie on one line, and then no pixel is
// covered.
float doubled_area(const SDL_Vertex* t) {
    return (t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
           (t[1].position.y - t[0].position.y) * (t[2].position.x - t[0].position.x);
}

bool outside(const SDL_Vertex* t, const SDL_Rect& r) {
    const float x0 = std::min({t[0].position.x, t[1].position.x, t[2].position.x});
    const float x1 = std::max({t[0].position.x, t[1].position.x, t[2].position.x});
    const float y0 = std::min({t[0].position.y, t[1].position.y, t[2].position.y});
    const float y1 = std::max({t[0].position.y, t[1].position.y, t[2].position.y});
    return x1 < static_cast<float>(r.x) || x0 > static_cast<float>(r.x + r.w) || y1 < static_cast<float>(r.y) ||
           y0 > static_cast<float>(r.y + r.h);
}

bool same_clip(const DrawCommand& a, const DrawCommand& b) {
    return a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SdlRenderer::draw_tiled(const SDL_Vertex* tri, const SDL_Rect& clip) {
    const float x0 = std::min({tri[0].position.x, tri[1].position.x, tri[2].position.x});
    const float x1 = std::max({tri[0].position.x, tri[1].position.x, tri[2].position.x});
    const float y0 = std::min({tri[0].position.y, tri[1].position.y, tri[2].position.y});
    const float y1 = std::max({tri[0].position.y, tri[1].position.y, tri[2].position.y});
    if ((x1 - x0) * (y1 - y0) <= MAX_TILE * MAX_TILE) return false;
    // The same triangle through one clip tile at a time: every pixel is decided as it would be
    // without tiles, so nothing cracks, and each scratch surface stays the size of a tile.
    const float area = doubled_area(tri);
    const auto outside_edge = [&](int e, float tx0, float ty0, float tx1, float ty1) {
        const SDL_FPoint& p = tri[e].position;
        const SDL_FPoint& q = tri[(e + 1) % 3].position;
        const auto side = [&](float x, float y) { return ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) * area; };
        return side(tx0, ty0) < 0 && side(tx1, ty0) < 0 && side(tx0, ty1) < 0 && side(tx1, ty1) < 0;
    };
    const int ix0 = std::max(clip.x, static_cast<int>(std::floor(x0))), ix1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(x1)));
    const int iy0 = std::max(clip.y, static_cast<int>(std::floor(y0))), iy1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(y1)));
    for (int ty = iy0; ty < iy1; ty += MAX_TILE) {
        for (int tx = ix0; tx < ix1; tx += MAX_TILE) {
            const SDL_Rect tile{tx, ty, std::min(MAX_TILE, ix1 - tx), std::min(MAX_TILE, iy1 - ty)};
            const float fx0 = static_cast<float>(tile.x), fy0 = static_cast<float>(tile.y);
            const float fx1 = fx0 + static_cast<float>(tile.w), fy1 = fy0 + static_cast<float>(tile.h);
            if (outside_edge(0, fx0, fy0, fx1, fy1) || outside_edge(1, fx0, fy0, fx1, fy1) ||
                outside_edge(2, fx0, fy0, fx1, fy1)) {
                continue;
            }
            SDL_RenderSetClipRect(renderer_, &tile);
            SDL_RenderGeometry(renderer_, current_texture_, tri, 3, nullptr, 0);
        }
    }
    return true;
}

void SdlRenderer::draw_software(const DrawList& list, const DrawCommand& cmd, SDL_Texture* texture, const SDL_Rect& clip) {
    // Opaque untextured triangles need no blending and so no scratch surface: they go in runs with
    // blending off. Large translucent ones are drawn tile by tile.
    const auto* v = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    const auto opaque = [&](std::uint32_t i) {
        return !texture && v[list.indices[i]].color.a == 255 && v[list.indices[i + 1]].color.a == 255 &&
               v[list.indices[i + 2]].color.a == 255;
    };
    current_texture_ = texture;
    const std::uint32_t end = cmd.first_index + cmd.index_count;
    bool clip_moved = false;
    for (std::uint32_t run = cmd.first_index; run + 2 < end;) {
        const bool solid = opaque(run);
        std::uint32_t next = run;
        while (next + 2 < end && opaque(next) == solid) next += 3;
        scratch_.clear();
        for (std::uint32_t i = run; i < next; i += 3) {
            SDL_Vertex tri[3] = {v[list.indices[i]], v[list.indices[i + 1]], v[list.indices[i + 2]]};
            for (SDL_Vertex& corner : tri) snap_to_pixel_grid(corner);
            // What covers no pixel of the visible area costs the rasteriser all the same: skip it.
            if (doubled_area(tri) == 0.0f || outside(tri, clip)) continue;
            if (!solid && draw_tiled(tri, clip)) {
                clip_moved = true;
                continue;
            }
            scratch_.insert(scratch_.end(), tri, tri + 3);
        }
        if (clip_moved) {
            SDL_RenderSetClipRect(renderer_, cmd.clipped ? &clip : nullptr);
            clip_moved = false;
        }
        if (!scratch_.empty()) {
            SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        run = next;
    }
}

SdlRenderer::~SdlRenderer() {
    for (auto& p : pages_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
}

void SdlRenderer::draw_indexed(const DrawList& list, std::uint32_t first_index, std::uint32_t count, SDL_Texture* texture) {
    // SDL looks at every vertex it is given on each call: hand it only this range's vertices.
    const auto first = list.indices.begin() + first_index;
    const auto [lo, hi] = std::minmax_element(first, first + count);
    indices_.assign(first, first + count);
    for (int& i : indices_) i -= *lo;
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    SDL_RenderGeometry(renderer_, texture, vertices + *lo, *hi - *lo + 1, indices_.data(), static_cast<int>(indices_.size()));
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
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    bool clipping = false;
    const auto& commands = list.commands;
    for (std::size_t c = 0; c < commands.size();) {
        const DrawCommand& cmd = commands[c];
        // Untextured commands join a neighbouring page's batch: pages are white at (0, 0).
        std::size_t end = c + 1;
        TextureId page = cmd.texture;
        if (!software_) {
            while (end < commands.size() && same_clip(commands[end], cmd) &&
                   (commands[end].texture == NO_TEXTURE || page == NO_TEXTURE || commands[end].texture == page)) {
                if (page == NO_TEXTURE) page = commands[end].texture;
                ++end;
            }
        }
        SDL_Rect area{0, 0, width, height};
        if (cmd.clipped) {
            area = {static_cast<int>(std::floor(cmd.clip.position.x)), static_cast<int>(std::floor(cmd.clip.position.y)),
                    static_cast<int>(std::ceil(cmd.clip.size.x)), static_cast<int>(std::ceil(cmd.clip.size.y))};
            if (area.w <= 0 || area.h <= 0) {
                c = end;
                continue;
            }
            SDL_RenderSetClipRect(renderer_, &area);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        SDL_Texture* texture = page == NO_TEXTURE ? nullptr : page_texture(page);
        if (page != NO_TEXTURE && !texture) {
            c = end;
            continue;
        }
        if (software_) {
            const SDL_Rect screen{0, 0, width, height};
            SDL_Rect visible{};
            if (SDL_IntersectRect(&area, &screen, &visible)) draw_software(list, cmd, texture, visible);
        } else {
            const DrawCommand& last = commands[end - 1];
            draw_indexed(list, cmd.first_index, last.first_index + last.index_count - cmd.first_index, texture);
        }
        c = end;
    }
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace combrite
