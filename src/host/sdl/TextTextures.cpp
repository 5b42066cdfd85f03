#include "host/sdl/TextTextures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace host::sdl {
namespace {

// A rendered segment and where its baseline lies.
struct SegmentSurface {
    SurfacePtr surface;
    int ascent = 0;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The segments side by side on one transparent surface, their baselines on one line.
SurfacePtr Join(const std::vector<SegmentSurface>& parts, int& baseline) {
    int width = 0;
    int above = 0;
    int below = 0;
    for (const SegmentSurface& part : parts) {
        width += part.surface->w;
        above = std::max(above, part.ascent);
        below = std::max(below, part.surface->h - part.ascent);
    }
    SurfacePtr joined(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), above + below, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (!joined) return nullptr;
    int x = 0;
    for (const SegmentSurface& part : parts) {
        // Copy, not blend: blending white glyphs onto transparent black would darken edges.
        SDL_SetSurfaceBlendMode(part.surface.get(), SDL_BLENDMODE_NONE);
        SDL_Rect place{x, above - part.ascent, part.surface->w, part.surface->h};
        SDL_BlitSurface(part.surface.get(), nullptr, joined.get(), &place);
        x += part.surface->w;
    }
    baseline = above;
    return joined;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts,
                           std::size_t capacity)
    : renderer_(renderer), fonts_(std::move(fonts)), cache_(capacity) {}

const TextTexture* TextTextures::Find(std::string_view text, int pixelSize, bool bold) {
    if (IsBlank(text) || !fonts_ || fonts_->Empty()) return nullptr;
    auto key = std::make_tuple(std::string(text), pixelSize, bold);
    if (TextTexture* cached = cache_.Find(key)) return cached->texture ? cached : nullptr;
    // A failed render is kept too (without a texture), so it is not retried every frame.
    TextTexture& added = cache_.Put(key, Render(text, pixelSize, bold));
    return added.texture ? &added : nullptr;
}

TextTexture TextTextures::Render(std::string_view text, int pixelSize, bool bold) {
    std::vector<SegmentSurface> parts;
    for (const FontSegment& segment : fonts_->Segments(text)) {
        TTF_Font* font = fonts_->Font(segment.face, pixelSize, bold);
        if (font == nullptr) continue;
        SurfacePtr surface(
            TTF_RenderUTF8_Blended(font, segment.text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface) parts.push_back({std::move(surface), TTF_FontAscent(font)});
    }
    TextTexture result;
    if (parts.empty()) return result;
    SurfacePtr joined = Join(parts, result.baseline);
    if (!joined) return result;
    result.texture.reset(SDL_CreateTextureFromSurface(renderer_, joined.get()));
    if (!result.texture) return result;
    SDL_SetTextureBlendMode(result.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(result.texture.get(), SDL_ScaleModeLinear);
    result.width = joined->w;
    result.height = joined->h;
    return result;
}

}  // namespace host::sdl
