// The engine's constant tables and the move encoding.

#include <gtest/gtest.h>

#include <string>

#include "EngineTestSupport.h"

namespace {

using namespace xqtest;

// A cell is row * 11 + column, with rank 9 on row 2 and file a in column 1. So a9 is 2 * 11 + 1 =
// 23, and e4 is (11 - 4) * 11 + 4 + 1 = 82. Cell numbers grow as the rank falls, which is easy to
// get backwards when reading offsets.
TEST(EngineTables, NamedSquaresFollowTheCellNumbering) {
    EXPECT_EQ(Api::A9, 23);
    EXPECT_EQ(Api::I9, 31);
    EXPECT_EQ(Api::E4, 82);
    EXPECT_EQ(Api::H2, 107);
    EXPECT_EQ(Api::E2, 104);
    EXPECT_EQ(Api::A0, 122);
    EXPECT_EQ(Api::I0, 130);
    // Ties all ninety names to the formula and back again, so the name parser, the numbering and
    // COORDINATES cannot drift apart.
    for (int rank = 0; rank <= 9; ++rank)
        for (int file = 0; file < 9; ++file) {
            const std::string name{char('a' + file), char('0' + rank)};
            EXPECT_EQ(sq(name), (11 - rank) * 11 + file + 1);
            EXPECT_EQ(Api::COORDINATES[sq(name)], name);
        }
}

// The border cells picked here sit right against the board: 22 and 32 flank rank 9, 131 follows
// i0, and 133 lies directly below a0. An off-by-one in the table's layout would put a real name on
// one of them.
TEST(EngineTables, CoordinatesNameEveryPlayingCellAndMarkTheBorder) {
    struct Case {
        int cell;
        const char* name;
    };
    for (const Case& c : {Case{Api::E0, "e0"}, Case{Api::I9, "i9"}, Case{131, "xx"}, Case{23, "a9"},
                          Case{27, "e9"}, Case{130, "i0"}, Case{0, "xx"}, Case{22, "xx"},
                          Case{32, "xx"}, Case{133, "xx"}, Case{153, "xx"}})
        EXPECT_EQ(Api::COORDINATES[c.cell], c.name) << "cell " << c.cell;

    // Nine files by ten ranks give 90. The count is needed besides the per-cell check, because the
    // name table and IsPlayingCell could agree with each other and still both be wrong.
    int playing = 0;
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
        const bool named = Api::COORDINATES[cell] != "xx";
        EXPECT_EQ(named, Api::IsPlayingCell(cell)) << "cell " << cell;
        playing += named;
    }
    EXPECT_EQ(playing, 90);
    EXPECT_EQ(Engine::squareToString(Api::E0), "e0");
    EXPECT_EQ(Engine::squareToString(0), "xx");
}

// Codes run from 0 for empty through 1..8 for Red and 9..16 for Black, so 17 is the first value
// free to mark off-board cells. Types start at 16 for a pawn and end at 23 for HIDE, and code that
// subtracts 16 or adds 8 relies on this.
TEST(EngineTables, PieceCodesTypesAndColours) {
    EXPECT_EQ(Api::PIECE_TYPE[Api::BLACK_HIDE], Api::HIDE);
    EXPECT_EQ(Api::HIDE, 23);
    EXPECT_EQ(Api::PIECE_COLOR[Api::BLACK_HIDE], Api::BLACK);
    EXPECT_EQ(Api::PIECE_COLOR[Api::EMPTY], Api::NO_COLOR);
    EXPECT_EQ(Api::PIECE_TYPE[Api::EMPTY], 0);
    EXPECT_EQ(Api::OFFBOARD, 17);
    // A Black code is the Red code plus 8, for every kind including the face-down marker.
    for (int red = Api::RED_PAWN; red <= Api::RED_HIDE; ++red) {
        EXPECT_EQ(Api::PIECE_COLOR[red], Api::RED);
        EXPECT_EQ(Api::PIECE_COLOR[red + 8], Api::BLACK);
        EXPECT_EQ(Api::PIECE_TYPE[red], Api::PIECE_TYPE[red + 8]);
        // Types follow the same order as the codes: the Red rook has code 6, so its type is 16 + 6
        // - 1 = 21.
        EXPECT_EQ(Api::PIECE_TYPE[red], Api::PAWN + red - 1);
        // Black weights are the negated Red ones, so adding up the weights of all pieces gives
        // Red's material minus Black's.
        EXPECT_EQ(Api::MATERIAL_WEIGHTS[red + 8], -Api::MATERIAL_WEIGHTS[red]);
    }
    // A character's position in this string is the piece code, so reordering the letters would
    // change the meaning of printed boards.
    EXPECT_EQ(std::string(Api::PIECE_TO_CHAR.begin(), Api::PIECE_TO_CHAR.end()),
              ".PABNCRKXpabncrkx");
}

