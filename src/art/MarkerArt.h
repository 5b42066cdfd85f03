#pragma once

#include "art/Painter.h"

namespace art {

// The board markers, each centred on an intersection: corner brackets for the last move, a soft
// dot for a possible destination and a glowing ring for the selected piece.
class MarkerArt {
  public:
    static constexpr float kCellSize = 76.0f;
    static constexpr float kSelectionSize = 96.0f;

    static void DrawLastMove(Painter& painter);
    static void DrawDestination(Painter& painter);
    static void DrawSelection(Painter& painter);
    // A red glowing ring around a king in check, as large as the selection.
    static void DrawCheck(Painter& painter);
};

}  // namespace art
