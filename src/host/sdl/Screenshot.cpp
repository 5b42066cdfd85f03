/*
 * Copies the pixels of the current render target out of SDL into an image and encodes such an
 * image as a PNG file. An empty image is the failure signal between the two steps: reading returns
 * one when SDL reports no size or refuses the read, and Save then stops before any directory is
 * created.
 */
#include "host/sdl/Screenshot.h"

#include <SDL_image.h>

#include <system_error>

#include "host/sdl/SdlHandles.h"

namespace host::sdl {

PixelImage Screenshot::Read(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return {};
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    // With a texture bound as the target, its size replaces the output size, because the pixels
    // are then read from that texture.
    if (target != nullptr) SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    PixelImage image(width, height);
    if (image.Empty()) return {};
    // The clip rectangle does not limit reading, but a viewport would: read the whole output.
    SDL_Rect whole{0, 0, width, height};
    auto* pixels = reinterpret_cast<uint8_t*>(image.Pixels().data());
    if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGBA32, pixels, image.Pitch()) !=
        0) {
        return {};
    }
    return image;
}

std::optional<std::string> Screenshot::SavePng(const PixelImage& image,
                                               const std::filesystem::path& path) {
    if (image.Empty()) return "nothing to save for " + path.string();
    std::error_code error;
    // A bare file name such as shot.png has no parent path, so no directory is made and the error
    // code keeps its initial success value.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return "cannot create " + path.parent_path().string() + ": " + error.message();
    // The surface borrows the image's pixels without copying them, so the image has to outlive it.
    // The const_cast is there for SDL's non-const parameter.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Bytes()),
                                                          image.Width(), image.Height(), 32,
                                                          image.Pitch(), SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::string("cannot wrap the pixels: ") + SDL_GetError();
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        return "cannot write " + path.string() + ": " + IMG_GetError();
    }
    return std::nullopt;
}

std::optional<std::string> Screenshot::Save(SDL_Renderer* renderer,
                                            const std::filesystem::path& path) {
    const PixelImage image = Read(renderer);
    if (image.Empty()) return std::string("cannot read the frame: ") + SDL_GetError();
    return SavePng(image, path);
}

}  // namespace host::sdl
