/*
 * Maps team, kind and colour set to one picture index and back by arithmetic on blocks of seven
 * kinds. Red fills 0 to 6, Black's first colour set 7 to 13 and its second 14 to 20. Index and the
 * reverse lookups must agree on this layout, and the tables follow it too.
 */
#include "art/PieceSprites.h"

#include <array>

namespace art {
namespace {

constexpr int kKinds = 7;

// By kind - 1, Pawn first.
constexpr std::array<std::string_view, kKinds> kRedCharacters = {"兵", "仕", "相", "傌",
                                                                 "炮", "俥", "帥"};
constexpr std::array<std::string_view, kKinds> kBlackCharacters = {"卒", "士", "象", "馬",
                                                                   "砲", "車", "將"};
constexpr std::array<std::string_view, kKinds> kLetters = {"P", "A", "E", "H", "C", "R", "K"};

// The position in this table is the picture index, so reordering names changes which picture an
// index means.
constexpr std::array<std::string_view, PieceSprites::kCount> kNames = {
    "piece_red_pawn",         "piece_red_bishop",         "piece_red_elephant",
    "piece_red_knight",       "piece_red_cannon",         "piece_red_rook",
    "piece_red_king",         "piece_black_pawn",         "piece_black_bishop",
    "piece_black_elephant",   "piece_black_knight",       "piece_black_cannon",
    "piece_black_rook",       "piece_black_king",         "piece_black_alt_pawn",
    "piece_black_alt_bishop", "piece_black_alt_elephant", "piece_black_alt_knight",
    "piece_black_alt_cannon", "piece_black_alt_rook",     "piece_black_alt_king"};

// Kind - 1 of an index.
int KindSlot(int index) {
    // The blocks are seven long, so the remainder drops team and colour set: 16 gives slot 2, the
    // third kind.
    return index % kKinds;
}

}  // namespace

int PieceSprites::Index(Team team, ChineseChessType kind, int colourSet) {
    // Relies on the kinds being numbered 1 to 7. Other values give -1, which callers must check
    // before using it as an index.
    const int t = static_cast<int>(kind);
    if (t < 1 || t > kKinds) return -1;
    // Returns before the colour set is checked, so Red ignores that argument.
    if (team == Team::Red) return t - 1;
    if (colourSet < 0 || colourSet >= kColourSets) return -1;
    // Pawn (1) gives 7 or 14, King (7) gives 13 or 20.
    return colourSet == 0 ? 6 + t : 13 + t;
}

ChineseChessType PieceSprites::Kind(int index) {
    return static_cast<ChineseChessType>(KindSlot(index) + 1);
}

Team PieceSprites::TeamOf(int index) {
    return index < kKinds ? Team::Red : Team::Black;
}

int PieceSprites::ColourSet(int index) {
    return index < 2 * kKinds ? 0 : 1;
}

std::string_view PieceSprites::Name(int index) {
    // at() throws for an index outside the table; a negative one becomes a huge size_t and throws
    // as well.
    return kNames.at(static_cast<std::size_t>(index));
}

std::string_view PieceSprites::Character(int index) {
    // The remainder wraps, so 21 would read slot 0 again rather than throw as Name does.
    const auto slot = static_cast<std::size_t>(KindSlot(index));
    return TeamOf(index) == Team::Red ? kRedCharacters.at(slot) : kBlackCharacters.at(slot);
}

std::string_view PieceSprites::Letter(int index) {
    return kLetters.at(static_cast<std::size_t>(KindSlot(index)));
}

}  // namespace art
