/*
 * Checks the numbering of the piece pictures, then the pictures themselves, by looking at pixels
 * rather than at stored reference images. Indices run in blocks of seven: Red, Black's first
 * colour set, Black's second. Ink is measured only inside a disc around the character, by colour
 * class to tell the sides apart and by shape mask to tell the characters apart.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "ArtTestSupport.h"
#include "art/ArtLibrary.h"
#include "art/ArtNames.h"
#include "art/PieceSprites.h"

using art::ArtLibrary;
using art::ArtNames;
using art::PieceSprites;
using hostsdltest::CountInk;
using hostsdltest::InkCount;
using hostsdltest::InkMask;
using hostsdltest::Overlap;
using Kind = board::ChineseChessType;

namespace {

// The area of the character, inside the engraved ring, of a picture at scale 2.
constexpr float kCentreX = 76.0f;
// These are pixels, not art units: at scale one the centre would be (38, 37) and the radius 23.
// Anything measured with them has to be drawn at scale 2.
constexpr float kCentreY = 74.0f;
constexpr float kCharacterRadius = 46.0f;

// The result of Get is dereferenced unchecked, so the name must be one the library knows.
InkCount CharacterInk(ArtLibrary& art, std::string_view name) {
    return CountInk(*art.Get(name, 2.0f), kCentreX, kCentreY, kCharacterRadius);
}

}  // namespace

TEST(PieceSprites, FollowTheGameConfigurationOrder) {
    const Kind kinds[] = {Kind::Pawn,   Kind::BiShop, Kind::Elephant, Kind::Knight,
                          Kind::Cannon, Kind::Rook,   Kind::King};
    for (const Kind kind : kinds) {
        // The enumerator's value is part of the contract, with Pawn at 1 and King at 7. A Knight
        // is 4, which gives index 3 for Red, 10 for Black's first set and 17 for the second.
        const int t = static_cast<int>(kind);
        EXPECT_EQ(PieceSprites::Index(board::Team::Red, kind), t - 1);
        EXPECT_EQ(PieceSprites::Index(board::Team::Black, kind, 0), 6 + t);
        EXPECT_EQ(PieceSprites::Index(board::Team::Black, kind, 1), 13 + t);
        for (const int index : {t - 1, 6 + t, 13 + t})
            EXPECT_EQ(PieceSprites::Kind(index), kind);
    }
    // Index answers -1 when there is no such picture, here for an empty square and for a third
    // colour set.
    EXPECT_EQ(PieceSprites::Index(board::Team::Red, Kind::Empty), -1);
    EXPECT_EQ(PieceSprites::Index(board::Team::Black, Kind::Rook, 2), -1);
    // The next four checks sit on the block borders: 6 is Red's last, 7 Black's first, and 13 and
    // 14 lie either side of the change of colour set.
    EXPECT_EQ(PieceSprites::TeamOf(6), board::Team::Red);
    EXPECT_EQ(PieceSprites::TeamOf(7), board::Team::Black);
    EXPECT_EQ(PieceSprites::ColourSet(13), 0);
    EXPECT_EQ(PieceSprites::ColourSet(14), 1);

    EXPECT_EQ(PieceSprites::Name(0), "piece_red_pawn");
    EXPECT_EQ(PieceSprites::Name(6), "piece_red_king");
    EXPECT_EQ(PieceSprites::Name(10), "piece_black_knight");
    EXPECT_EQ(PieceSprites::Name(20), "piece_black_alt_king");
    // Red's and Black's traditional characters, Pawn to King.
    const char* red[] = {"兵", "仕", "相", "傌", "炮", "俥", "帥"};
    const char* black[] = {"卒", "士", "象", "馬", "砲", "車", "將"};
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(PieceSprites::Character(slot), red[slot]);
        EXPECT_EQ(PieceSprites::Character(7 + slot), black[slot]);
        EXPECT_EQ(PieceSprites::Character(14 + slot), black[slot]);
    }
}

TEST(PieceArt, InkColoursMatchTeamAndColourSet) {
    std::ostringstream diagnostics;
    ArtLibrary art({}, diagnostics);
    for (int index = 0; index < PieceSprites::kCount; ++index) {
        const InkCount ink = CharacterInk(art, PieceSprites::Name(index));
        SCOPED_TRACE(PieceSprites::Name(index));
        if (PieceSprites::TeamOf(index) == board::Team::Red) {
            EXPECT_GT(ink.red, 150);
            // Exactly zero, so neither the wood nor the blended edges of the strokes may fall into
            // another ink class. A change of wood colour can break this as easily as a change of
            // ink.
            EXPECT_EQ(ink.black + ink.green, 0);
        } else if (PieceSprites::ColourSet(index) == 0) {
            EXPECT_GT(ink.black, 150);
            EXPECT_EQ(ink.red + ink.green, 0);
        } else {
            EXPECT_GT(ink.green, 150);
            EXPECT_EQ(ink.red + ink.black, 0);
        }
    }
    const InkCount hidden = CharacterInk(art, ArtNames::kPieceHidden);
    EXPECT_EQ(hidden.red + hidden.black + hidden.green, 0) << "the face-down piece is plain";
}

TEST(PieceArt, EachKindShowsItsOwnCharacterInBothBlackColourSets) {
    std::ostringstream diagnostics;
    ArtLibrary art({}, diagnostics);
    // This reference relies on the library's cache keeping the picture, so Clear must not be
    // called while the masks are being built.
    const auto& plain = *art.Get(ArtNames::kPieceHidden, 2.0f);
    std::vector<std::vector<bool>> masks;
    for (int index = 0; index < PieceSprites::kCount; ++index) {
        // Masks are stored in index order, which lets the slot offsets 7 and 14 below pick the
        // same kind in each Black set. They record difference from the plain piece, not colour, so
        // black and green strokes can be compared.
        masks.push_back(InkMask(*art.Get(PieceSprites::Name(index), 2.0f), plain, kCentreX,
                                kCentreY, kCharacterRadius));
    }
    for (int slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE(PieceSprites::Name(7 + slot));
        EXPECT_GT(Overlap(masks[7 + slot], masks[14 + slot]), 0.95) << "same character";
        EXPECT_LT(Overlap(masks[slot], masks[7 + slot]), 0.8) << "Red and Black differ";
        // Starting after `slot` visits each pair once, 21 per team, and avoids comparing a mask
        // with itself.
        for (int other = slot + 1; other < 7; ++other) {
            EXPECT_LT(Overlap(masks[slot], masks[other]), 0.8);
            EXPECT_LT(Overlap(masks[7 + slot], masks[7 + other]), 0.8);
        }
    }
}
