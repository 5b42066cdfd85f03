#pragma once

#include <cstddef>

#include "host/sdl/FontFile.h"

typedef struct _TTF_Font TTF_Font;

namespace host::sdl {

// Opens font faces for SDL_ttf from a descriptor of our own, opened without blocking and
// checked to be a regular file of at most kMaxFontBytes, so a font path that turns out to be a
// FIFO or a device is refused at once instead of holding or flooding the renderer.
class FontOpener {
  public:
    // The largest CJK collections are some tens of MB.
    static constexpr std::size_t kMaxFontBytes = 64u * 1024u * 1024u;

    // The face at `pixelSize`, or null when the file is not a usable font.
    static TTF_Font* Open(const FontFile& file, int pixelSize);
};

}  // namespace host::sdl
