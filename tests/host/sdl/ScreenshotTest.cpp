/*
 * Checks both halves of taking a screenshot: writing a pixel image to a PNG file and reading a
 * renderer's output back into a pixel image. Saved files are loaded again through SDL_image and
 * compared channel by channel, and failed saves must come back as a message. Reading is tried on a
 * small software renderer whose colours are known.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/core/PixelImage.h"
#include "host/sdl/Screenshot.h"
#include "host/sdl/SdlHandles.h"
#include "tests/support/TempDirectory.h"

namespace {

using host::PixelImage;
using host::sdl::Screenshot;

// Gives the four channels different formulas, so swapped channels, swapped axes or a lost alpha
// show up. At 7 x 5 the largest red is 6 * 20 = 120 and the largest green 4 * 30 = 120, so nothing
// wraps; red would wrap from x = 13 on.
PixelImage Gradient(int width, int height) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y) = {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 30),
                              static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - x)};
        }
    }
    return image;
}

TEST(ScreenshotTest, PngKeepsEveryPixelAndMakesItsFolder) {
    TempDirectory folder;
    const PixelImage image = Gradient(7, 5);
    const auto path = folder.Path() / "deeper" / "shot.png";
    // An empty optional means success; a failure carries its message in it.
    ASSERT_EQ(Screenshot::SavePng(image, path), std::nullopt);
    host::sdl::SurfacePtr loaded(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // RGBA32 names the byte order in memory whatever the machine's endianness, so bytes 0 to 3 of
    // a pixel are red, green, blue and alpha.
    host::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, 7);
    ASSERT_EQ(rgba->h, 5);
    for (int y = 0; y < 5; ++y) {
        // Rows are stepped by the pitch, in bytes, because a surface may pad its rows beyond width
        // * 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < 7; ++x) {
            const auto& p = image.At(x, y);
            EXPECT_EQ(row[x * 4 + 0], p.r);
            EXPECT_EQ(row[x * 4 + 1], p.g);
            EXPECT_EQ(row[x * 4 + 2], p.b);
            EXPECT_EQ(row[x * 4 + 3], p.a);
        }
    }
}

TEST(ScreenshotTest, FailuresAreMessagesNotCrashes) {
    TempDirectory folder;
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // save runs into it.
    std::ofstream(folder / "file") << "x";
    // A folder that cannot be made (a file stands in its way), and nothing to save.
    const auto blocked = Screenshot::SavePng(Gradient(2, 2), folder.Path() / "file" / "a.png");
    ASSERT_TRUE(blocked.has_value());
    EXPECT_NE(blocked->find("file"), std::string::npos);
    EXPECT_TRUE(Screenshot::SavePng(PixelImage(), folder.Path() / "b.png").has_value());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "b.png"));
}

TEST(ScreenshotTest, ReadsWhatARendererDrew) {
    // The renderer draws into this surface and must be destroyed before it. The ARGB layout also
    // means that the channels have to be put in order when read.
    host::sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 200, 100, 50, 255);
    // Covers columns 6 to 7 and rows 4 to 5, so (7, 5) is inside and (5, 5) just outside. An image
    // read upside down or mirrored would fail.
    const SDL_Rect corner{6, 4, 2, 2};
    SDL_RenderFillRect(renderer, &corner);
    const PixelImage image = Screenshot::Read(renderer);
    SDL_DestroyRenderer(renderer);
    ASSERT_EQ(image.Width(), 8);
    ASSERT_EQ(image.Height(), 6);
    EXPECT_EQ(image.At(0, 0), (PixelImage::Pixel{10, 20, 30, 255}));
    EXPECT_EQ(image.At(7, 5), (PixelImage::Pixel{200, 100, 50, 255}));
    EXPECT_EQ(image.At(5, 5), (PixelImage::Pixel{10, 20, 30, 255}));
}

}  // namespace
