#include "ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

using host::PixelImage;

bool SavePng(const PixelImage& image, const std::filesystem::path& path) {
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
            if (bx < 0 || by < 0 || bx >= base.Width() || by >= base.Height()) continue;
            const PixelImage::Pixel s = top.At(x, y);
            PixelImage::Pixel& d = base.At(bx, by);
            const int a = s.a;
            auto mix = [a](int src, int dst) {
                return static_cast<uint8_t>((src * a + dst * (255 - a)) / 255);
            };
            d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b),
                 static_cast<uint8_t>(a + d.a * (255 - a) / 255)};
        }
    }
}
