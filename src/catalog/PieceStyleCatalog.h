#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace catalog {

// The piece styles the game draws: style 0 is the side drawn in red, style 1 + w the other
// side's colour set w (the stored Black colour choice). Each style has one picture per kind,
// Pawn first (kinds Pawn = 1 .. King = 7), so the game configuration's list of piece pictures
// holds style s's kind k at s * kKinds + k - 1. Adding a Black colour set is a row here, its
// seven names in that list and the art draws it.
struct PieceStyleCatalog {
    static constexpr int kKinds = 7;

    struct Ink {
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
    };

    struct Entry {
        // The picture names, by kind - 1.
        std::array<std::string_view, kKinds> pictures;
        // The characters drawn on them (UTF-8), by kind - 1.
        std::array<std::string_view, kKinds> characters;
        // The colour of the character and the ring.
        Ink ink;
    };

    static constexpr auto kEntries = std::to_array<Entry>({
        {{"piece_red_pawn", "piece_red_bishop", "piece_red_elephant", "piece_red_knight",
          "piece_red_cannon", "piece_red_rook", "piece_red_king"},
         {"兵", "仕", "相", "傌", "炮", "俥", "帥"},
         {178, 32, 26}},
        {{"piece_black_pawn", "piece_black_bishop", "piece_black_elephant", "piece_black_knight",
          "piece_black_cannon", "piece_black_rook", "piece_black_king"},
         {"卒", "士", "象", "馬", "砲", "車", "將"},
         {34, 28, 24}},
        {{"piece_black_alt_pawn", "piece_black_alt_bishop", "piece_black_alt_elephant",
          "piece_black_alt_knight", "piece_black_alt_cannon", "piece_black_alt_rook",
          "piece_black_alt_king"},
         {"卒", "士", "象", "馬", "砲", "車", "將"},
         {16, 104, 62}},
    });

    static constexpr int kStyles = static_cast<int>(kEntries.size());
    // The colour sets the side not drawn in red may take.
    static constexpr int kColourSets = kStyles - 1;
    // The number of face-up piece pictures.
    static constexpr int kPictures = kStyles * kKinds;

    // The style of the side drawn in red, or of colour set `colourSet` of the other side.
    static constexpr int StyleOf(bool drawnRed, int colourSet) {
        return drawnRed ? 0 : 1 + colourSet;
    }

    // The picture index of kind `kind` (1..kKinds) in style `style`; not checked.
    static constexpr int Index(int style, int kind) { return style * kKinds + kind - 1; }

    // For a picture index from 0 to kPictures - 1: its style and its kind (1..kKinds).
    static constexpr int StyleAt(int index) { return index / kKinds; }
    static constexpr int KindAt(int index) { return index % kKinds + 1; }

    // The picture name and the character of an index from 0 to kPictures - 1; not checked.
    static constexpr std::string_view PictureAt(int index) {
        return kEntries[Slot(StyleAt(index))].pictures[Slot(KindAt(index) - 1)];
    }
    static constexpr std::string_view CharacterAt(int index) {
        return kEntries[Slot(StyleAt(index))].characters[Slot(KindAt(index) - 1)];
    }

    // The colour set the colour choice offers after `colourSet`: the next one, and the first
    // after the last (or after a set that is not in the table).
    static constexpr int NextColourSet(int colourSet) {
        return colourSet >= 0 && colourSet < kColourSets - 1 ? colourSet + 1 : 0;
    }

  private:
    static constexpr std::size_t Slot(int value) { return static_cast<std::size_t>(value); }
};

}  // namespace catalog