TEST(EngineTables, CharToPieceKnowsTwentyLettersAndRejectsTheRest) {
    struct Case {
        char letter;
        int piece;
    };
    for (const Case& c : {Case{'P', Api::RED_PAWN},
                          Case{'A', Api::RED_ADVISOR},
                          Case{'B', Api::RED_BISHOP},
                          Case{'E', Api::RED_BISHOP},
                          Case{'N', Api::RED_KNIGHT},
                          Case{'H', Api::RED_KNIGHT},
                          Case{'C', Api::RED_CANNON},
                          Case{'R', Api::RED_ROOK},
                          Case{'K', Api::RED_KING},
                          Case{'X', Api::RED_HIDE},
                          Case{'p', Api::BLACK_PAWN},
                          Case{'a', Api::BLACK_ADVISOR},
                          Case{'b', Api::BLACK_BISHOP},
                          Case{'e', Api::BLACK_BISHOP},
                          Case{'n', Api::BLACK_KNIGHT},
                          Case{'h', Api::BLACK_KNIGHT},
                          Case{'c', Api::BLACK_CANNON},
                          Case{'r', Api::BLACK_ROOK},
                          Case{'k', Api::BLACK_KING},
                          Case{'x', Api::BLACK_HIDE},
                          Case{'Q', -1},
                          Case{'z', -1},
                          Case{'.', -1},
                          Case{'1', -1},
                          Case{' ', -1}})
        EXPECT_EQ(Api::CHAR_TO_PIECE(c.letter), c.piece) << "letter '" << c.letter << "'";

    // Twenty is the sixteen piece codes plus the second spellings E and H in both cases. The loop
    // covers every byte value, including those that become negative where char is signed, so a
    // lookup must cope with them too. The dot is rejected although it prints an empty cell.
    int known = 0;
    for (int c = 0; c < 256; ++c)
        known += Api::CHAR_TO_PIECE(static_cast<char>(c)) >= 0;
    EXPECT_EQ(known, 20);
    static_assert(Api::CHAR_TO_PIECE('H') == Api::RED_KNIGHT, "usable at compile time");
    // The preferred letters read back to their codes.
    for (int piece = Api::RED_PAWN; piece <= Api::BLACK_HIDE; ++piece)
        EXPECT_EQ(Api::CHAR_TO_PIECE(Api::PIECE_TO_CHAR[piece]), piece);
}

// Zone 2 is the colour's palace, 1 the rest of its own half, and 0 everything else, including the
// border and the other side's half. The palace is not marked 1, so a test for "own half" must
// accept any nonzero value.
TEST(EngineTables, ZonesMarkPalacesAndOwnHalves) {
    EXPECT_EQ(Api::BOARD_ZONES[Api::RED][Api::E1], 2);
    EXPECT_EQ(Api::BOARD_ZONES[Api::RED][Api::A4], 1);
    EXPECT_EQ(Api::BOARD_ZONES[Api::RED][Api::A5], 0);
    EXPECT_EQ(Api::BOARD_ZONES[Api::BLACK][Api::D9], 2);
    EXPECT_EQ(Api::BOARD_ZONES[Api::BLACK][Api::A5], 1);
    EXPECT_EQ(Api::BOARD_ZONES[Api::BLACK][Api::A4], 0);
    EXPECT_EQ(Api::BOARD_ZONES[Api::RED][Api::F2], 2);
    EXPECT_EQ(Api::BOARD_ZONES[Api::RED][Api::G2], 1);
    EXPECT_EQ(Api::BOARD_ZONES[Api::RED][Api::D3], 1);
    for (int color : {Api::RED, Api::BLACK}) {
        int palace = 0, half = 0;
        for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
            const int zone = Api::BOARD_ZONES[color][cell];
            palace += zone == 2;
            half += zone == 1;
            if (!Api::IsPlayingCell(cell)) {
                EXPECT_EQ(zone, 0) << "border cell " << cell;
            } else {
                // The two halves mirror each other.
                EXPECT_EQ(zone, Api::BOARD_ZONES[color ^ 1][Api::MIRROR_SQUARE[cell]]);
            }
        }
        EXPECT_EQ(palace, 9);
        // A half has 5 * 9 = 45 cells, and taking away the 9 of the palace leaves 36.
        EXPECT_EQ(half, 36);
    }
}

