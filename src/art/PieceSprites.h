#pragma once

#include <string_view>

#include "art/ArtNames.h"
#include "board/ChineseChessType.h"
#include "board/Team.h"
#include "catalog/PieceStyleCatalog.h"

namespace art {

// The piece pictures in the order the game configuration uses, as the table of piece styles
// (catalog::PieceStyleCatalog) gives them: index kind - 1 for Red, 6 + kind for Black in colour
// set 0, 13 + kind for Black in colour set 1 (kinds Pawn = 1 .. King = 7).
class PieceSprites {
  public:
    static constexpr int kCount = catalog::PieceStyleCatalog::kPictures;
    static constexpr int kColourSets = catalog::PieceStyleCatalog::kColourSets;
    static constexpr std::string_view kFaceDownName = ArtNames::kPieceHidden;

    // The index of a piece picture; Red has one colour set. -1 for Empty or a bad colour set.
    static int Index(board::Team team, board::ChineseChessType kind, int colourSet = 0);

    // For an index from 0 to kCount - 1:
    static board::ChineseChessType Kind(int index);
    static board::Team TeamOf(int index);
    static int ColourSet(int index);
    // The picture name, for example "piece_red_pawn" or "piece_black_alt_king".
    static std::string_view Name(int index);
    // The traditional character (UTF-8), for example "兵" for Red's Pawn, "卒" for Black's.
    static std::string_view Character(int index);
    // A Latin letter shown when no Chinese font is installed.
    static std::string_view Letter(int index);
};

}  // namespace art
