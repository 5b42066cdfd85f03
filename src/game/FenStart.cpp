/*
 * Turns a position text into the start of a Classic game. The letter board parses the text, then
 * each letter, taken row by row, gets a free slot of its kind on its side, and slot and side
 * together make the piece's Id. One piece without a slot rejects the whole text.
 */
#include "game/FenStart.h"

#include <array>

#include "board/ChessBoard.h"
#include "board/ChessIdentity.h"
#include "board/NotationBoard.h"

namespace game {

namespace {

using SlotsTaken = std::array<bool, board::ChessIdentity::KingSlot + 1>;

// Marks and returns the first slot of `kind` one side has not used; 0 when none is left.
int TakeSlot(board::ChineseChessType kind, SlotsTaken& used) {
    // Slots start at 1, which leaves 0 free to mean that none is left.
    for (int slot = 1; slot <= board::ChessIdentity::KingSlot; ++slot) {
        if (used[slot] || board::ChessIdentity::KindOf(slot) != kind) continue;
        used[slot] = true;
        return slot;
    }
    return 0;
}

}  // namespace

std::optional<GameStart> FenStart::Classic(std::string_view fen) {
    const auto letters = board::NotationBoard::FromFen(fen);
    if (!letters || letters->FreeGuards()) return std::nullopt;
    GameStart start;
    start.mode = board::ChineseChessMode::Classic;
    const std::size_t space = fen.find(' ');
    // Only a "b" right after the first space gives Black the move; a text without a space starts
    // with Red.
    start.teamFirst = space != std::string_view::npos && fen.substr(space + 1, 1) == "b"
                          ? board::Team::Black
                          : board::Team::Red;
    // Slots taken, per side (indexed by Team).
    std::array<SlotsTaken, 2> used{};
    for (int y = 0; y < board::ChessBoard::RowBoard; ++y) {
        for (int x = 0; x < board::ChessBoard::ColumnBoard; ++x) {
            const char letter = letters->At({x, y});
            if (letter == 0) continue;
            const board::Team team = board::NotationBoard::TeamOf(letter);
            const int slot = TakeSlot(board::NotationBoard::KindOf(letter, {x, y}),
                                      used[static_cast<int>(team)]);
            if (slot == 0) return std::nullopt;
            const int id = board::ChessIdentity::IdOf(slot, team);
            // Id and identity are equal, as the piece stands face-up.
            start.pieces.push_back({id, id, true, {x, y}});
        }
    }
    return start;
}

}  // namespace game
