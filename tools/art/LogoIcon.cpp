/*
 * Renders the logo at the scale that fits the requested icon, then blends it centred over a filled
 * or untouched square.
 */
#include "LogoIcon.h"

#include <cstdint>

#include "ImageFiles.h"
#include "art/ArtNames.h"
#include "art/LogoArt.h"
#include "screens/SplashLayout.h"

namespace {

void Fill(host::PixelImage& image, host::Color colour) {
    // Adding 0.5 rounds to nearest, so 0.5 becomes 128; the colour's own alpha is ignored.
    const host::PixelImage::Pixel pixel{static_cast<uint8_t>(colour.r * 255.0f + 0.5f),
                                        static_cast<uint8_t>(colour.g * 255.0f + 0.5f),
                                        static_cast<uint8_t>(colour.b * 255.0f + 0.5f), 255};
    for (auto& px : image.Pixels())
        px = pixel;
}

}  // namespace

host::PixelImage LogoIcon::Draw(art::ArtLibrary& art, int size, float share,
                                Background background) {
    // Size 512 with share 0.72 asks for a logo about 368 pixels wide.
    const float scale = size * share / art::LogoArt::kSize;
    const auto logo = art.Get(art::ArtNames::kLogo, scale);
    if (!logo || logo->Empty()) return {};
    host::PixelImage icon(size, size);
    if (background == Background::Splash) Fill(icon, screens::SplashLayout::kBackground);
    Compose(icon, *logo, (size - logo->Width()) / 2, (size - logo->Height()) / 2);
    return icon;
}
