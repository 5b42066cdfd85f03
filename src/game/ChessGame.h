#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Chess.h"
#include "board/ChessBoard.h"
#include "board/ChessPosition.h"
#include "board/ChineseChessMode.h"
#include "board/CustomVector2.h"
#include "board/Team.h"
#include "game/FightRecord.h"
#include "game/GameRecord.h"
#include "game/GameStart.h"
#include "game/MoveReport.h"
#include "game/RepetitionRules.h"

namespace game {

// One game with no views: the piece records (it owns them), the position they stand in, the
// side to move, each side's captured pieces in order of capture, the last moves, the record,
// the repetition rules, what the game started from and the bot's side and level. The room
// shows it and changes it only through its operations.
class ChessGame {
  public:
    // How many of the last moves of both sides the game keeps.
    static constexpr std::size_t kLastMoveCount = 8;

    ChessGame() = default;
    ChessGame(const ChessGame&) = delete;
    ChessGame& operator=(const ChessGame&) = delete;

    // Starts a game of `start` with these piece records, each on its square, and these already
    // captured. A piece off the board is left out: the squares of those are returned.
    std::vector<board::CustomVector2> Start(const GameStart& start,
                                            std::vector<std::unique_ptr<board::Chess>> onBoard,
                                            std::vector<std::unique_ptr<board::Chess>> dead);
    // The same with fresh piece records made from the start.
    std::vector<board::CustomVector2> Start(const GameStart& start);

    // Plays one move record of the side to move and hands the turn to `nextTeam`; the squares
    // to mark are kept in any case. Nothing else changes when the side to move has no piece of
    // the record's Id or the piece cannot go to its target.
    FightResult Play(const FightRecord& move, const std::optional<CaptureRecord>& capture,
                     board::Team nextTeam, std::vector<board::CustomVector2> lastPosLst);

    // Checks the move of the piece on `source` to `target` and plays it: refused when it is
    // not a legal move of the side to move, or when the player makes a repetition the rules
    // forbid. The report says what it captured and how the game stands after it.
    MoveReport Apply(board::CustomVector2 source, board::CustomVector2 target, MoveBy by);
    // How the game stands for the side to move: check, a loss for want of a legal move, or an
    // end by the repetition rules.
    GameVerdict Judge();

    // --- Replay and undo --------------------------------------------------------------------
    // Plays recorded moves ("h2e2") in order as they were made, the moves of the bot's side as
    // the bot's, without the repetition ban; stops before the first move that is not legal
    // where it stands. Returns how many were played.
    std::size_t PlayMoves(const std::vector<std::string>& moves);
    // Whether the record holds a move of the player (the side the bot does not play).
    bool CanTakeBack() const;
    // The record's moves without the player's last move and the bot's answer to it, if it came:
    // the game to replay from the start to take them back.
    std::vector<std::string> MovesAfterTakingBack() const;

    // --- State ------------------------------------------------------------------------------
    const GameStart& StartOfGame() const { return start_; }
    board::ChineseChessMode Mode() const { return position_.mode; }
    board::Team CurrentTeam() const { return currentTeam_; }
    std::optional<board::Team> BotTeam() const { return start_.botTeam; }
    int BotLv() const { return start_.botLv; }
    bool IsBotToMove() const { return start_.botTeam && *start_.botTeam == currentTeam_; }
    // The side that played the move at `index` of the record.
    board::Team MoverOf(std::size_t index) const;
    const board::ChessPosition& Position() const { return position_; }
    const board::ChessGrid& Grid() const { return position_.grid; }
    const std::vector<board::Chess*>& DeadOf(board::Team team) const {
        return team == board::Team::Red ? redDead_ : blackDead_;
    }
    const std::vector<board::CustomVector2>& LastPosLst() const { return lastPosLst_; }
    // The last moves of both sides, oldest first, at most kLastMoveCount.
    const std::vector<std::string>& LastMoveLst() const { return lastMoveLst_; }
    const GameRecord& Record() const { return record_; }
    const RepetitionRules& Repetition() const { return repetition_; }

    // --- Questions of the rules -------------------------------------------------------------
    // The position text of the grid and the side to move, as the bot's engine reads it.
    std::string Fen() const;
    bool InCheck() const { return position_.InCheck(currentTeam_); }
    bool SideToMoveCanMove() { return position_.HasLegalMove(currentTeam_); }
    // The destinations of a piece that leave its own king safe.
    std::vector<board::CustomVector2> LegalDestinations(board::Chess& chess) {
        return position_.LegalDestinations(chess);
    }
    // Whether `move` ("h2e2") is a legal move of the side to move.
    bool IsLegalMove(const std::string& move);
    // The legal moves of the side to move that the repetition rules forbid.
    std::vector<std::string> ForbiddenMoves() const;
    // Whether the side to move has legal moves and the repetition rules forbid all of them.
    bool OnlyForbiddenMovesLeft() const;
    // The first legal move of the side to move that the repetition rules allow, else its first
    // legal move, else empty.
    std::string FirstAllowedMove();

  private:
    // Plays a legal move of the side to move as `by` makes it, without the repetition ban or
    // the verdict after it.
    FightResult PlayMove(board::CustomVector2 source, board::CustomVector2 target, MoveBy by);
    // Whether the rules let the side to move play source -> target now.
    MoveRefusal Refusal(board::CustomVector2 source, board::CustomVector2 target, MoveBy by);
    void Place(std::unique_ptr<board::Chess> chess);
    void AddDead(std::unique_ptr<board::Chess> chess);

    GameStart start_;
    std::vector<std::unique_ptr<board::Chess>> pieces_;
    board::ChessPosition position_;
    std::vector<board::Chess*> redDead_;
    std::vector<board::Chess*> blackDead_;
    board::Team currentTeam_ = board::Team::Red;
    std::vector<board::CustomVector2> lastPosLst_;
    std::vector<std::string> lastMoveLst_;
    GameRecord record_;
    RepetitionRules repetition_;
};

}  // namespace game
