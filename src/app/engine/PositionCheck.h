#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace engine_cli {

// The rules a position from a GUI must meet beyond what the engine's FEN reader checks: a side
// field the reader would otherwise take as Red whatever it says, and the rules of a real game
// position (GamePositionCheck).
class PositionCheck {
  public:
    // Throws FenError unless the side field of `fen` is w, r or b and the position could arise
    // in a game of its mode. `engine` holds the position just loaded from `fen`.
    static void require(const ChineseChessAIAPI::Engine& engine, std::string_view fen);

  private:
    static void requireSideField(std::string_view fen);
};

}  // namespace engine_cli
