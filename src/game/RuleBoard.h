#pragma once

#include <string>
#include <vector>

#include "board/Chess.h"
#include "board/ChessBoard.h"
#include "board/ChessPosition.h"
#include "board/ChineseChessMode.h"
#include "board/CustomVector2.h"
#include "board/Team.h"

namespace game {

// A scratch copy of a game's grid, on which moves can be tried and taken back without touching
// the game's pieces: the board rules of the pieces, the side lists and kings, the check test,
// the legal moves, and what each side could capture.
class RuleBoard {
  public:
    RuleBoard(const board::ChessGrid& grid, board::ChineseChessMode mode);
    // The board of pieces as PiecesOf() gave them, each on its currentPosition.
    RuleBoard(const std::vector<board::Chess>& pieces, board::ChineseChessMode mode);
    RuleBoard(const RuleBoard&) = delete;
    RuleBoard& operator=(const RuleBoard&) = delete;

    // What a tried move changed, to take it back.
    struct Undo {
        board::Chess* mover = nullptr;
        board::CustomVector2 from{};
        bool wasShown = false;
        board::Chess* taken = nullptr;
    };

    const board::ChessGrid& Grid() const { return position_.grid; }
    const board::Chess* At(board::CustomVector2 square) const {
        return position_.grid[square.Y][square.X];
    }
    // Copies of the pieces on `grid`, in grid order, each at its square: enough to build the
    // same board again later.
    static std::vector<board::Chess> PiecesOf(const board::ChessGrid& grid);
    // The position text of the grid with `toMove` to move.
    std::string Key(board::Team toMove) const;

    // Plays from -> to (a piece must stand on `from`); in Hide the mover turns face-up, as the
    // room does.
    Undo Apply(board::CustomVector2 from, board::CustomVector2 to);
    void TakeBack(const Undo& undo);

    bool InCheck(board::Team team) const;
    // The legal destinations of the piece on `from`.
    std::vector<board::CustomVector2> Destinations(board::CustomVector2 from);
    // Every legal move of `team` as (source, target), pieces in grid order.
    std::vector<std::pair<board::CustomVector2, board::CustomVector2>> LegalMoves(board::Team team);
    // Whether `team` has a legal capture on `square`.
    bool CanCaptureOn(board::Team team, board::CustomVector2 square);
    // The chase targets of `team` (see RepetitionRules): ids, ascending.
    std::vector<int> ChaseTargets(board::Team team);

  private:
    void Place(const board::Chess& source, int x, int y);

    std::vector<board::Chess> pieces_;
    board::ChessPosition position_;
};

}  // namespace game
