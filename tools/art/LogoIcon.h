#pragma once

#include "art/ArtLibrary.h"
#include "host/core/PixelImage.h"

// The game's logo as a square icon of `size` pixels, the logo filling `share` of its side and
// centred: on the splash screen's background (the browser's icons, which a phone shows on a
// tile of their own), or on a transparent one (the desktop's, which show the round piece
// alone). An empty picture when the logo cannot be drawn.
class LogoIcon {
  public:
    enum class Background { Splash, Transparent };

    static host::PixelImage Draw(art::ArtLibrary& art, int size, float share,
                                 Background background);
};
