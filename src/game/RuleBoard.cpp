/*
 * Rebuilds a position from copied pieces and answers rule questions by playing on it. Both
 * constructors go through Place, which stores a copy and hands it to the position, whose grid and
 * side lists point into that storage. Chase targets build on the other methods: legal destinations
 * give the captures, Apply plays one, CanCaptureOn looks for a recapture, and TakeBack restores
 * the board. Each Apply needs its TakeBack before the board is asked about the earlier position
 * again.
 */
#include "game/RuleBoard.h"

#include <algorithm>

#include "game/RoomFen.h"

namespace game {

namespace {

board::Team Other(board::Team team) {
    return team == board::Team::Red ? board::Team::Black : board::Team::Red;
}

bool IsChaser(board::ChineseChessType kind) {
    return kind != board::ChineseChessType::King && kind != board::ChineseChessType::Pawn &&
           kind != board::ChineseChessType::Empty;
}

// Y counts down from Black's back rank, so the river lies between 4 and 5: a Black pawn on 4 is
// still on its own side and on 5 is across, and for Red it is the reverse.
bool HasCrossedRiver(const board::Chess& pawn) {
    const int y = pawn.currentPosition.Y;
    return pawn.team == board::Team::Black ? y >= 5 : y <= 4;
}

}  // namespace

RuleBoard::RuleBoard(const board::ChessGrid& grid, board::ChineseChessMode mode) {
    position_.mode = mode;
    // Reserved first, so the grid's pointers into the copies stay valid.
    pieces_.reserve(
        static_cast<std::size_t>(board::ChessBoard::RowBoard * board::ChessBoard::ColumnBoard));
    for (int y = 0; y < board::ChessBoard::RowBoard; ++y) {
        for (int x = 0; x < board::ChessBoard::ColumnBoard; ++x) {
            if (const board::Chess* source = grid[y][x]) Place(*source, x, y);
        }
    }
}

RuleBoard::RuleBoard(const std::vector<board::Chess>& pieces, board::ChineseChessMode mode) {
    position_.mode = mode;
    // The exact count is enough, as nothing is added after construction; growing the storage would
    // leave the grid pointing at freed pieces.
    pieces_.reserve(pieces.size());
    for (const board::Chess& source : pieces)
        Place(source, source.currentPosition.X, source.currentPosition.Y);
}

void RuleBoard::Place(const board::Chess& source, int x, int y) {
    board::Chess& copy = pieces_.emplace_back(source);
    // The position is handed only the piece, so its square has to be set first.
    copy.currentPosition = {x, y};
    position_.Place(copy);
}

std::vector<board::Chess> RuleBoard::PiecesOf(const board::ChessGrid& grid) {
    std::vector<board::Chess> pieces;
    // Both full sides, so a game's snapshots never grow.
    pieces.reserve(32);
    for (int y = 0; y < board::ChessBoard::RowBoard; ++y) {
        for (int x = 0; x < board::ChessBoard::ColumnBoard; ++x) {
            if (const board::Chess* chess = grid[y][x]) {
                board::Chess& copy = pieces.emplace_back(*chess);
                copy.currentPosition = {x, y};
            }
        }
    }
    return pieces;
}

std::string RuleBoard::Key(board::Team toMove) const {
    return RoomFen::Write(position_.grid, toMove);
}

RuleBoard::Undo RuleBoard::Apply(board::CustomVector2 from, board::CustomVector2 to) {
    board::ChessGrid& grid = position_.grid;
    Undo undo;
    undo.mover = grid[from.Y][from.X];
    undo.from = from;
    undo.wasShown = undo.mover->IsShow;
    undo.taken = grid[to.Y][to.X];
    // A captured piece leaves its side's list, so it is no longer asked for moves, but it stays in
    // the storage, which keeps the pointer usable for the undo.
    if (undo.taken != nullptr) {
        std::vector<board::Chess*>& list = position_.ListOf(undo.taken->team);
        list.erase(std::remove(list.begin(), list.end(), undo.taken), list.end());
    }
    grid[from.Y][from.X] = nullptr;
    grid[to.Y][to.X] = undo.mover;
    undo.mover->currentPosition = to;
    if (position_.mode == board::ChineseChessMode::Hide) undo.mover->IsShow = true;
    return undo;
}

// The target square is read from the mover, so several moves have to be taken back newest first. A
// returned piece goes to the end of its side's list, so the order of that list isn't kept.
void RuleBoard::TakeBack(const Undo& undo) {
    board::ChessGrid& grid = position_.grid;
    const board::CustomVector2 to = undo.mover->currentPosition;
    undo.mover->currentPosition = undo.from;
    undo.mover->IsShow = undo.wasShown;
    grid[undo.from.Y][undo.from.X] = undo.mover;
    grid[to.Y][to.X] = undo.taken;
    if (undo.taken != nullptr) position_.ListOf(undo.taken->team).push_back(undo.taken);
}

bool RuleBoard::InCheck(board::Team team) const {
    return position_.InCheck(team);
}

std::vector<board::CustomVector2> RuleBoard::Destinations(board::CustomVector2 from) {
    board::Chess* chess = position_.grid[from.Y][from.X];
    if (chess == nullptr) return {};
    return position_.LegalDestinations(*chess);
}

std::vector<std::pair<board::CustomVector2, board::CustomVector2>> RuleBoard::LegalMoves(
    board::Team team) {
    std::vector<std::pair<board::CustomVector2, board::CustomVector2>> moves;
    for (int y = 0; y < board::ChessBoard::RowBoard; ++y) {
        for (int x = 0; x < board::ChessBoard::ColumnBoard; ++x) {
            const board::Chess* chess = position_.grid[y][x];
            if (chess == nullptr || chess->Id == 0 || chess->team != team) continue;
            for (const board::CustomVector2& target : Destinations({x, y}))
                moves.emplace_back(board::CustomVector2{x, y}, target);
        }
    }
    return moves;
}

bool RuleBoard::CanCaptureOn(board::Team team, board::CustomVector2 square) {
    const std::vector<board::Chess*> pieces = position_.ListOf(team);
    for (const board::Chess* chess : pieces) {
        const std::vector<board::CustomVector2> destinations = Destinations(chess->currentPosition);
        if (std::find(destinations.begin(), destinations.end(), square) != destinations.end())
            return true;
    }
    return false;
}

std::vector<int> RuleBoard::ChaseTargets(board::Team team) {
    std::vector<int> targets;
    const std::vector<board::Chess*> pieces = position_.ListOf(team);
    for (const board::Chess* chaser : pieces) {
        const board::ChineseChessType kind = chaser->GetCurrentChineseChessType();
        if (!IsChaser(kind)) continue;
        const board::CustomVector2 from = chaser->currentPosition;
        for (const board::CustomVector2& to : Destinations(from)) {
            const board::Chess* target = position_.grid[to.Y][to.X];
            if (target == nullptr) continue;
            const board::ChineseChessType targetKind = target->GetCurrentChineseChessType();
            if (targetKind == board::ChineseChessType::King) continue;
            if (targetKind == board::ChineseChessType::Pawn && !HasCrossedRiver(*target)) continue;
            // Two pieces of a kind don't always attack each other. A horse on (4,4) reaches (5,6)
            // past (4,5), but the way back goes past (5,5); with that square filled the other
            // horse can't answer and may still be a target.
            if (targetKind == kind) {
                const std::vector<board::CustomVector2> back = Destinations(to);
                if (std::find(back.begin(), back.end(), from) != back.end()) continue;
            }
            const int id = target->Id;
            // The recapture is tested with the capture played, since only then does an enemy piece
            // stand on the square. It has to be a legal move, so a defender that would expose its
            // own king protects nothing.
            const Undo undo = Apply(from, to);
            const bool protectedTarget = CanCaptureOn(Other(team), to);
            TakeBack(undo);
            if (!protectedTarget) targets.push_back(id);
        }
    }
    // Two pieces can attack the same target, so an id may come up twice. The set operations in
    // RepetitionRules need the ids in ascending order.
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    return targets;
}

}  // namespace game
