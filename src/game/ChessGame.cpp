/*
 * Runs one game from its start to a verdict. A move given to Apply passes Refusal, is turned into
 * records by PlayMove, is carried out by Play and is then weighed by Judge; PlayMoves replays a
 * record through the same PlayMove but skips the repetition ban and the verdict. Play keeps the
 * grid, the piece lists, the record, the repetition history and the side to move in step, so later
 * questions read one consistent state. The pieces are owned by pieces_, while the position and the
 * captured lists hold plain pointers to them.
 */
#include "game/ChessGame.h"

#include <algorithm>
#include <utility>

#include "board/SquareName.h"
#include "game/RoomFen.h"

namespace game {

namespace {

board::Team Other(board::Team team) {
    return team == board::Team::Red ? board::Team::Black : board::Team::Red;
}

bool Contains(const std::vector<board::Chess*>& list, const board::Chess* chess) {
    return std::find(list.begin(), list.end(), chess) != list.end();
}

bool Contains(const std::vector<std::string>& moves, const std::string& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace

std::vector<board::CustomVector2> ChessGame::Start(
    const GameStart& start, std::vector<std::unique_ptr<board::Chess>> onBoard,
    std::vector<std::unique_ptr<board::Chess>> dead) {
    start_ = start;
    // The position and the captured lists point into pieces_, so they are emptied before the
    // pieces themselves are destroyed.
    position_ = board::ChessPosition{};
    position_.mode = start.mode;
    redDead_.clear();
    blackDead_.clear();
    pieces_.clear();
    lastMoveLst_.clear();
    currentTeam_ = start.teamFirst;
    std::vector<board::CustomVector2> leftOut;
    for (auto& chess : onBoard) {
        if (!chess) continue;
        if (!board::ChessBoard::IsInside(chess->currentPosition)) {
            leftOut.push_back(chess->currentPosition);
            continue;
        }
        Place(std::move(chess));
    }
    for (auto& chess : dead) {
        if (chess && chess->Id != 0) AddDead(std::move(chess));
    }
    // Both resets read the grid and the side to move, so they must follow the placing of the
    // pieces.
    record_.Reset(Fen());
    repetition_.Reset(position_.grid, currentTeam_, position_.mode);
    lastPosLst_ = start.lastPosLst;
    return leftOut;
}

std::vector<board::CustomVector2> ChessGame::Start(const GameStart& start) {
    return Start(start, GameStart::Make(start.pieces), GameStart::Make(start.dead));
}

// The position is given the piece before ownership moves on. The pointer stays good when pieces_
// grows, because only the unique_ptr moves, not the piece it owns.
void ChessGame::Place(std::unique_ptr<board::Chess> chess) {
    position_.Place(*chess);
    pieces_.push_back(std::move(chess));
}

// A negative Id belongs to Red and a positive one to Black. The plain pointer has to be taken
// first, as the move below leaves `chess` empty.
void ChessGame::AddDead(std::unique_ptr<board::Chess> chess) {
    (chess->Id < 0 ? redDead_ : blackDead_).push_back(chess.get());
    pieces_.push_back(std::move(chess));
}

// Carries out a record without asking whether the move is legal: it rejects only an unknown Id, a
// target off the board and a target held by the mover's own side. Callers that need the rules kept
// check IsLegalMove first.
FightResult ChessGame::Play(const FightRecord& move, const std::optional<CaptureRecord>& capture,
                            board::Team nextTeam, std::vector<board::CustomVector2> lastPosLst) {
    lastPosLst_ = std::move(lastPosLst);
    std::vector<board::Chess*>& own = position_.ListOf(currentTeam_);
    const auto found = std::find_if(own.begin(), own.end(), [&move](const board::Chess* chess) {
        return chess->Id == move.id;
    });
    if (move.id == 0 || found == own.end()) return {FightResult::Error::NoSuchPiece};
    board::Chess* mover = *found;
    const board::CustomVector2 target = move.target;
    // The grid is read only for a target inside the board; the test below then turns an outside
    // target away.
    board::Chess* standing =
        board::ChessBoard::IsInside(target) ? position_.grid[target.Y][target.X] : nullptr;
    if (!board::ChessBoard::IsInside(target) || (standing != nullptr && Contains(own, standing)))
        return {FightResult::Error::BadTarget};
    const bool captured = standing != nullptr;
    if (captured) {
        // Only the pointer leaves the opponent's list; pieces_ goes on owning the captured piece.
        std::vector<board::Chess*>& opponents = position_.ListOf(Other(currentTeam_));
        const auto taken = std::find(opponents.begin(), opponents.end(), standing);
        if (taken != opponents.end()) opponents.erase(taken);
    }

    // Taken before SetCurrentPosition, since the old square is still needed to empty its cell and
    // to write the move's name.
    const board::CustomVector2 source = mover->currentPosition;
    position_.grid[source.Y][source.X] = nullptr;
    position_.grid[target.Y][target.X] = mover;
    // With eight moves kept, the ninth pushes out the oldest.
    if (lastMoveLst_.size() >= kLastMoveCount) lastMoveLst_.erase(lastMoveLst_.begin());
    lastMoveLst_.push_back(board::SquareName::ToMove(source, target));
    record_.Push(board::SquareName::ToMove(source, target));
    mover->SetCurrentPosition(target);
    if (move.show) {
        mover->SetIsShow(*move.show);
        mover->SetIdChess(move.idChess.value_or(mover->Id));
    }
    currentTeam_ = nextTeam;
    // The repetition history stores the position after the move together with the side now to
    // move, so this follows both the grid change and the change of turn.
    repetition_.Push(position_.grid, currentTeam_, captured);

    if (capture && capture->id != 0) {
        // The captured row shows a record of its own; the piece taken off the board stays
        // with the others, so nothing that still points at it dangles.
        const bool shown = position_.mode == board::ChineseChessMode::Classic || capture->shown;
        auto dead = std::make_unique<board::Chess>(capture->id, board::CustomVector2{0, 0}, shown);
        if (shown && capture->idChess) dead->SetIdChess(*capture->idChess);
        AddDead(std::move(dead));
    }
    return {FightResult::Error::None, mover, captured};
}

// Play has already passed the turn when Judge runs, so the verdict is about the opponent of the
// side that moved.
MoveReport ChessGame::Apply(board::CustomVector2 source, board::CustomVector2 target, MoveBy by) {
    MoveReport report;
    report.source = source;
    report.target = target;
    report.refusal = Refusal(source, target, by);
    if (report.refusal != MoveRefusal::None) return report;
    report.played = PlayMove(source, target, by);
    if (report.played.Played()) report.verdict = Judge();
    return report;
}

// Legality comes first, so the repetition rules are asked only about legal moves, with the grid
// still as it stands before the move. The bot is exempt from the ban here.
MoveRefusal ChessGame::Refusal(board::CustomVector2 source, board::CustomVector2 target,
                               MoveBy by) {
    if (!IsLegalMove(board::SquareName::ToMove(source, target))) return MoveRefusal::Illegal;
    if (by == MoveBy::Bot) return MoveRefusal::None;
    switch (repetition_.Judge(position_.grid, currentTeam_, source, target)) {
        case RepetitionRules::Ban::PerpetualCheck:
            return MoveRefusal::PerpetualCheck;
        case RepetitionRules::Ban::PerpetualChase:
            return MoveRefusal::PerpetualChase;
        case RepetitionRules::Ban::None:
            break;
    }
    return MoveRefusal::None;
}

// Needs a move already found legal: the source cell is dereferenced and the target cell read with
// no check. Apply and PlayMoves both ask IsLegalMove beforehand.
FightResult ChessGame::PlayMove(board::CustomVector2 source, board::CustomVector2 target,
                                MoveBy by) {
    board::Chess& mover = *position_.grid[source.Y][source.X];
    const bool hide = position_.mode == board::ChineseChessMode::Hide;
    // A piece turns face-up when it moves.
    if (hide) mover.SetIsShow(true);
    std::optional<CaptureRecord> capture;
    if (const board::Chess* captured = position_.grid[target.Y][target.X]) {
        capture = CaptureRecord{captured->Id, true, std::nullopt};
        // A piece the player takes always shows its dealt identity; a face-down piece of the
        // player that the bot takes stays face-down in the captured row.
        if (hide) {
            capture->shown = by == MoveBy::Bot ? captured->IsShow : true;
            capture->idChess = captured->IdChess;
        }
    }
    // `show` stays unset, so Play leaves the mover's face as it was set above.
    FightRecord move;
    move.id = mover.Id;
    move.target = target;
    return Play(move, capture, Other(currentTeam_), {source, target});
}

// The order decides which result wins: having no legal move is tested before repetition, so a
// mating move that also repeats a position counts as mate. `check` is filled in for every outcome.
GameVerdict ChessGame::Judge() {
    GameVerdict verdict;
    verdict.check = InCheck();
    // In Xiangqi a side left without a legal move has lost, in check or not.
    if (!SideToMoveCanMove()) {
        verdict.outcome = GameOutcome::Mated;
        verdict.loser = currentTeam_;
        return verdict;
    }
    using Outcome = RepetitionRules::Outcome;
    switch (repetition_.Result()) {
        case Outcome::MoverLost:
            verdict.outcome = GameOutcome::RepetitionLost;
            // The turn has passed, so the side that made the last move is the other one.
            verdict.loser = Other(currentTeam_);
            break;
        case Outcome::Ongoing:
            // The history alone has not ended the game, but a side whose every legal move is
            // banned loses as well.
            if (OnlyForbiddenMovesLeft()) {
                verdict.outcome = GameOutcome::RepetitionLost;
                verdict.loser = currentTeam_;
            }
            break;
        case Outcome::NoCaptureDraw:
            verdict.outcome = GameOutcome::NoCaptureDraw;
            break;
        case Outcome::RepetitionDraw:
            verdict.outcome = GameOutcome::RepetitionDraw;
            break;
    }
    return verdict;
}

std::size_t ChessGame::PlayMoves(const std::vector<std::string>& moves) {
    std::size_t played = 0;
    for (const std::string& move : moves) {
        if (!IsLegalMove(move)) break;
        // Dereferencing is sound because IsLegalMove has already parsed the same text. The mover
        // is chosen before PlayMove changes the turn.
        const auto [source, target] = *board::SquareName::ParseMove(move);
        if (!PlayMove(source, target, IsBotToMove() ? MoveBy::Bot : MoveBy::Player).Played()) break;
        ++played;
    }
    return played;
}

// Relies on the sides alternating from the first move: if Black starts, index 0 is Black's and
// index 3 is Red's.
board::Team ChessGame::MoverOf(std::size_t index) const {
    return index % 2 == 0 ? start_.teamFirst : Other(start_.teamFirst);
}

// False without a bot, and also when the bot opened the game and the player has not answered yet.
bool ChessGame::CanTakeBack() const {
    if (!start_.botTeam) return false;
    for (std::size_t i = 0; i < record_.Size(); ++i)
        if (MoverOf(i) != *start_.botTeam) return true;
    return false;
}

// If the player starts, four recorded moves lose the bot's fourth and the player's third, leaving
// two; three recorded moves lose only the third. Without a bot just the last move goes. A record
// of bot moves alone ends up empty, which CanTakeBack tells apart.
std::vector<std::string> ChessGame::MovesAfterTakingBack() const {
    std::vector<std::string> moves = record_.Moves();
    // Back to the player's last move: the bot's answer (if it came) and then that move.
    while (!moves.empty()) {
        const bool playerMove = !start_.botTeam || MoverOf(moves.size() - 1) != *start_.botTeam;
        moves.pop_back();
        if (playerMove) break;
    }
    return moves;
}

std::string ChessGame::Fen() const {
    return RoomFen::Write(position_.grid, currentTeam_);
}

// Unreadable text, an empty source and a piece of the other side all answer false before the
// piece's own rules are asked.
bool ChessGame::IsLegalMove(const std::string& move) {
    const auto squares = board::SquareName::ParseMove(move);
    if (!squares) return false;
    const auto [source, target] = *squares;
    board::Chess* mover = position_.grid[source.Y][source.X];
    return mover != nullptr && mover->team == currentTeam_ &&
           mover->ValidatePointFight(&position_, target);
}

std::vector<std::string> ChessGame::ForbiddenMoves() const {
    return repetition_.ForbiddenMoves(position_.grid, currentTeam_);
}

// The forbidden moves are a subset of the legal ones, so equal counts mean none is left. With no
// legal move the list is empty and the answer is false, which keeps this case apart from mate.
bool ChessGame::OnlyForbiddenMovesLeft() const {
    const std::vector<std::string> forbidden = ForbiddenMoves();
    return !forbidden.empty() && static_cast<int>(forbidden.size()) >=
                                     repetition_.LegalMoveCount(position_.grid, currentTeam_);
}

std::string ChessGame::FirstAllowedMove() {
    const std::vector<std::string> forbidden = ForbiddenMoves();
    std::string first;
    // A copy, so the loop does not depend on the position's own list while LegalDestinations works
    // on that position.
    const std::vector<board::Chess*> pieces = position_.ListOf(currentTeam_);
    for (board::Chess* chess : pieces) {
        for (const board::CustomVector2& target : LegalDestinations(*chess)) {
            const std::string move = board::SquareName::ToMove(chess->currentPosition, target);
            if (!Contains(forbidden, move)) return move;
            if (first.empty()) first = move;
        }
    }
    // Only forbidden moves are left: playing one beats leaving the game stuck.
    return first;
}

}  // namespace game
