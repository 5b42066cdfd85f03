#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/Engine.h"

namespace engine {

// The one way a bot's move is chosen on an engine whose position is loaded: the search within
// the limits, leaving out the excluded root moves, then the mistakes of a weakened level (see
// BotWeakness). The game's bot levels, the engine program and the engine server all answer
// through it.
class MoveChooser {
  public:
    struct Limits {
        int depth = 0;
        // The engine's own deadline in milliseconds, 0 for none (a caller may still end the
        // search through the engine's stop signal).
        int64_t timeMs = 0;
        bool selective = false;  // see Engine::SetSelectiveSearch
        int weakness = 0;        // 0 for the search's own move
        uint32_t noiseSeed = 0;  // the seed of a weakened level's mistakes
    };

    // The chosen move, encoded; 0 for none.
    static int Choose(ChineseChessAIAPI::Engine& engine, const Limits& limits,
                      std::span<const std::string> excludedMoves);
};

}  // namespace engine
