#pragma once

#include <SDL.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "host/core/PictureInfo.h"
#include "host/core/PictureSource.h"
#include "host/sdl/LruCache.h"
#include "host/sdl/SdlHandles.h"

namespace host::sdl {

// A picture of the picture source uploaded to the renderer at the current pixel scale.
struct SpriteTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    // The picture's logical size and nine-slice borders.
    PictureInfo info;
};

// The pictures of a picture source (the game's drawn art, say) as textures, drawn at the pixel
// scale of the screen and kept in a bounded cache (least recently used first out). A new scale
// empties the cache and the source's drawings, so pictures are drawn again sharp at the new
// size. A name the source does not know is reported once on `diagnostics`.
class SpriteTextures {
  public:
    static constexpr std::size_t kDefaultCapacity = 96;

    SpriteTextures(SDL_Renderer* renderer, PictureSource& pictures, std::ostream& diagnostics,
                   std::size_t capacity = kDefaultCapacity);

    // Window pixels per logical unit; a change drops every texture.
    void SetScale(float scale);
    float Scale() const { return scale_; }

    // The texture of picture `name`, or null for an unknown name (or a failed upload).
    const SpriteTexture* Find(std::string_view name);

    std::size_t CachedCount() const { return cache_.Size(); }
    void Clear() { cache_.Clear(); }

  private:
    SpriteTexture Upload(std::string_view name, const PictureInfo& info);
    void ReportUnknown(std::string_view name);

    SDL_Renderer* renderer_;
    PictureSource& pictures_;
    std::ostream& diagnostics_;
    std::set<std::string, std::less<>> reported_;
    float scale_ = 1.0f;
    LruCache<std::string, SpriteTexture> cache_;
};

}  // namespace host::sdl
