#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Chess.h"
#include "board/ChessBoard.h"
#include "board/CustomVector2.h"
#include "board/Team.h"

// A Classic position held as the board view's pieces, so a record's moves can be checked one by
// one with the same move rules the room plays by (own king left safe) before any of them reaches
// a game.
class RecordBoard {
  public:
    // The board of a position text ("<board> w|b"); nullopt for a text the letter board cannot
    // read or one holding face-down pieces.
    static std::optional<RecordBoard> FromFen(std::string_view fen);

    RecordBoard(RecordBoard&&) = default;
    RecordBoard& operator=(RecordBoard&&) = default;

    Team ToMove() const { return toMove_; }
    // Plays a coordinate move ("h2e2"); false with the reason in `why`, the board as it was, when
    // it is not a legal move of the side to move.
    bool Play(std::string_view move, std::string* why = nullptr);
    // Whether the side to move has any legal move.
    bool HasLegalMove();

  private:
    RecordBoard() = default;
    std::vector<CustomVector2> LegalDestinations(Chess& chess);
    std::vector<Chess*>& ListOf(Team team) { return team == Team::Red ? red_ : black_; }

    std::vector<std::unique_ptr<Chess>> pieces_;
    ChessGrid grid_{};
    std::vector<Chess*> red_;
    std::vector<Chess*> black_;
    Chess* redKing_ = nullptr;
    Chess* blackKing_ = nullptr;
    Team toMove_ = Team::Red;
};
