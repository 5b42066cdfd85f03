/*
 * Wraps a picture's pixels in an SDL surface to write a PNG, and blends one picture onto another
 * in place with integer arithmetic.
 */
#include "ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

using host::PixelImage;

bool SavePng(const PixelImage& image, const std::filesystem::path& path) {
    // The surface borrows the image's pixels, so the image must outlive it and SDL_FreeSurface
    // leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.Bytes()), image.Width(), image.Height(), 32, image.Pitch(),
        SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

void Compose(PixelImage& base, const PixelImage& top, int left, int topRow) {
    for (int y = 0; y < top.Height(); ++y) {
        for (int x = 0; x < top.Width(); ++x) {
            const int bx = left + x;
            const int by = topRow + y;
            // Parts of the top picture that overhang the base are clipped, so negative offsets are
            // fine.
            if (bx < 0 || by < 0 || bx >= base.Width() || by >= base.Height()) continue;
            const PixelImage::Pixel s = top.At(x, y);
            PixelImage::Pixel& d = base.At(bx, by);
            // Straight-alpha source-over: on an opaque base the plain mix, on a transparent
            // one the source itself, so the edges of a picture keep their colour.
            const int a = s.a;
            // Weights are scaled by 255: alpha 128 over opaque gives 32640 + 32385 = 65025, hence
            // alpha 255.
            const int below = d.a * (255 - a);
            const int weight = a * 255 + below;
            // Both pixels are fully transparent; mix would divide by zero.
            if (weight == 0) continue;
            auto mix = [a, below, weight](int src, int dst) {
                return static_cast<uint8_t>((src * a * 255 + dst * below) / weight);
            };
            d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<uint8_t>(weight / 255)};
        }
    }
}