// The mirror keeps the file and turns rank r into 9 - r, so e4 (82) maps to e5 (71). Border cells
// all map to 0, itself a border cell, so a mirrored lookup from the border stays on the border.
TEST(EngineTables, MirrorReflectsAcrossTheRiver) {
    EXPECT_EQ(Api::MIRROR_SQUARE[Api::A9], Api::A0);
    EXPECT_EQ(Api::MIRROR_SQUARE[Api::A9], 122);
    EXPECT_EQ(Api::MIRROR_SQUARE[Api::E4], Api::E5);
    EXPECT_EQ(Api::MIRROR_SQUARE[Api::E4], 71);
    EXPECT_EQ(Api::MIRROR_SQUARE[Api::E1], Api::E8);
    EXPECT_EQ(Api::MIRROR_SQUARE[0], 0);
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
        if (!Api::IsPlayingCell(cell)) {
            EXPECT_EQ(Api::MIRROR_SQUARE[cell], 0) << "border cell " << cell;
            continue;
        }
        const std::string name(Api::COORDINATES[cell]);
        const std::string mirrored(Api::COORDINATES[Api::MIRROR_SQUARE[cell]]);
        EXPECT_EQ(mirrored[0], name[0]);
        EXPECT_EQ(mirrored[1] - '0', 9 - (name[1] - '0'));
        // Applying the mirror twice must return the starting cell. This holds for playing cells
        // only, since the border collapses to 0.
        EXPECT_EQ(Api::MIRROR_SQUARE[Api::MIRROR_SQUARE[cell]], cell);
    }
}

// The table is indexed by attacker * 15 + victim, using piece codes, and 225 entries cover
// attacker codes 0 to 14. For one victim a cheaper attacker scores higher: pawn takes rook is 706,
// king takes rook 700. Taking a piece of one's own colour scores 0.
TEST(EngineTables, CaptureOrderingTable) {
    EXPECT_EQ(Api::MVV_LVA.size(), 225u);
    struct Case {
        int attacker, victim, value;
    };
    for (const Case& c :
         {Case{Api::RED_PAWN, Api::BLACK_PAWN, 206}, Case{Api::BLACK_ROOK, Api::RED_KING, 700},
          Case{Api::RED_PAWN, Api::BLACK_ROOK, 706}, Case{Api::RED_KING, Api::BLACK_ROOK, 700},
          Case{Api::RED_CANNON, Api::BLACK_KNIGHT, 502},
          Case{Api::BLACK_BISHOP, Api::RED_KING, 705},  // stored as listed
          Case{Api::RED_ROOK, Api::RED_PAWN, 0}}) {
        const int index = c.attacker * 15 + c.victim;
        EXPECT_EQ(Api::MVV_LVA[index], c.value) << "index " << index;
    }
    EXPECT_EQ(Api::RED_PAWN * 15 + Api::BLACK_PAWN, 24);
    EXPECT_EQ(Api::BLACK_ROOK * 15 + Api::RED_KING, 217);
    // A capture by the Black king has no entry.
    EXPECT_GE(Api::BLACK_KING * 15 + Api::RED_PAWN, 225);
}

