#pragma once

#include "art/FontLibrary.h"
#include "art/Painter.h"

namespace art {

// The game's logo: a large wooden piece with 象棋 ("Xiangqi") engraved in red.
class LogoArt {
  public:
    static constexpr float kSize = 256.0f;

    static void Draw(Painter& painter, FontLibrary& fonts);
};

}  // namespace art
