// Square and Piece: the engine's cell index and piece code, read through their types.

#include <gtest/gtest.h>

#include <string>

#include "engine/ChineseChessAIAPI.h"
#include "engine/Piece.h"
#include "engine/Square.h"

namespace {

using engine::Piece;
using engine::Square;

using Api = ChineseChessAIAPI;

TEST(Square, RankAndFileNameEveryPlayingCell) {
    int playing = 0;
    for (int rank = 0; rank <= 9; ++rank) {
        for (int file = 0; file <= 8; ++file) {
            const Square square = Square::Of(rank, file);
            const std::string name{char('a' + file), char('0' + rank)};
            ASSERT_TRUE(square.IsPlayingCell()) << name;
            EXPECT_EQ(square.Rank(), rank) << name;
            EXPECT_EQ(square.File(), file) << name;
            EXPECT_EQ(square.Name(), name);
            // Mirroring flips the rank and keeps the file, so a9 becomes a0 and e4 becomes e5; no
            // cell is its own mirror.
            EXPECT_EQ(square.Mirrored(), Square::Of(9 - rank, file)) << name;
            ++playing;
        }
    }
    EXPECT_EQ(playing, 90);
    // Two opposite corners tie the numbering to the engine's own constants; without them Of, Rank
    // and File could agree with each other on a layout the engine does not use.
    EXPECT_EQ(Square::Of(9, 0), Square(Api::A9));
    EXPECT_EQ(Square::Of(0, 8), Square(Api::I0));
    EXPECT_EQ(Square(Api::E4).Plus(Api::UP), Square(Api::E5));
}

TEST(Square, BorderCellsAreNoSquares) {
    for (const int cell : {0, 22, 32, 131, 153}) {
        EXPECT_FALSE(Square(cell).IsPlayingCell()) << cell;
        // A border cell has no name and no mirror: it gives "xx" and the default Square, whose
        // index 0 is itself a border cell.
        EXPECT_EQ(Square(cell).Name(), "xx") << cell;
        EXPECT_EQ(Square(cell).Mirrored(), Square()) << cell;
    }
    EXPECT_EQ(Square().Index(), 0);
}

TEST(Piece, ColourTypeAndLetterOfEveryCode) {
    // Indexed by piece code, so its order must follow the codes: the dot for EMPTY, then Red in
    // capitals, then Black with the types in the same order.
    const std::string letters = ".PABNCRKXpabncrkx";
    for (int code = Api::EMPTY; code <= Api::BLACK_HIDE; ++code) {
        const Piece piece(code);
        EXPECT_EQ(piece.Letter(), letters[code]) << code;
        EXPECT_EQ(piece.IsPiece(), code != Api::EMPTY) << code;
        if (!piece.IsPiece()) continue;
        EXPECT_EQ(Piece::Of(piece.Color(), piece.Type()), piece) << code;
        EXPECT_EQ(piece.Color(), code < Api::BLACK_PAWN ? Api::RED : Api::BLACK) << code;
        EXPECT_EQ(piece.IsKing(), piece.Type() == Api::KING) << code;
        EXPECT_EQ(Piece::FromLetter(piece.Letter()), piece) << code;
    }
    EXPECT_TRUE(Piece().IsEmpty());
    EXPECT_EQ(Piece().Color(), Api::NO_COLOR);
    EXPECT_TRUE(Piece(Api::OFFBOARD).IsOffboard());
    EXPECT_FALSE(Piece(Api::OFFBOARD).IsPiece());
    // Weight carries the side in its sign, so a black piece counts below zero.
    EXPECT_EQ(Piece(Api::BLACK_ROOK).Weight(), -600);
    EXPECT_EQ(Piece(Api::RED_PAWN).TypeIndex(), 0);
}

TEST(Piece, FenLettersIncludingTheAlternatives) {
    struct Case {
        char letter;
        int code;
    };
    for (const Case c :
         {Case{'H', Api::RED_KNIGHT}, Case{'h', Api::BLACK_KNIGHT}, Case{'E', Api::RED_BISHOP},
          Case{'e', Api::BLACK_BISHOP}, Case{'x', Api::BLACK_HIDE}}) {
        ASSERT_TRUE(Piece::FromLetter(c.letter)) << c.letter;
        EXPECT_EQ(*Piece::FromLetter(c.letter), Piece(c.code)) << c.letter;
    }
    // The dot that Letter gives for an empty cell is not read back as a piece.
    for (const char letter : {'q', 'Z', '.', '1', ' '})
        EXPECT_FALSE(Piece::FromLetter(letter)) << letter;
}

}  // namespace