// Rows are numbered type - 16, from pawn at 0 to king at 6, and hold values from Red's point of
// view. Black reads the same row through MIRROR_SQUARE, so a change to one entry affects both
// sides.
TEST(EngineTables, PieceSquareValues) {
    struct Case {
        int type, square, value;
    };
    for (const Case& c :
         {Case{Api::PAWN, Api::E8, 120}, Case{Api::PAWN, Api::A3, 0}, Case{Api::PAWN, Api::C3, -2},
          Case{Api::PAWN, Api::E3, 4}, Case{Api::ROOK, Api::E4, 20}, Case{Api::ROOK, Api::A0, -2},
          Case{Api::ROOK, Api::A1, 8}, Case{Api::KNIGHT, Api::B0, -4},
          Case{Api::CANNON, Api::E8, -14}, Case{Api::ADVISOR, Api::G7, 42},
          Case{Api::BISHOP, Api::A2, 15}})
        EXPECT_EQ(Api::PST[c.type - 16][c.square], c.value)
            << "type " << c.type << " on " << Api::COORDINATES[c.square];
    // A Black pawn on e1 reads the Red pawn's e8 entry.
    EXPECT_EQ(Api::PST[Api::PAWN - 16][Api::MIRROR_SQUARE[Api::E1]], 120);
    // The king's row is zero throughout, so the king's placement adds nothing from this table, and
    // border cells are zero for every type.
    for (int type = 0; type < 7; ++type)
        for (int cell = 0; cell < Api::BOARD_SIZE; ++cell)
            if (!Api::IsPlayingCell(cell) || type == Api::KING - 16) {
                EXPECT_EQ(Api::PST[type][cell], 0) << "type " << type << " cell " << cell;
            }
}

TEST(EngineTables, OffsetsAgreeWithEachOther) {
    for (int j = 0; j < 4; ++j) {
        // A bishop's jump is exactly two diagonal steps in the same direction, so DIAGONALS[j]
        // also gives the cell between its start and its target.
        EXPECT_EQ(Api::BISHOP_MOVE_OFFSETS[j], 2 * Api::DIAGONALS[j]);
        for (int k = 0; k < 2; ++k) {
            // A jump passes over its leg and then one diagonal step further.
            const int rest = Api::KNIGHT_MOVE_OFFSETS[j][k] - Api::ORTHOGONALS[j];
            EXPECT_NE(std::find(Api::DIAGONALS.begin(), Api::DIAGONALS.end(), rest),
                      Api::DIAGONALS.end());
            // Seen from the attacked square s, a horse on s + offset jumps to s over a leg
            // that is s + DIAGONALS[j].
            const int fromHorse = -Api::KNIGHT_ATTACK_OFFSETS[j][k];
            // The check on the leg runs only when a matching jump turns up, so without this flag
            // an offset that matches nothing would pass unnoticed.
            bool found = false;
            for (int i = 0; i < 4; ++i)
                for (int m = 0; m < 2; ++m)
                    if (Api::KNIGHT_MOVE_OFFSETS[i][m] == fromHorse) {
                        found = true;
                        // With one rank being 11 cells, take a horse at s + 23 that reaches s by
                        // -23 over a leg at -11. The leg is at s + 23 - 11 = s + 12, diagonal to
                        // s. It stands next to the horse and not next to s, which is why attack
                        // lookups need their own table.
                        EXPECT_EQ(Api::KNIGHT_ATTACK_OFFSETS[j][k] + Api::ORTHOGONALS[i],
                                  Api::DIAGONALS[j]);
                    }
            EXPECT_TRUE(found);
        }
    }
    for (int color : {Api::RED, Api::BLACK}) {
        // Attack offsets lead from the attacked square back to the pawn, so the forward step is
        // reversed.
        EXPECT_EQ(Api::PAWN_ATTACK_OFFSETS[color][0], -Api::PAWN_MOVE_OFFSETS[color][0]);
        EXPECT_EQ(Api::PAWN_MOVE_OFFSETS[color][1], Api::LEFT);
        EXPECT_EQ(Api::PAWN_MOVE_OFFSETS[color][2], Api::RIGHT);
    }
    EXPECT_EQ(Api::PAWN_MOVE_OFFSETS[Api::RED][0], Api::UP);
    EXPECT_EQ(Api::PAWN_MOVE_OFFSETS[Api::BLACK][0], Api::DOWN);
}

