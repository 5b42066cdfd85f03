#pragma once

#include <string_view>

#include "host/core/PixelImage.h"
#include "host/core/Result.h"

namespace host::sdl {

// Turns PNG bytes from outside (a downloaded or cached icon) into pixels, defensively: the
// signature and the header's size are checked before anything is decoded, so a small file
// that claims a huge picture is refused unread, and whatever SDL_image cannot decode is an
// error, never a crash.
class PngDecoder {
  public:
    // Pictures wider or taller than this are refused.
    static constexpr int kDefaultMaxSide = 1024;

    static Result<PixelImage> Decode(std::string_view bytes, int maxSide = kDefaultMaxSide);
};

}  // namespace host::sdl
