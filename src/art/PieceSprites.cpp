/*
 * Translates between a piece's team, kind and colour set and its picture index, leaving the layout
 * to PieceStyleCatalog. Style 0 is Red and the styles after it are Black's colour sets. Index
 * reports bad input as -1, while Name and Character throw on such an index, so a result of Index
 * has to be checked before it is used.
 */
#include "art/PieceSprites.h"

#include <array>
#include <stdexcept>
#include <string>

#include "catalog/PieceStyleCatalog.h"

namespace art {
namespace {

using catalog::PieceStyleCatalog;

constexpr int kKinds = PieceStyleCatalog::kKinds;

// By kind - 1, Pawn first.
constexpr std::array<std::string_view, kKinds> kLetters = {"P", "A", "E", "H", "C", "R", "K"};

// An index outside the pictures throws, as a look-up in the list of names did.
void CheckIndex(int index) {
    if (index < 0 || index >= PieceSprites::kCount)
        throw std::out_of_range("no piece picture " + std::to_string(index));
}

// Kind - 1 of an index.
std::size_t KindSlot(int index) {
    // A kind of 0 would wrap to a huge slot, which the at() in Letter rejects by throwing.
    return static_cast<std::size_t>(PieceStyleCatalog::KindAt(index) - 1);
}

}  // namespace

int PieceSprites::Index(board::Team team, board::ChineseChessType kind, int colourSet) {
    const int t = static_cast<int>(kind);
    if (t < 1 || t > kKinds) return -1;
    // Red returns before colourSet is looked at, so any value is accepted for it.
    if (team == board::Team::Red) return PieceStyleCatalog::Index(0, t);
    if (colourSet < 0 || colourSet >= kColourSets) return -1;
    return PieceStyleCatalog::Index(PieceStyleCatalog::StyleOf(false, colourSet), t);
}

board::ChineseChessType PieceSprites::Kind(int index) {
    return static_cast<board::ChineseChessType>(PieceStyleCatalog::KindAt(index));
}

board::Team PieceSprites::TeamOf(int index) {
    return PieceStyleCatalog::StyleAt(index) == 0 ? board::Team::Red : board::Team::Black;
}

int PieceSprites::ColourSet(int index) {
    const int style = PieceStyleCatalog::StyleAt(index);
    // Black's styles 1 and 2 become sets 0 and 1.
    return style == 0 ? 0 : style - 1;
}

std::string_view PieceSprites::Name(int index) {
    CheckIndex(index);
    return PieceStyleCatalog::PictureAt(index);
}

std::string_view PieceSprites::Character(int index) {
    CheckIndex(index);
    return PieceStyleCatalog::CharacterAt(index);
}

std::string_view PieceSprites::Letter(int index) {
    return kLetters.at(KindSlot(index));
}

}  // namespace art