// The sizes matter relative to each other: NO_HASH lies outside plus or minus INFINITY_SCORE, so
// it cannot equal a score within those bounds, and the gap of 1000 between MATE_VALUE and
// MATE_SCORE is wider than MAX_PLY.
TEST(EngineTables, SearchConstants) {
    EXPECT_EQ(Api::MAX_PLY, 64);
    EXPECT_EQ(Api::INFINITY_SCORE, 50000);
    EXPECT_EQ(Api::MATE_VALUE, 49000);
    EXPECT_EQ(Api::MATE_SCORE, 48000);
    EXPECT_EQ(Api::NO_HASH, 100000);
    EXPECT_EQ(Api::HASH_EXACT, 0);
    EXPECT_EQ(Api::HASH_ALPHA, 1);
    EXPECT_EQ(Api::HASH_BETA, 2);
    EXPECT_EQ(Api::ALL_MOVES, 0);
    EXPECT_EQ(Api::ONLY_CAPTURES, 1);
    EXPECT_EQ(Api::VERSION, "1.0");
    EXPECT_EQ(Api::MATERIAL_WEIGHTS[Api::RED_CANNON], 285);
    EXPECT_EQ(Api::MATERIAL_WEIGHTS[Api::RED_HIDE], 150);
}

// Source and target take eight bits each, enough for the highest playing cell, 130. The moving
// piece has bits 16..19. For h2e2 with the cannon (5) this gives 107 + 104 * 256 + 5 * 65536 =
// 354411.
TEST(EngineMoveEncoding, FieldsOccupyTheirBits) {
    const int move = Engine::encodeMove(Api::H2, Api::E2, Api::RED_CANNON, 0, 0);
    EXPECT_EQ(move, Api::H2 | (Api::E2 << 8) | (Api::RED_CANNON << 16));
    EXPECT_EQ(Engine::getSourceSquare(move), Api::H2);
    EXPECT_EQ(Engine::getTargetSquare(move), Api::E2);
    EXPECT_EQ(Engine::getSourcePiece(move), Api::RED_CANNON);
    EXPECT_EQ(Engine::getTargetPiece(move), 0);
    EXPECT_EQ(Engine::getCaptureFlag(move), 0);

    // The captured piece takes bits 20..24 so that a Black face-down marker (16) fits; the
    // capture flag is bit 25.
    const int capture = Engine::encodeMove(Api::E4, Api::E5, Api::RED_ROOK, Api::BLACK_HIDE, 1);
    EXPECT_EQ(capture, Api::E4 | (Api::E5 << 8) | (Api::RED_ROOK << 16) | (16 << 20) | (1 << 25));
    EXPECT_EQ(Engine::getTargetPiece(capture), Api::BLACK_HIDE);
    EXPECT_EQ(Engine::getCaptureFlag(capture), 1);
    EXPECT_EQ(Engine::getSourcePiece(capture), Api::RED_ROOK);

    // The Black king's code, 15, fills all four bits of the moving piece and borders directly on
    // the captured pawn's bit 20, so a mask of the wrong width in either getter would show up
    // here.
    const int king = Engine::encodeMove(Api::E9, Api::E8, Api::BLACK_KING, Api::RED_PAWN, 1);
    EXPECT_EQ(Engine::getSourcePiece(king), Api::BLACK_KING);
    EXPECT_EQ(Engine::getTargetPiece(king), Api::RED_PAWN);
    EXPECT_EQ(Engine::getSourceSquare(king), Api::E9);
    EXPECT_EQ(Engine::getTargetSquare(king), Api::E8);
    static_assert(Engine::getCaptureFlag(Engine::encodeMove(130, 23, 14, 7, 1)) == 1);
}

// Move 0 decodes to source and target cell 0, both named "xx". No move between playing cells can
// encode to 0, because their numbers start at 23. The a9i0 case shows that encoding and printing
// do not check whether a piece could make the move.
TEST(EngineMoveEncoding, MoveToString) {
    EXPECT_EQ(Engine::moveToString(0), "xxxx");
    EXPECT_EQ(Engine::moveToString(Engine::encodeMove(Api::H2, Api::E2, Api::RED_CANNON, 0, 0)),
              "h2e2");
    EXPECT_EQ(Engine::moveToString(Engine::encodeMove(Api::A9, Api::I0, Api::BLACK_ROOK, 0, 0)),
              "a9i0");
}

}  // namespace
