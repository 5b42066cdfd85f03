#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "board/CustomVector2.h"

#include "engine/ChineseChessAIAPI.h"

namespace room {

class ChineseChessRoomPopup;

}  // namespace room

namespace app::game {

// A stand-in player for soak runs and tests: the best move of a one-ply search of the board's
// position (the repetition the room bans left out), searched on an engine of its own.
class ScriptedPlayer {
  public:
    using Move = std::pair<board::CustomVector2, board::CustomVector2>;

    ScriptedPlayer();
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // The move of the side to move, from square and to square; nothing when it has none.
    std::optional<Move> ChooseMove(const room::ChineseChessRoomPopup& room);

  private:
    std::unique_ptr<ChineseChessAIAPI::Engine> engine_;
};

}  // namespace app::game
