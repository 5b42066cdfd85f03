#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "host/sdl/FontSet.h"
#include "host/sdl/LruCache.h"
#include "host/sdl/SdlHandles.h"

namespace host::sdl {

// One run of text rendered white (drawing tints it with the run's colour).
struct TextTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    // Pixels from the texture's top to the baseline.
    int baseline = 0;
};

// Text runs rendered with SDL_ttf and uploaded as textures, cached by (text, pixel size, bold)
// in a bounded cache (least recently used first out). Runs are white, so a colour change or a
// fade reuses the texture with a colour modulation instead of rendering again.
class TextTextures {
  public:
    static constexpr std::size_t kDefaultCapacity = 512;

    TextTextures(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts,
                 std::size_t capacity = kDefaultCapacity);

    // The run's texture, or null for blank text, an empty font set or a failed render.
    const TextTexture* Find(std::string_view text, int pixelSize, bool bold);

    std::size_t CachedCount() const { return cache_.Size(); }
    void Clear() { cache_.Clear(); }

  private:
    TextTexture Render(std::string_view text, int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontSet> fonts_;
    LruCache<std::tuple<std::string, int, bool>, TextTexture> cache_;
};

}  // namespace host::sdl
