#include "game/RuleBoard.h"

#include <algorithm>

#include "game/RoomFen.h"

namespace {

Team Other(Team team) {
    return team == Team::Red ? Team::Black : Team::Red;
}

bool IsChaser(ChineseChessType kind) {
    return kind != ChineseChessType::King && kind != ChineseChessType::Pawn &&
           kind != ChineseChessType::Empty;
}

bool HasCrossedRiver(const Chess& pawn) {
    const int y = pawn.currentPosition.Y;
    return pawn.team == Team::Black ? y >= 5 : y <= 4;
}

}  // namespace

RuleBoard::RuleBoard(const ChessGrid& grid, ChineseChessMode mode) {
    position_.mode = mode;
    // Reserved first, so the grid's pointers into the copies stay valid.
    pieces_.reserve(static_cast<std::size_t>(ChessBoard::RowBoard * ChessBoard::ColumnBoard));
    for (int y = 0; y < ChessBoard::RowBoard; ++y) {
        for (int x = 0; x < ChessBoard::ColumnBoard; ++x) {
            if (const Chess* source = grid[y][x]) Place(*source, x, y);
        }
    }
}

RuleBoard::RuleBoard(const std::vector<Chess>& pieces, ChineseChessMode mode) {
    position_.mode = mode;
    pieces_.reserve(pieces.size());
    for (const Chess& source : pieces)
        Place(source, source.currentPosition.X, source.currentPosition.Y);
}

void RuleBoard::Place(const Chess& source, int x, int y) {
    Chess& copy = pieces_.emplace_back(source);
    copy.currentPosition = {x, y};
    position_.Place(copy);
}

std::vector<Chess> RuleBoard::PiecesOf(const ChessGrid& grid) {
    std::vector<Chess> pieces;
    // Both full sides, so a game's snapshots never grow.
    pieces.reserve(32);
    for (int y = 0; y < ChessBoard::RowBoard; ++y) {
        for (int x = 0; x < ChessBoard::ColumnBoard; ++x) {
            if (const Chess* chess = grid[y][x]) {
                Chess& copy = pieces.emplace_back(*chess);
                copy.currentPosition = {x, y};
            }
        }
    }
    return pieces;
}

std::string RuleBoard::Key(Team toMove) const {
    return RoomFen::Write(position_.grid, toMove);
}

RuleBoard::Undo RuleBoard::Apply(CustomVector2 from, CustomVector2 to) {
    ChessGrid& grid = position_.grid;
    Undo undo;
    undo.mover = grid[from.Y][from.X];
    undo.from = from;
    undo.wasShown = undo.mover->IsShow;
    undo.taken = grid[to.Y][to.X];
    if (undo.taken != nullptr) {
        std::vector<Chess*>& list = position_.ListOf(undo.taken->team);
        list.erase(std::remove(list.begin(), list.end(), undo.taken), list.end());
    }
    grid[from.Y][from.X] = nullptr;
    grid[to.Y][to.X] = undo.mover;
    undo.mover->currentPosition = to;
    if (position_.mode == ChineseChessMode::Hide) undo.mover->IsShow = true;
    return undo;
}

void RuleBoard::TakeBack(const Undo& undo) {
    ChessGrid& grid = position_.grid;
    const CustomVector2 to = undo.mover->currentPosition;
    undo.mover->currentPosition = undo.from;
    undo.mover->IsShow = undo.wasShown;
    grid[undo.from.Y][undo.from.X] = undo.mover;
    grid[to.Y][to.X] = undo.taken;
    if (undo.taken != nullptr) position_.ListOf(undo.taken->team).push_back(undo.taken);
}

bool RuleBoard::InCheck(Team team) const {
    return position_.InCheck(team);
}

std::vector<CustomVector2> RuleBoard::Destinations(CustomVector2 from) {
    Chess* chess = position_.grid[from.Y][from.X];
    if (chess == nullptr) return {};
    return position_.LegalDestinations(*chess);
}

std::vector<std::pair<CustomVector2, CustomVector2>> RuleBoard::LegalMoves(Team team) {
    std::vector<std::pair<CustomVector2, CustomVector2>> moves;
    for (int y = 0; y < ChessBoard::RowBoard; ++y) {
        for (int x = 0; x < ChessBoard::ColumnBoard; ++x) {
            const Chess* chess = position_.grid[y][x];
            if (chess == nullptr || chess->Id == 0 || chess->team != team) continue;
            for (const CustomVector2& target : Destinations({x, y}))
                moves.emplace_back(CustomVector2{x, y}, target);
        }
    }
    return moves;
}

bool RuleBoard::CanCaptureOn(Team team, CustomVector2 square) {
    const std::vector<Chess*> pieces = position_.ListOf(team);
    for (const Chess* chess : pieces) {
        const std::vector<CustomVector2> destinations = Destinations(chess->currentPosition);
        if (std::find(destinations.begin(), destinations.end(), square) != destinations.end())
            return true;
    }
    return false;
}

std::vector<int> RuleBoard::ChaseTargets(Team team) {
    std::vector<int> targets;
    const std::vector<Chess*> pieces = position_.ListOf(team);
    for (const Chess* chaser : pieces) {
        const ChineseChessType kind = chaser->GetCurrentChineseChessType();
        if (!IsChaser(kind)) continue;
        const CustomVector2 from = chaser->currentPosition;
        for (const CustomVector2& to : Destinations(from)) {
            const Chess* target = position_.grid[to.Y][to.X];
            if (target == nullptr) continue;
            const ChineseChessType targetKind = target->GetCurrentChineseChessType();
            if (targetKind == ChineseChessType::King) continue;
            if (targetKind == ChineseChessType::Pawn && !HasCrossedRiver(*target)) continue;
            if (targetKind == kind) {
                const std::vector<CustomVector2> back = Destinations(to);
                if (std::find(back.begin(), back.end(), from) != back.end()) continue;
            }
            const int id = target->Id;
            const Undo undo = Apply(from, to);
            const bool protectedTarget = CanCaptureOn(Other(team), to);
            TakeBack(undo);
            if (!protectedTarget) targets.push_back(id);
        }
    }
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    return targets;
}
