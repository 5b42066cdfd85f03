#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "board/Team.h"
#include "game/RuleBoard.h"

namespace room {

// A Classic position held as the board view's pieces, so a record's moves can be checked one by
// one with the same move rules the room plays by (own king left safe) before any of them reaches
// a game. The moves are tried on the repetition rules' scratch board.
class RecordBoard {
  public:
    // The board of a position text ("<board> w|b"); nullopt for a text the letter board cannot
    // read or one holding face-down pieces.
    static std::optional<RecordBoard> FromFen(std::string_view fen);

    RecordBoard(RecordBoard&&) = default;
    RecordBoard& operator=(RecordBoard&&) = default;

    board::Team ToMove() const { return toMove_; }
    // Plays a coordinate move ("h2e2"); false with the reason in `why`, the board as it was, when
    // it is not a legal move of the side to move.
    bool Play(std::string_view move, std::string* why = nullptr);
    // Whether the side to move has any legal move.
    bool HasLegalMove();

  private:
    RecordBoard(std::unique_ptr<game::RuleBoard> board, board::Team toMove)
        : board_(std::move(board)), toMove_(toMove) {}

    // Held by pointer: the scratch board's grid points into its own pieces, so it never moves.
    std::unique_ptr<game::RuleBoard> board_;
    board::Team toMove_ = board::Team::Red;
};

}  // namespace room
