#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace engine {

// The mistakes of a weakened bot level. After the level's own search has found its move, every
// legal root move is scored again by a shallow look (the move, then the opponent's captures as
// quiescence sees them), the searched move a third of a pawn (10) above the best of them. Each
// move then loses a random penalty, uniform in [0, weakness) in evaluation units (a pawn is 30,
// a horse 270), and the move scoring best after its penalty is played, so a weakness of 10 or
// less never gives up the searched move. On a share of the moves that grows with the weakness
// (weakness / 2000, at most a half) the level also overlooks the opponent's replies altogether
// and scores each move by the position it leaves, the way a beginner grabs a guarded piece or
// leaves one hanging. A move that mates at once is always played. The draws come from a
// generator seeded by the game's seed and the position, so a game replays exactly for a fixed
// seed. Everything runs on fixed arrays on the engine's own tables.
class BotWeakness {
  public:
    // Weakness values at or above this overlook on every other move.
    static constexpr int FULL_OVERLOOK = 1000;

    // The move the weakened level plays instead of `searched` (the search's answer, legal in
    // the engine's current position, which is the root of that search). Returns `searched`
    // when the weakness is 0, when there is no move, or when the search was stopped by its
    // signal. Uses the engine's ban as the search set it.
    static int Choose(ChineseChessAIAPI::Engine& engine, int searched, int weakness, uint32_t seed);
};

}  // namespace engine
