#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace engine_cli {

// Move strings from outside: four characters, file a-i and rank 0-9 of the source square,
// then of the target square (h2e2).
class MoveText {
  public:
    static bool isWellFormed(std::string_view text);
    // The legal move the text names in the engine's position. Throws UsageError naming the
    // move when it is malformed, names no move of the side to move, comes after the game has
    // reached the engine's ply limit, or leaves its own king in check. The position is
    // unchanged afterwards.
    static int legalMove(ChineseChessAIAPI::Engine& engine, std::string_view text);
};

}  // namespace engine_cli
