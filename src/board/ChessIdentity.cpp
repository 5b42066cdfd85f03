/*
 * Looks up a signed identity in a fixed table of slots to give its kind and Classic starting
 * square. Both lookups go through FindSlot, which drops the sign and filters out numbers that name
 * no piece; the sign matters again only when the square is chosen.
 */
#include "board/ChessIdentity.h"

#include <array>
#include <cstdlib>

namespace board {

namespace {

struct Slot {
    ChineseChessType kind;
    CustomVector2 redSquare;
};

// Indexed by slot number; index 0 and 16 are unused. Black's squares mirror Red's rows.
constexpr std::array<Slot, 18> kSlots{{
    {ChineseChessType::Empty, {0, 0}},
    {ChineseChessType::Rook, {0, 9}},
    {ChineseChessType::Rook, {8, 9}},
    {ChineseChessType::Cannon, {1, 7}},
    {ChineseChessType::Cannon, {7, 7}},
    {ChineseChessType::Knight, {1, 9}},
    {ChineseChessType::Knight, {7, 9}},
    {ChineseChessType::Elephant, {2, 9}},
    {ChineseChessType::Elephant, {6, 9}},
    {ChineseChessType::BiShop, {3, 9}},
    {ChineseChessType::BiShop, {5, 9}},
    {ChineseChessType::Pawn, {0, 6}},
    {ChineseChessType::Pawn, {2, 6}},
    {ChineseChessType::Pawn, {4, 6}},
    {ChineseChessType::Pawn, {6, 6}},
    {ChineseChessType::Pawn, {8, 6}},
    {ChineseChessType::Empty, {0, 0}},
    {ChineseChessType::King, {4, 9}},
}};

const Slot* FindSlot(int id) {
    // Range check before std::abs, which is undefined for the most negative int.
    if (id <= -static_cast<int>(kSlots.size()) || id >= static_cast<int>(kSlots.size())) {
        return nullptr;
    }
    const int slot = std::abs(id);
    // The Empty entries at 0 and 16 keep the table indexable by slot number and are reported as no
    // piece.
    if (kSlots[slot].kind == ChineseChessType::Empty) return nullptr;
    return &kSlots[slot];
}

}  // namespace

std::optional<ChineseChessType> ChessIdentity::KindOf(int id) {
    const Slot* slot = FindSlot(id);
    if (slot == nullptr) return std::nullopt;
    return slot->kind;
}

std::optional<CustomVector2> ChessIdentity::ClassicSquareOf(int id) {
    const Slot* slot = FindSlot(id);
    if (slot == nullptr) return std::nullopt;
    if (TeamOf(id) == Team::Red) return slot->redSquare;
    // Rows are flipped and columns kept: identity -3 starts on (1, 7), identity 3 on (1, 2).
    return CustomVector2{slot->redSquare.X, 9 - slot->redSquare.Y};
}

}  // namespace board
