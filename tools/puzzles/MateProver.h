#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace puzzles {

// Which Red moves the proof search tries. Trying only checks stays sound (a proof found with
// fewer Red options is still a proof) and keeps deep searches small; Black is always tried
// with every legal reply.
enum class RedMoves { ChecksOnly, All };

// Proves forced checkmates for Red by an exhaustive AND/OR search over Black's replies.
// Works on the engine's current position, which must have Red to move; it is restored on return.
class MateProver {
  public:
    MateProver(ChineseChessAIAPI::Engine& engine, RedMoves redMoves)
        : engine(engine), redMoves(redMoves) {}

    // True when Red checkmates within `redMoveCount` Red moves against every defence.
    bool forcedMate(int redMoveCount);
    // The smallest number of Red moves, up to `maxRedMoves`, that forces mate; 0 when none.
    int shortestMate(int maxRedMoves);
    // Red moves of the current position that force mate within `redMoveCount` moves.
    std::vector<int> winningMoves(int redMoveCount);
    // A main line of a mate in at most `redMoveCount`: Red mates fastest, Black resists
    // longest. Empty when there is no such mate.
    std::vector<std::string> mainLine(int redMoveCount);
    // Positions the prover has entered since it was made.
    long long nodes() const { return nodeCount; }

  private:
    bool redWins(int redMoveCount);
    bool blackLoses(int redMoveCount);
    std::vector<int> redCandidates();
    std::vector<int> blackReplies();
    int longestDefence(int redMoveCount, int& bestReply);

    ChineseChessAIAPI::Engine& engine;
    RedMoves redMoves;
    long long nodeCount = 0;
};

// True when the side to move is in check.
bool sideToMoveInCheck(const ChineseChessAIAPI::Engine& engine);
// True when the side to move is in check and has no legal move.
bool sideToMoveCheckmated(ChineseChessAIAPI::Engine& engine);

}  // namespace puzzles
