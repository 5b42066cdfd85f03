/*
 * Sets up a position from text and plays coordinate moves on it under the room's move rules.
 * FromFen reads the letters, turns each into a piece with an id and hands them to a RuleBoard;
 * Play then tests one move at a time against that board. The board and the side to move change
 * together and only after every test has passed, so a refused move leaves both ready for another
 * try.
 */
#include "room/RecordBoard.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "board/ChessIdentity.h"
#include "board/ChineseChessMode.h"
#include "board/NotationBoard.h"
#include "board/SquareName.h"

namespace room {

namespace {

constexpr board::ChineseChessMode kClassic = board::ChineseChessMode::Classic;

// A slot number of each kind, so every piece moves as its letter says; the king's is 17.
int SlotOf(board::ChineseChessType kind) {
    switch (kind) {
        case board::ChineseChessType::Rook:
            return 1;
        case board::ChineseChessType::Cannon:
            return 3;
        case board::ChineseChessType::Knight:
            return 5;
        case board::ChineseChessType::Elephant:
            return 7;
        case board::ChineseChessType::BiShop:
            return 9;
        case board::ChineseChessType::Pawn:
            return 11;
        case board::ChineseChessType::King:
            return board::ChessIdentity::KingSlot;
        default:
            return 0;
    }
}

// Replaces whatever `why` held, so a caller may reuse one string; a null `why` means the reason is
// not wanted.
void SetWhy(std::string* why, std::initializer_list<std::string_view> parts) {
    if (why == nullptr) return;
    why->clear();
    for (const std::string_view part : parts)
        why->append(part);
}

}  // namespace

std::optional<RecordBoard> RecordBoard::FromFen(std::string_view fen) {
    const auto letters = board::NotationBoard::FromFen(fen);
    if (!letters || letters->FreeGuards()) return std::nullopt;
    const std::size_t space = fen.find(' ');
    // Only a "b" right after the first space gives Black; a text with no side, or with another
    // letter there, starts with Red. A space at the very end is no problem, since substr then
    // gives an empty view.
    const board::Team toMove = space != std::string_view::npos && fen.substr(space + 1, 1) == "b"
                                   ? board::Team::Black
                                   : board::Team::Red;
    std::vector<board::Chess> pieces;
    for (int y = 0; y < board::ChessBoard::RowBoard; ++y) {
        for (int x = 0; x < board::ChessBoard::ColumnBoard; ++x) {
            const char letter = letters->At({x, y});
            if (letter == 0) continue;
            const board::Team team = board::NotationBoard::TeamOf(letter);
            // The slot depends on the kind alone, so both rooks of a side are built from slot 1:
            // an id here tells kind and side, not which of two like pieces it is.
            const int id = board::ChessIdentity::IdOf(
                SlotOf(board::NotationBoard::KindOf(letter, {x, y})), team);
            pieces.emplace_back(id, board::CustomVector2{x, y}, true);
        }
    }
    return RecordBoard(std::make_unique<game::RuleBoard>(pieces, kClassic), toMove);
}

bool RecordBoard::Play(std::string_view move, std::string* why) {
    const auto squares = board::SquareName::ParseMove(move);
    if (!squares) {
        SetWhy(why, {"it is not a move of two square names such as h2e2"});
        return false;
    }
    const auto [from, to] = *squares;
    const board::Chess* mover = board_->At(from);
    if (mover == nullptr) {
        SetWhy(why, {"no piece stands on ", move.substr(0, 2)});
        return false;
    }
    if (mover->team != toMove_) {
        SetWhy(why, {toMove_ == board::Team::Red ? "Red" : "Black",
                     " is to move, not the piece on ", move.substr(0, 2)});
        return false;
    }
    // Destinations is asked only once the piece is known to belong to the side to move, because it
    // is given a square and no side.
    const auto legal = board_->Destinations(from);
    if (std::find(legal.begin(), legal.end(), to) == legal.end()) {
        SetWhy(why, {"the piece on ", move.substr(0, 2), " cannot move to ", move.substr(2, 2)});
        return false;
    }
    board_->Apply(from, to);
    toMove_ = toMove_ == board::Team::Red ? board::Team::Black : board::Team::Red;
    return true;
}

bool RecordBoard::HasLegalMove() {
    return !board_->LegalMoves(toMove_).empty();
}

}  // namespace room
