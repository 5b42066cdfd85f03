#pragma once

#include "art/FontLibrary.h"
#include "art/Painter.h"

namespace art {

// The piece pictures: a wooden disc with the piece's character engraved in its team's ink.
class PieceArt {
  public:
    static constexpr float kSize = 76.0f;

    // The wooden disc all pieces start from (ArtCatalog draws it once per scale).
    static void DrawBlank(Painter& painter);
    // Over the blank disc: the ring and character of PieceSprites index `index`.
    static void Draw(Painter& painter, FontLibrary& fonts, int index);
    // Over the blank disc: the face-down piece of the Hide game, a plain ring, no character.
    static void DrawFaceDown(Painter& painter);
};

}  // namespace art
