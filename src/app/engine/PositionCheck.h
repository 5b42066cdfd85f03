#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace engine_cli {

// The rules a loaded position must meet beyond what the engine's FEN reader checks.
class PositionCheck {
  public:
    static constexpr int MAX_PIECES_PER_SIDE = 16;

    // Throws FenError unless the side field of `fen` is w, r or b, each side has one king
    // inside its palace and at most 16 pieces, and the side to move cannot capture the other
    // king. `engine` holds the position just loaded from `fen`.
    static void require(const ChineseChessAIAPI::Engine& engine, std::string_view fen);

  private:
    static void requireSideField(std::string_view fen);
    static void requireKingsAndMaterial(const ChineseChessAIAPI::Engine& engine);
};

}  // namespace engine_cli
