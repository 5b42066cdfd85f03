/*
 * Turns named pictures into renderer textures at the current scale. Find answers from the cache,
 * or else asks the picture source for the picture's info and then its pixels, uploads them and
 * stores the result. SetScale empties both the cache and the source's drawings, so the next Find
 * draws anew.
 */
#include "host/sdl/SpriteTextures.h"

#include <memory>

#include "host/core/PixelImage.h"

namespace host::sdl {
namespace {

// RGBA32 names the byte order R, G, B, A whatever the machine's endianness, so the image bytes are
// passed as they are.
TexturePtr Upload(SDL_Renderer* renderer, const PixelImage& image) {
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image.Width(), image.Height()));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, image.Bytes(), image.Pitch());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, PictureSource& pictures,
                               std::ostream& diagnostics, std::size_t capacity)
    : renderer_(renderer), pictures_(pictures), diagnostics_(diagnostics), cache_(capacity) {}

void SpriteTextures::SetScale(float scale) {
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (scale == scale_ || !(scale > 0.0f)) return;
    scale_ = scale;
    // Destroys the textures, so pointers from earlier Find calls must not be used after a scale
    // change.
    cache_.Clear();
    pictures_.Clear();
}

const SpriteTexture* SpriteTextures::Find(std::string_view name) {
    const std::string key(name);
    if (SpriteTexture* cached = cache_.Find(key)) return cached;
    const PictureInfo* info = pictures_.Info(name);
    if (info == nullptr) {
        ReportUnknown(name);
        return nullptr;
    }
    SpriteTexture sprite = Upload(name, *info);
    // Failures are not cached: each further Find of the name tries again, though the message
    // appears once.
    if (!sprite.texture) {
        ReportUnknown(name);
        return nullptr;
    }
    return &cache_.Put(key, std::move(sprite));
}

SpriteTexture SpriteTextures::Upload(std::string_view name, const PictureInfo& info) {
    SpriteTexture sprite;
    const std::shared_ptr<const PixelImage> image = pictures_.Get(name, scale_);
    if (!image || image->Empty()) return sprite;
    // The qualifier is needed because the member Upload hides the free function of that name.
    sprite.texture = sdl::Upload(renderer_, *image);
    sprite.width = image->Width();
    sprite.height = image->Height();
    sprite.info = info;
    return sprite;
}

void SpriteTextures::ReportUnknown(std::string_view name) {
    if (!reported_.emplace(name).second) return;
    diagnostics_ << "Picture \"" << name
                 << "\" is not among the drawn art (or failed to upload); a plain rectangle "
                    "of its colour shows instead\n";
}

}  // namespace host::sdl
