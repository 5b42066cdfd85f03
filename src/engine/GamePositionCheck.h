#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {

// Whether the engine's position could arise in a game of its mode, beyond what the FEN reader
// checks. In both games each side has one king, inside its palace, and at most 16 pieces, and
// the side to move cannot capture the other king. A Classic position also has every piece face
// up, no more pieces of a kind than a side starts with, and its advisors, elephants and pawns
// on squares they can reach. In the Hide game a face-down piece moves as the piece of its start
// square and a revealed piece may be any of them, so the Classic rules do not hold there.
class GamePositionCheck {
  public:
    static constexpr int MAX_PIECES_PER_SIDE = 16;
    static constexpr int MAX_PAWNS_PER_SIDE = 5;
    static constexpr int MAX_OTHERS_PER_SIDE = 2;  // of each other kind but the king

    // Why the position could not arise, naming the side, piece and square at fault; empty
    // when it could.
    static std::string Problem(const ChineseChessAIAPI::Engine& engine);
    // Throws FenError naming the problem unless there is none.
    static void Require(const ChineseChessAIAPI::Engine& engine);

  private:
    static std::string KingsAndMaterialProblem(const ChineseChessAIAPI::Engine& engine);
    static std::string ClassicSquaresProblem(const ChineseChessAIAPI::Engine& engine);
    static std::string ClassicCountsProblem(const ChineseChessAIAPI::Engine& engine);
    static bool OtherKingCapturable(const ChineseChessAIAPI::Engine& engine);
};

}  // namespace engine
