#include "host/sdl/TextTextures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace host::sdl {
namespace {

// A rendered piece of the run, where it starts and where its baseline lies.
struct PieceSurface {
    SurfacePtr surface;
    int x = 0;
    int ascent = 0;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The piece white on transparent in 32-bit ARGB, as joining reads it; null when it fails.
SurfacePtr RenderPiece(TTF_Font* font, const std::string& text) {
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Uint32& PixelAt(SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch)[x];
}

// Adds a glyph mask onto `target` with its top-left at (x, y). Coverage adds up as alpha does,
// so glyphs that reach into each other's box keep both their edges (copying would cut one and
// blending onto transparent black would darken them).
void AddMask(SDL_Surface& mask, SDL_Surface& target, int x, int y) {
    if (SDL_LockSurface(&mask) != 0) return;
    if (SDL_LockSurface(&target) == 0) {
        for (int row = std::max(0, -y); row < mask.h && y + row < target.h; ++row) {
            for (int col = std::max(0, -x); col < mask.w && x + col < target.w; ++col) {
                const Uint32 source = PixelAt(mask, col, row);
                const Uint32 sourceAlpha = source >> 24;
                if (sourceAlpha == 0) continue;
                Uint32& pixel = PixelAt(target, x + col, y + row);
                const Uint32 alpha = sourceAlpha + (pixel >> 24) * (255 - sourceAlpha) / 255;
                pixel = (alpha << 24) | (source & 0x00FFFFFFu);
            }
        }
        SDL_UnlockSurface(&target);
    }
    SDL_UnlockSurface(&mask);
}

// The pieces on one transparent surface `width` pixels wide, their baselines on one line.
SurfacePtr Join(const std::vector<PieceSurface>& parts, int width, int& baseline) {
    int above = 0;
    int below = 0;
    for (const PieceSurface& part : parts) {
        above = std::max(above, part.ascent);
        below = std::max(below, part.surface->h - part.ascent);
    }
    SurfacePtr joined(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), above + below, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (!joined) return nullptr;
    for (const PieceSurface& part : parts)
        AddMask(*part.surface, *joined, part.x, above - part.ascent);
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
    // The pieces go where the measurer's advances put them (FontSet::Shape).
    std::vector<PieceSurface> parts;
    int width = 0;
    for (const FontSegment& segment : fonts_->Segments(text)) {
        const SegmentShape shape = fonts_->Shape(segment, pixelSize, bold);
        TTF_Font* font = fonts_->Font(segment.face, pixelSize, bold);
        if (font == nullptr) continue;
        for (const ShapedPiece& piece : shape.pieces) {
            if (IsBlank(piece.text)) continue;
            if (SurfacePtr surface = RenderPiece(font, piece.text))
                parts.push_back({std::move(surface), width + piece.x, TTF_FontAscent(font)});
        }
        width += shape.width;
    }
    TextTexture result;
    if (parts.empty()) return result;
    SurfacePtr joined = Join(parts, width, result.baseline);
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
