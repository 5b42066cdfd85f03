#pragma once

#include <optional>

#include "board/CustomVector2.h"

namespace board {
class Chess;
}  // namespace board

namespace game {

// The move record of one move as the room's Fight takes it: the mover's Id, its target and,
// when `show` is set, its face-up state and dealt identity after the move (the identity
// defaults to its Id).
struct FightRecord {
    int id = 0;
    board::CustomVector2 target{-1, -1};
    std::optional<bool> show;
    std::optional<int> idChess;
};

// The capture record of a move: the captured piece's Id, whether its captured row shows it
// face-up (always in the Classic game) and the identity shown when it is.
struct CaptureRecord {
    int id = 0;
    bool shown = true;
    std::optional<int> idChess;
};

// What a move record did to the game: nothing (the side to move has no such piece, or the piece
// cannot go to the target), or it moved the piece, capturing or not.
struct FightResult {
    enum class Error { None, NoSuchPiece, BadTarget };

    Error error = Error::None;
    const board::Chess* mover = nullptr;
    bool captured = false;

    bool Played() const { return error == Error::None; }
};

}  // namespace game
