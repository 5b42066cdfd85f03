#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/Chess.h"
#include "board/ChineseChessMode.h"
#include "board/CustomVector2.h"
#include "board/Team.h"

namespace game {

// One piece as a game started with it: slot identity, dealt identity, face-up state, square.
struct GamePiece {
    int id = 0;
    int idChess = 0;
    bool isShow = true;
    board::CustomVector2 square{};

    bool operator==(const GamePiece& other) const = default;
};

// Everything a room's NewGame was given, kept by value: the pieces with their dealt identities
// (so a Hide game can be started again with the same deal), the captured ones, who moved
// first, the marked squares, the orientation and the bot. Replaying a game's record from it
// rebuilds the game exactly.
struct GameStart {
    board::ChineseChessMode mode = board::ChineseChessMode::Classic;
    std::vector<GamePiece> pieces;
    std::vector<GamePiece> dead;
    board::Team teamFirst = board::Team::Red;
    std::vector<board::CustomVector2> lastPosLst;
    bool isReverse = false;
    std::optional<board::Team> botTeam;
    int botLv = 0;

    bool operator==(const GameStart& other) const = default;

    static std::vector<GamePiece> Copy(const std::vector<std::unique_ptr<board::Chess>>& chessLst);
    // Fresh piece records for a new game.
    static std::vector<std::unique_ptr<board::Chess>> Make(const std::vector<GamePiece>& pieces);
};

}  // namespace game
