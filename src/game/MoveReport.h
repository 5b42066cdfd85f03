#pragma once

#include <optional>

#include "board/CustomVector2.h"
#include "board/Team.h"
#include "game/FightRecord.h"

namespace game {

// Who makes a move. The player's moves are refused when the repetition rules forbid them, and
// a piece the player captures shows its dealt identity; the bot chooses among the allowed
// moves itself, and a face-down piece it captures stays face-down.
enum class MoveBy { Player, Bot };

// Why a move was not played.
enum class MoveRefusal { None, Illegal, PerpetualCheck, PerpetualChase };

// How the game stands for the side to move.
enum class GameOutcome {
    Ongoing,
    // The side to move has no legal move, in check or not: it has lost.
    Mated,
    // A forbidden repetition was played, or the side to move has only forbidden moves left.
    RepetitionLost,
    RepetitionDraw,
    NoCaptureDraw,
};

// The side to move's check and the state of the game; `loser` is set when a side has lost.
struct GameVerdict {
    bool check = false;
    GameOutcome outcome = GameOutcome::Ongoing;
    std::optional<board::Team> loser;

    bool Over() const { return outcome != GameOutcome::Ongoing; }
};

// What Apply did with a move: refused it, or played it (with what it captured) and how the
// game stands after it.
struct MoveReport {
    MoveRefusal refusal = MoveRefusal::None;
    board::CustomVector2 source{};
    board::CustomVector2 target{};
    FightResult played;
    GameVerdict verdict;

    bool Played() const { return refusal == MoveRefusal::None && played.Played(); }
};

}  // namespace game
