/*
 * Reads the board text once with a row and column cursor and moves pieces out of two pools into
 * the result. FullSet fills a pool for each side, KindOfLetter turns a letter into a kind, and
 * TakeFirst removes a matching piece. Ownership moves with each piece, so none can be placed
 * twice, and those left in the pools are destroyed on return.
 */
#include "screens/HardPuzzlePlacement.h"

#include <optional>
#include <string>

#include "base/xDebug.h"
#include "board/ChessBoard.h"
#include "board/ChessIdentity.h"

namespace screens {

namespace {

// Knows upper case only; Place folds black's letters before calling. Mind the enum's names: A
// gives BiShop, while B gives Elephant.
std::optional<board::ChineseChessType> KindOfLetter(char letter) {
    switch (letter) {
        case 'R':
            return board::ChineseChessType::Rook;
        case 'C':
            return board::ChineseChessType::Cannon;
        case 'A':
            return board::ChineseChessType::BiShop;
        case 'B':
            return board::ChineseChessType::Elephant;
        case 'N':
            return board::ChineseChessType::Knight;
        case 'P':
            return board::ChineseChessType::Pawn;
        case 'K':
            return board::ChineseChessType::King;
        default:
            return std::nullopt;
    }
}

// One side's full set, in slot order (1..15, then the king).
std::vector<std::unique_ptr<board::Chess>> FullSet(board::Team team) {
    std::vector<std::unique_ptr<board::Chess>> pool;
    for (int slot = 1; slot <= board::ChessIdentity::KingSlot; ++slot) {
        if (!board::ChessIdentity::KindOf(slot)) continue;
        // The position is a placeholder until Place sets the real one.
        pool.push_back(std::make_unique<board::Chess>(board::ChessIdentity::IdOf(slot, team),
                                                      board::CustomVector2{}, true));
    }
    return pool;
}

// Erasing keeps the order of the rest, so the next call for this kind gets the next slot. Returns
// null when the kind has run out.
std::unique_ptr<board::Chess> TakeFirst(std::vector<std::unique_ptr<board::Chess>>& pool,
                                        board::ChineseChessType kind) {
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if ((*it)->chineseChessType != kind) continue;
        std::unique_ptr<board::Chess> chess = std::move(*it);
        pool.erase(it);
        return chess;
    }
    return nullptr;
}

}  // namespace

// Expects the board field alone: a side-to-move "b" after it would be read as a black Elephant.
std::vector<std::unique_ptr<board::Chess>> HardPuzzlePlacement::Place(std::string_view fen) {
    std::vector<std::unique_ptr<board::Chess>> red = FullSet(board::Team::Red);
    std::vector<std::unique_ptr<board::Chess>> black = FullSet(board::Team::Black);
    std::vector<std::unique_ptr<board::Chess>> placed;
    int row = 0;
    int column = 0;
    for (const char c : fen) {
        if (c == '/') {
            ++row;
            column = 0;
        } else if (c >= '1' && c <= '9') {
            // In "3k5/9" the 3 puts k in column 3, the cursor then goes to 4 and, with the 5, to
            // 9; "/" returns it to column 0 of row 1.
            column += c - '0';
        } else if (const bool isRed = c >= 'A' && c <= 'Z', isBlack = c >= 'a' && c <= 'z';
                   const auto kind = KindOfLetter(isBlack ? static_cast<char>(c - 'a' + 'A')
                                                          : (isRed ? c : '\0'))) {
            if (!board::ChessBoard::IsInside(column, row)) {
                // A square off the board would overrun the grid: the letter places nothing.
                Quorin::xDebug::Log("HardPuzzlePlacement: '" + std::string(1, c) +
                                    "' lies off the board in " + std::string(fen));
            } else if (auto chess = TakeFirst(isRed ? red : black, *kind)) {
                chess->SetCurrentPosition({column, row});
                placed.push_back(std::move(chess));
            }
            // Runs for each letter with a known kind, placed or not, so the pieces after it keep
            // their columns. Characters without a kind do not get here and take up no column.
            ++column;
        }
    }
    return placed;
}

}  // namespace screens
