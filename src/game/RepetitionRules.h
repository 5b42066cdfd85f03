#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "board/Chess.h"
#include "board/ChessBoard.h"
#include "board/ChineseChessMode.h"
#include "board/CustomVector2.h"
#include "board/Team.h"

namespace game {

class RuleBoard;

// The repetition rules of a game as Xiangqi players know them, over the positions of the game
// since its start. The room resets it with a new game and feeds it every move it applies, so
// a game replayed move by move has exactly the same state.
//
// Definitions:
// - A position is the board as the player sees it (face-down pieces as face-down) and the side
//   to move. Positions are compared only since the last capture: a capture can never repeat.
// - A move repeats a position for the third time when the position it leads to stood twice
//   before since the last capture. The cycle of that repetition is every move played after
//   the first of those three occurrences, up to and including this move.
// - A move gives check when the side it leaves to move is in check.
// - A chase target of a side is an enemy piece that one of its pieces other than the king and
//   the pawns could legally capture at once, where the captured piece is not the king, not a
//   pawn that has not crossed the river, not a piece of the capturer's kind that attacks the
//   capturer back (an offered exchange), and not protected (after the capture the enemy could
//   not legally capture on that square). A move chases a piece when it makes it a chase target
//   of the mover's side that was not one before the move.
// - A side checks perpetually in a cycle when each of its moves in the cycle gives check; it
//   chases perpetually when one and the same enemy piece is chased by each of its moves there.
//
// On a third repetition: a side that checks perpetually while the other does not is the
// offender; when neither does, a side that chases perpetually while the other does not is the
// offender. The offender's repeating move is forbidden (the room refuses it; a side left with
// only forbidden moves has lost). When the other side makes the repetition, play goes on and
// the offender must change. With no offender (mutual perpetual check, mutual chase, or idle
// moves) the repetition is a draw. A game with 120 moves in a row without a capture is a draw.
class RepetitionRules {
  public:
    static constexpr int kNoCaptureLimit = 120;

    // Why a move may not be played.
    enum class Ban { None, PerpetualCheck, PerpetualChase };
    // The state of the game after the last move.
    enum class Outcome {
        Ongoing,
        // A repetition with no offender.
        RepetitionDraw,
        // 120 moves in a row without a capture.
        NoCaptureDraw,
        // The side that moved last made a forbidden repetition (only when it was played
        // anyway, as by a replayed record): it has lost.
        MoverLost,
    };

    // Starts a game from this position with `toMove` to move.
    void Reset(const board::ChessGrid& grid, board::Team toMove, board::ChineseChessMode mode);
    // Records a move just applied: the grid after it, the side now to move and whether the move
    // captured.
    void Push(const board::ChessGrid& grid, board::Team toMove, bool captured);

    Outcome Result() const { return outcome_; }
    // Moves played since the last capture (or since the start).
    int PliesWithoutCapture() const { return sinceCapture_; }
    // Positions recorded: the start and one per move.
    std::size_t Size() const { return history_.size(); }

    // Whether `mover` may play from -> to on `grid`, the current position of the game.
    Ban Judge(const board::ChessGrid& grid, board::Team mover, board::CustomVector2 from,
              board::CustomVector2 to) const;
    // The legal moves of `mover` on `grid` (the current position) that are forbidden, as move
    // strings, in the order of the side's pieces on the board (rows from Black's back rank).
    std::vector<std::string> ForbiddenMoves(const board::ChessGrid& grid, board::Team mover) const;
    // The number of legal moves of `mover` on `grid`.
    int LegalMoveCount(const board::ChessGrid& grid, board::Team mover) const;

  private:
    struct Entry {
        std::string key;
        // The side that played the move leading here; the start has none.
        bool hasMover = false;
        board::Team mover = board::Team::Red;
        // The position's pieces, each on its square: whether the move gave check and the
        // chase targets are found from them only when a repetition's cycle needs them, as few
        // games repeat.
        std::vector<board::Chess> pieces;
        // Once found: whether the move gave check, and the chase targets of each side in this
        // position (indexed by Team).
        mutable std::optional<bool> check;
        mutable std::array<std::optional<std::vector<int>>, 2> targets;
    };

    // What a position reached by a move means for the repetition rules.
    enum class Repeat { NotThird, Draw, OtherOffends, MoverChecks, MoverChases };

    // `latest` is the entry of a move reaching a position, following the first `known` entries
    // of the history.
    Repeat Classify(const Entry& latest, std::size_t known) const;
    // Whether `latest`'s mover chased one and the same piece with each of its moves in the cycle
    // after entry `first`, and the same for the other side: indexed by Team.
    std::array<bool, 2> ChasesPerpetually(const Entry& latest, std::size_t first,
                                          std::size_t known) const;
    // The entry of the position on `grid` with `toMove` to move, reached by a move of the
    // other side when `moved`.
    static Entry MakeEntry(const board::ChessGrid& grid, board::Team toMove, bool moved);
    // Whether the move leading to `entry` gave check.
    bool GaveCheck(const Entry& entry) const;
    const std::vector<int>& TargetsOf(const Entry& entry, board::Team team) const;
    // The pieces the move leading to `entry` (after `previous`) chased.
    std::vector<int> Chased(const Entry& entry, const Entry& previous) const;
    std::size_t Occurrences(const std::string& key, std::size_t known) const;
    Ban JudgeOnBoard(RuleBoard& board, board::Team mover, board::CustomVector2 from,
                     board::CustomVector2 to) const;

    board::ChineseChessMode mode_ = board::ChineseChessMode::Classic;
    std::vector<Entry> history_;
    // Index of the first position since the last capture.
    std::size_t stretchStart_ = 0;
    int sinceCapture_ = 0;
    Outcome outcome_ = Outcome::Ongoing;
};

}  // namespace game
