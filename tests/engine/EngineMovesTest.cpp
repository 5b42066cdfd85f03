// Move generation, the attack test, making and taking back moves, and perft counts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using namespace xqtest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// The start has no move that exposes a king, so the pseudo-legal list and the legal list both hold
// 44 moves. Two of these are captures, which leaves the 42 quiet ones counted below. Equal sizes
// would break if either generator dropped or doubled a move.
TEST(EngineGeneration, ClassicStart) {
    auto engine = loaded(kClassicStart);
    const auto all = engine->generateMoves(Api::ALL_MOVES);
    EXPECT_EQ(all.size(), 44u);
    EXPECT_EQ(engine->generateLegalMoves().size(), 44u);
    int quiet = 0;
    for (const MoveStackItem& item : all) {
        if (Engine::getCaptureFlag(item.move)) continue;
        ++quiet;
        // A quiet move takes its score from the history table, so zero holds only on an engine
        // that has not searched yet. Running a search before this loop could change the scores.
        EXPECT_EQ(item.score, 0) << "quiet moves score their (empty) history";
    }
    EXPECT_EQ(quiet, 42);
    // Cells are visited in index order: the pawns of rank 3 come first, each forward only.
    const std::vector<std::string> texts = moveStrings(all);
    // The sequence is compared, not just the set. A change to the order in which cells are visited
    // or offsets are tried fails here even when the same moves come out.
    EXPECT_THAT(std::vector<std::string>(texts.begin(), texts.begin() + 5),
                ElementsAre("a3a4", "c3c4", "e3e4", "g3g4", "i3i4"));

    // Each cannon can take the horse behind the other side's cannon.
    const auto captures = engine->generateMoves(Api::ONLY_CAPTURES);
    EXPECT_THAT(moveStrings(captures), ElementsAre("b2b9", "h2h9"));
    for (const MoveStackItem& item : captures) {
        // The table is flat with 15 entries per attacker: the row is the capturing piece, the
        // column the captured one. The literal on the next line pins the value as well, so the
        // cannon-takes-horse entry must be 502, giving 10000 + 502. The base of 10000 keeps
        // captures apart from quiet moves with an empty history.
        EXPECT_EQ(item.score, 10000 + Api::MVV_LVA[Api::RED_CANNON * 15 + Api::BLACK_KNIGHT]);
        EXPECT_EQ(item.score, 10502);
        EXPECT_EQ(Engine::getTargetPiece(item.move), Api::BLACK_KNIGHT);
        EXPECT_EQ(Engine::getCaptureFlag(item.move), 1);
    }
}

// One position and the moves expected from a single square. FEN ranks run from 9 down to 0 and
// files from a to i, so the third group of a string is rank 7. The last letter is the side to
// move, which must own the piece on the square if any moves are expected.
struct PieceCase {
    const char* name;
    const char* fen;
    int mode;
    const char* square;
    // 1 asks for captures only and 0 for captures and quiet moves together. The cannon rows rely
    // on this: with 1, an empty list means that nothing can be taken, not that the cannon is
    // stuck.
    int onlyCaptures;
    std::vector<std::string> moves;
    bool ordered;  // the order of the offsets is part of the expectation
};

// The rows come in near-identical pairs that differ in one condition, so a failure points at one
// rule. The horse on b0 reaches d1, a2 and c2; a pawn on b1 blocks its upper leg and leaves only
// d1, while an elephant on c0 blocks the right leg and leaves a2 and c2. The guard and elephant
// rows do the same with the game mode, where being face-up lifts the zone limit only in Hide.
const std::vector<PieceCase>& pieceCases() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<PieceCase> cases = {
        {"rook stops before own pieces",
         "4k4/9/9/9/9/9/P8/9/9/RN2K4 w",
         kClassic,
         "a0",
         0,
         {"a0a1", "a0a2"},
         false},
        {"rook captures the first enemy",
         "4k4/9/9/9/9/p8/9/9/9/R3K4 w",
         kClassic,
         "a0",
         0,
         {"a0a1", "a0a2", "a0a3", "a0a4", "a0b0", "a0c0", "a0d0"},
         false},
        {"crossed Red pawn: forward, left, right",
         "4k4/9/9/9/4P4/9/9/9/9/3K5 w",
         kClassic,
         "e5",
         0,
         {"e5e6", "e5d5", "e5f5"},
         true},
        {"Red pawn on its own side: forward only",
         "4k4/9/9/9/9/4P4/9/9/9/3K5 w",
         kClassic,
         "e4",
         0,
         {"e4e5"},
         true},
        {"crossed Black pawn",
         "4k4/9/9/9/9/4p4/9/9/9/3K5 b",
         kClassic,
         "e4",
         0,
         {"e4e3", "e4d4", "e4f4"},
         true},
        {"Black pawn on its own side",
         "4k4/9/9/9/4p4/9/9/9/9/3K5 b",
         kClassic,
         "e5",
         0,
         {"e5e4"},
         true},
        {"pawn on the last rank and the edge",
         "P3k4/9/9/9/9/9/9/9/9/3K5 w",
         kClassic,
         "a9",
         0,
         {"a9b9"},
         true},
        {"horse with free legs",
         "4k4/9/9/9/9/9/9/9/9/1N2K4 w",
         kClassic,
         "b0",
         0,
         {"b0d1", "b0a2", "b0c2"},
         true},
        {"horse with its upper leg blocked",
         "4k4/9/9/9/9/9/9/9/1P7/1N2K4 w",
         kClassic,
         "b0",
         0,
         {"b0d1"},
         false},
        {"horse with its right leg blocked",
         "4k4/9/9/9/9/9/9/9/9/1NB1K4 w",
         kClassic,
         "b0",
         0,
         {"b0a2", "b0c2"},
         false},
        {"horse captures", "4k4/9/9/9/9/9/9/2p6/9/1N2K4 w", kClassic, "b0", 1, {"b0c2"}, false},
        {"cannon takes over one screen",
         "1n2k4/9/1p7/9/9/9/9/1C7/9/4K4 w",
         kClassic,
         "b2",
         1,
         {"b2b9"},
         false},
        {"cannon with nothing behind the screen",
         "4k4/9/1p7/9/9/9/9/1C7/9/4K4 w",
         kClassic,
         "b2",
         1,
         {},
         false},
        {"cannon behind two pieces takes the second",
         "1n2k4/1p7/1p7/9/9/9/9/1C7/9/4K4 w",
         kClassic,
         "b2",
         1,
         {"b2b8"},
         false},
        {"cannon does not take its own piece",
         "1n2k4/1P7/1p7/9/9/9/9/1C7/9/4K4 w",
         kClassic,
         "b2",
         1,
         {},
         false},
        {"cannon cannot take an adjacent piece",
         "4k4/9/9/9/9/9/9/1Cp6/9/4K4 w",
         kClassic,
         "b2",
         0,
         {"b2a2", "b2b3", "b2b4", "b2b5", "b2b6", "b2b7", "b2b8", "b2b9", "b2b1", "b2b0"},
         false},
        {"king stays in the palace",
         "4k4/9/9/9/9/9/9/9/9/3K5 w",
         kClassic,
         "d0",
         0,
         {"d0e0", "d0d1"},
         false},
        {"Black king stays in the palace",
         "5k3/9/9/9/9/9/9/9/9/3K5 b",
         kClassic,
         "f9",
         0,
         {"f9e9", "f9f8"},
         false},
        {"Classic guard in the palace corner",
         "4k4/9/9/9/9/9/9/9/9/3AK4 w",
         kClassic,
         "d0",
         0,
         {"d0e1"},
         false},
        {"Classic guard in the palace centre",
         "4k4/9/9/9/9/9/9/9/4A4/3K5 w",
         kClassic,
         "e1",
         0,
         {"e1d2", "e1f2", "e1f0"},
         false},
        {"Classic guard may not leave the palace",
         "4k4/9/9/9/9/9/9/5A3/9/4K4 w",
         kClassic,
         "f2",
         0,
         {"f2e1"},
         false},
        {"Hide face-down guard keeps to the palace",
         "4k4/9/9/9/9/9/9/9/9/3XK4 w",
         kHide,
         "d0",
         0,
         {"d0e1"},
         false},
        {"Hide face-up guard leaves the palace",
         "4k4/9/9/9/9/9/9/5A3/9/4K4 w",
         kHide,
         "f2",
         0,
         {"f2e3", "f2g3", "f2e1", "f2g1"},
         false},
        {"Classic elephant stays on its side",
         "4k4/9/9/9/9/2B6/9/9/9/4K4 w",
         kClassic,
         "c4",
         0,
         {"c4a2", "c4e2"},
         false},
        {"Hide face-up elephant crosses the river",
         "4k4/9/9/9/9/2B6/9/9/9/4K4 w",
         kHide,
         "c4",
         0,
         {"c4a6", "c4e6", "c4a2", "c4e2"},
         false},
        {"Hide face-down elephant stays on its side",
         "4k4/9/9/9/9/9/9/9/9/2X1K4 w",
         kHide,
         "c0",
         0,
         {"c0a2", "c0e2"},
         false},
        {"elephant eye blocked",
         "4k4/9/9/9/9/9/9/9/1P7/2B1K4 w",
         kClassic,
         "c0",
         0,
         {"c0e2"},
         false},
        {"Hide face-down rook moves as a rook",
         "4k4/9/9/9/9/9/9/9/9/XP2K4 w",
         kHide,
         "a0",
         0,
         {"a0a1", "a0a2", "a0a3", "a0a4", "a0a5", "a0a6", "a0a7", "a0a8", "a0a9"},
         false},
        {"Hide Black marker of unknown kind never moves",
         "4k4/9/9/9/4x4/9/9/9/9/3K5 b",
         kHide,
         "e5",
         0,
         {},
         false},
        {"Hide Red marker of unknown kind never moves",
         "4k4/9/9/9/4X4/9/9/9/9/3K5 w",
         kHide,
         "e5",
         0,
         {},
         false},
        {"Classic marker never moves", "4k4/9/9/9/9/9/9/9/9/X3K4 w", kClassic, "a0", 0, {}, false},
        {"a face-down marker can be captured",
         "4k4/9/9/9/4x4/4R4/9/9/9/3K5 w",
         kHide,
         "e4",
         1,
         {"e4e5"},
         false},
    };
    return cases;
}

TEST(EngineGeneration, PieceMoves) {
    for (const PieceCase& c : pieceCases()) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.fen);
        auto engine = loaded(c.fen, c.mode);
        const std::vector<std::string> moves = movesFrom(*engine, c.square, c.onlyCaptures);
        // Rows marked as ordered fix the sequence too, as with the crossed Red pawn, which must
        // give e5e6, then e5d5, then e5f5. For the others any order passes, but a missing, extra
        // or doubled move still fails.
        if (c.ordered)
            EXPECT_THAT(moves, ElementsAreArray(c.moves));
        else
            EXPECT_THAT(moves, UnorderedElementsAreArray(c.moves));
    }
}

// Checks the score, the captured piece and the flag packed into a move. The generator is
// pseudo-legal and does list the capture of a king, as the a0e0 row shows; that is only possible
// here because the position is loaded with the king already attacked and the other side to move.
TEST(EngineGeneration, CaptureScores) {
    struct Case {
        const char* fen;
        int mode;
        const char* move;
        int score;
        int captured;
    };
    // Each score is 10000 plus the table entry: pawn takes pawn adds 206, rook takes king adds
    // 700, and the Black king adds nothing. In the last row the victim is the face-down marker
    // itself, so the marker has its own column and the move records it as the captured piece.
    const Case cases[] = {
        {"4k4/9/9/9/4p4/4P4/9/9/9/3K5 w", kClassic, "e4e5", 10206, Api::BLACK_PAWN},
        // A capture by the Black king has no table entry.
        {"4k4/4P4/9/9/9/9/9/9/9/3K5 b", kClassic, "e9e8", 10000, Api::RED_PAWN},
        {"4k4/9/9/9/9/9/9/9/9/r3K4 b", kClassic, "a0e0", 10000 + 700, Api::RED_KING},
        {"4k4/9/9/9/4x4/4R4/9/9/9/3K5 w", kHide, "e4e5",
         10000 + Api::MVV_LVA[Api::RED_ROOK * 15 + Api::BLACK_HIDE], Api::BLACK_HIDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.move);
        auto engine = loaded(c.fen, c.mode);
        // Without this flag the test would pass when the generator leaves the capture out, since
        // the checks inside the loop would not run.
        bool found = false;
        for (const MoveStackItem& item : engine->generateMoves(Api::ONLY_CAPTURES)) {
            if (Engine::moveToString(item.move) != c.move) continue;
            found = true;
            EXPECT_EQ(item.score, c.score);
            EXPECT_EQ(Engine::getTargetPiece(item.move), c.captured);
            EXPECT_EQ(Engine::getCaptureFlag(item.move), 1);
        }
        EXPECT_TRUE(found);
    }
}

TEST(EngineGeneration, BannedMoveIsNeverGenerated) {
    auto engine = loaded(kClassicStart);
    // The id has to be read before the search sets the ban. Afterwards moveFromString no longer
    // finds the move and returns 0, so there would be nothing to compare GetBanMoveId with.
    const int ban = engine->moveFromString("h2e2");
    // The second argument names the move to leave out. The ban outlasts the search, and the board
    // is back at the root when the call returns, which is why the generator can be tested directly
    // afterwards: 44 - 1 = 43.
    engine->searchPosition(1, "h2e2");
    EXPECT_EQ(engine->GetBanMoveId(), ban);
    EXPECT_THAT(moveStrings(engine->generateMoves(Api::ALL_MOVES)), Not(testing::Contains("h2e2")));
    EXPECT_EQ(engine->generateMoves(Api::ALL_MOVES).size(), 43u);
    EXPECT_EQ(engine->moveFromString("h2e2"), 0) << "move strings read through the generator";
    EXPECT_EQ(engine->Perft(1), 43u);

    // A banned capture is left out of the captures too.
    auto captures = loaded(kClassicStart);
    // A second engine is used because the first still carries the ban on h2e2. The start has two
    // captures, so banning b2b9 must leave h2h9 alone.
    captures->searchPosition(1, "b2b9");
    EXPECT_THAT(moveStrings(captures->generateMoves(Api::ONLY_CAPTURES)), ElementsAre("h2h9"));

    // Deeper in the tree the same move is still left out.
    ASSERT_EQ(engine->makeMove(engine->moveFromString("a3a4")), 1);
    // Black's reply hands the move back to Red, for whom h2e2 would be possible again. The pawn
    // that left a3 opens that square to the rook, so the count is 44 + 1 - 1 = 44.
    ASSERT_EQ(engine->makeMove(engine->moveFromString("a6a5")), 1);
    EXPECT_THAT(moveStrings(engine->generateMoves(Api::ALL_MOVES)), Not(testing::Contains("h2e2")));
    EXPECT_EQ(engine->generateMoves(Api::ALL_MOVES).size(), 44u) << "one banned, a0a3 gained";
}

// A ban belongs to the search it came with: a position loaded afterwards has every legal move,
// also when the banned move appears in it again (the same piece, squares and capture).
TEST(EngineGeneration, BanEndsWithANewPosition) {
    // The ban is set in bannedIn, then fen is loaded into the same engine and the move is looked
    // for there.
    struct Case {
        const char* bannedIn;
        const char* fen;
        const char* move;
    };
    // Two rows load the same position again and one repeats a capture. The third changes the kings
    // and adds a pawn but keeps the horse on c8, so c8b6 is the identical move in a different
    // position. A ban cleared only when the position differs, or only when it is the same, would
    // fail one of these.
    const Case cases[] = {
        {kClassicStart.data(), kClassicStart.data(), "h2e2"},
        {"3k5/2N6/9/9/9/9/9/9/9/4K4 w", "3k5/2N6/9/9/9/9/9/9/9/4K4 w", "c8b6"},
        {"3k5/2N6/9/9/9/9/9/9/9/4K4 w", "4k4/2N6/9/9/9/4P4/9/9/9/3K5 w", "c8b6"},
        {kClassicStart.data(), kClassicStart.data(), "b2b9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.move);
        auto engine = loaded(c.bannedIn);
        engine->searchPosition(1, c.move);
        // Makes sure that a ban was in force; otherwise the check for 0 after setBoard would prove
        // nothing.
        ASSERT_NE(engine->GetBanMoveId(), 0);
        engine->setBoard(c.fen, kClassic);
        EXPECT_EQ(engine->GetBanMoveId(), 0);
        EXPECT_THAT(moveStrings(engine->generateLegalMoves()), testing::Contains(c.move));
        // moveFromString gives 0 for a move the generator withholds, so getting the same text back
        // shows that reading moves works again as well as listing them.
        EXPECT_EQ(Engine::moveToString(engine->moveFromString(c.move)), c.move);
    }
}

// The color in a row is the attacking side, not the owner of the square. The square may be empty,
// as with E8 in the pawn rows, so the test must not depend on what stands there.
TEST(EngineAttacks, SquareAttackedCases) {
    struct Case {
        const char* name;
        const char* fen;
        int mode;
        int square;
        int color;
        int attacked;
    };
    // Many rows add one blocker to the row before. The horse on e2 attacks d0 through its leg on
    // e1, and a pawn on e1 stops it. The cannon needs exactly one piece between: e0 occupied with
    // the cannon on f0 attacks d0, while none or two do not. The river row has a Red pawn on d3
    // attacking e3 sideways, although the generator would not let it move there before crossing.
    const Case cases[] = {
        {"pawn from behind", "5k3/9/4P4/9/9/9/9/9/9/3K5 w", kClassic, Api::E8, Api::RED, 1},
        {"pawn from the left", "5k3/3P5/9/9/9/9/9/9/9/3K5 w", kClassic, Api::E8, Api::RED, 1},
        {"pawn from the right", "5k3/5P3/9/9/9/9/9/9/9/3K5 w", kClassic, Api::E8, Api::RED, 1},
        {"pawns do not attack backwards", "4Pk3/9/9/9/9/9/9/9/9/3K5 w", kClassic, Api::E8, Api::RED,
         0},
        {"the attack test ignores the river", "5k3/9/9/9/9/9/3P5/9/9/3K5 w", kClassic, Api::E3,
         Api::RED, 1},
        {"Black pawn attacks downwards", "5k3/9/9/9/9/9/4p4/9/9/3K5 w", kClassic, Api::E2,
         Api::BLACK, 1},
        {"Black pawn not backwards", "5k3/9/9/9/9/9/4p4/9/9/3K5 w", kClassic, Api::E4, Api::BLACK,
         0},
        {"facing kings: Red on Black", "4k4/9/9/9/9/9/9/9/9/4K4 w", kClassic, Api::E9, Api::RED, 1},
        {"facing kings: Black on Red", "4k4/9/9/9/9/9/9/9/9/4K4 w", kClassic, Api::E0, Api::BLACK,
         1},
        {"kings with a piece between", "4k4/9/9/9/4P4/9/9/9/9/4K4 w", kClassic, Api::E0, Api::BLACK,
         0},
        {"rook along the rank", "5k3/9/9/9/9/9/9/9/9/3K1r3 w", kClassic, Api::D0, Api::BLACK, 1},
        {"rook behind a piece", "5k3/9/9/9/9/9/9/9/9/3KPr3 w", kClassic, Api::D0, Api::BLACK, 0},
        {"cannon over one screen", "5k3/9/9/9/9/9/9/9/9/3KPc3 w", kClassic, Api::D0, Api::BLACK, 1},
        {"cannon without a screen", "5k3/9/9/9/9/9/9/9/9/3K1c3 w", kClassic, Api::D0, Api::BLACK,
         0},
        {"cannon over two screens", "5k3/9/9/9/9/9/9/9/9/3KPPc2 w", kClassic, Api::D0, Api::BLACK,
         0},
        {"horse with a free leg", "5k3/9/9/9/9/9/9/4n4/9/3K5 w", kClassic, Api::D0, Api::BLACK, 1},
        {"horse with a blocked leg", "5k3/9/9/9/9/9/9/4n4/4P4/3K5 w", kClassic, Api::D0, Api::BLACK,
         0},
        {"horse from the side", "5k3/9/9/9/9/9/9/9/1n7/3K5 w", kClassic, Api::D0, Api::BLACK, 1},
        {"Classic guard does not attack", "5k3/9/9/9/9/9/9/9/4a4/3K5 w", kClassic, Api::D0,
         Api::BLACK, 0},
        {"Hide guard attacks diagonally", "5k3/9/9/9/9/9/9/9/4a4/3K5 w", kHide, Api::D0, Api::BLACK,
         1},
        {"Classic elephant does not attack", "5k3/9/9/9/9/9/9/5b3/9/3K5 w", kClassic, Api::D0,
         Api::BLACK, 0},
        {"Hide elephant attacks over a free eye", "5k3/9/9/9/9/9/9/5b3/9/3K5 w", kHide, Api::D0,
         Api::BLACK, 1},
        {"Hide elephant with a blocked eye", "5k3/9/9/9/9/9/9/5b3/4P4/3K5 w", kHide, Api::D0,
         Api::BLACK, 0},
        {"nothing attacks", "5k3/9/9/9/9/9/9/9/9/3K5 w", kHide, Api::D0, Api::BLACK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.fen);
        auto engine = loaded(c.fen, c.mode);
        // The result is compared as a number, so an attack must be reported as exactly 1 and not
        // as some other nonzero value.
        EXPECT_EQ(engine->isSquareAttacked(c.square, c.color), c.attacked);
    }
}

TEST(EngineMakeMove, MoveExposingTheKingIsRefused) {
    struct Case {
        const char* fen;
        const char* move;
        int made;
    };
    // Pairs of rows show that the same piece may move in one direction and not in another. The
    // rook on e4 shields e0 from the king on e9: going to d4 opens the file, going to e5 keeps it
    // closed. In the last row the cannon on e5 shoots over the pawn on e3, so it hits e1 as well
    // as e0.
    const Case cases[] = {
        {"4k4/9/9/9/9/4R4/9/9/9/4K4 w", "e4d4", 0},  // leaves the kings facing
        {"4k4/9/9/9/9/4R4/9/9/9/4K4 w", "e4e5", 1},  // stays on the file
        {"4k4/9/9/9/9/9/9/9/9/3K5 w", "d0e0", 0},    // walks into the open file
        {"3k5/9/9/9/9/9/9/9/9/4K1r2 w", "e0f0", 0},  // walks onto the rook's rank
        {"3k5/9/9/9/9/9/9/9/9/4K1r2 w", "e0e1", 1},
        {"3k5/9/9/9/4c4/9/4P4/9/9/4K4 w", "e0e1", 0},  // still in the cannon's line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.move);
        auto engine = loaded(c.fen);
        const Snapshot before = snapshot(*engine);
        const int move = engine->moveFromString(c.move);
        // A move that makeMove will refuse must still be found by moveFromString, which reads
        // pseudo-legal moves. A 0 here would mean a wrong row, and the refusal below would then be
        // for another reason.
        ASSERT_NE(move, 0);
        EXPECT_EQ(engine->makeMove(move), c.made);
        // A refused move is undone by makeMove itself. The caller must not call takeBack after a
        // 0, because no record is left for it.
        if (c.made == 0) expectSameState(before, snapshot(*engine));
    }
}

// Every legal move of these positions is made and taken back; captures, king moves and the
// Hide game's face-down pieces are among them.
struct RoundTripCase {
    const char* fen;
    int mode;
    // Handed to snapshot for both sides of each comparison. It is false only for the position in
    // which every piece except the kings is face-down.
    bool deterministicEvaluation;
};

// The first row starts its counter at 7, so a quiet move must raise it to 8 and a capture must
// drop it to 0. Taking back a capture must then bring 7 back, which can only work if the old value
// was stored with the move.
const RoundTripCase kRoundTrips[] = {
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 7 1", kClassic, true},
    {"r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w", kClassic, true},
    {"2bak4/4a4/4b4/9/2n1c4/9/4N4/2C6/3R5/4K4 b", kClassic, true},
    {"3ak4/4a4/9/2P1P1P2/9/9/p1p3p2/9/4A4/3AK4 w", kClassic, true},
    {"4k4/4P4/9/9/9/9/9/9/9/3K5 b", kClassic, true},
    {"5k3/9/9/9/9/2B6/9/9/9/3AK4 w", kHide, true},
    {"4k4/9/9/9/4x4/4R4/9/9/9/3K5 w", kHide, true},
    {"xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX b", kHide, false},
};

TEST(EngineMakeMove, MakeAndTakeBackRestoreEverything) {
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE(c.fen);
        auto engine = loaded(c.fen, c.mode);
        const Snapshot before = snapshot(*engine, c.deterministicEvaluation);
        int made = 0;
        for (const MoveStackItem& item : engine->generateMoves(Api::ALL_MOVES)) {
            const int move = item.move;
            const std::string text = Engine::moveToString(move);
            SCOPED_TRACE(text);
            // Pseudo-legal moves that leave the king attacked end here. They are checked against
            // the same snapshot, since a partly undone refusal would spoil every later move in the
            // loop.
            if (!engine->makeMove(move)) {
                expectSameState(before, snapshot(*engine, c.deterministicEvaluation));
                continue;
            }
            ++made;
            const int source = Engine::getSourceSquare(move);
            const int target = Engine::getTargetSquare(move);
            const int piece = Engine::getSourcePiece(move);
            EXPECT_EQ(engine->GetBoard()[target], piece);
            EXPECT_EQ(engine->GetBoard()[source], Api::EMPTY);
            EXPECT_EQ(engine->GetSide(), before.side ^ 1);
            EXPECT_EQ(engine->GetSixty(), Engine::getCaptureFlag(move) ? 0 : before.sixty + 1);
            // The key kept up to date by makeMove must equal the one computed afresh for the same
            // position. A piece, square or side left out of the update shows up here at once, on
            // the very move that caused it.
            EXPECT_EQ(engine->GetHashKey(), engine->generateHashKey());
            EXPECT_EQ(engine->GetSearchPly(), before.searchPly + 1);
            EXPECT_EQ(engine->GetGamePly(), before.gamePly + 1);
            EXPECT_EQ(engine->GetMoveStackSize(), before.stackSize + 1);
            EXPECT_EQ(engine->getMoves().back(), text);
            EXPECT_EQ(engine->GetTempBoard(), before.tempBoard) << "moves never touch tempBoard";
            // The king squares are stored apart from the board, one per colour, so a king move has
            // to update both. A stale entry would make later check tests look at the wrong square.
            if (piece == Api::RED_KING || piece == Api::BLACK_KING) {
                EXPECT_EQ(engine->GetKingSquare(Api::PIECE_COLOR[piece]), target);
            }
            engine->takeBack();
            expectSameState(before, snapshot(*engine, c.deterministicEvaluation));
        }
        // Fails if every move was refused or none was generated, in which case the checks after a
        // made move would not have run.
        EXPECT_GT(made, 0);
    }
}

TEST(EngineMakeMove, NullMoveRoundTrip) {
    // The counter is loaded as 5 and the quiet h2e2 raises it to 6. This gives the null move a
    // nonzero value to reset and to restore.
    auto engine = loaded("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 5 1");
    ASSERT_EQ(engine->makeMove(engine->moveFromString("h2e2")), 1);
    const Snapshot before = snapshot(*engine);
    ASSERT_EQ(before.sixty, 6);

    // A null move passes the turn without touching a piece, so Black's pass gives the move back to
    // Red. It takes a record on the move stack, shown as xxxx, but leaves both ply counters alone;
    // code that takes the stack size for the game ply would be off by one after it.
    engine->makeNullMove();
    EXPECT_EQ(engine->GetSide(), Api::RED);
    EXPECT_EQ(engine->GetSixty(), 0);
    // Only the side to move has changed, so the key differs by the side key alone. XOR is its own
    // inverse, which means a second pass gives the first key back.
    EXPECT_EQ(engine->GetHashKey(), before.hashKey ^ engine->GetSideKey());
    EXPECT_EQ(engine->GetHashKey(), engine->generateHashKey());
    EXPECT_EQ(engine->GetSearchPly(), before.searchPly);
    EXPECT_EQ(engine->GetGamePly(), before.gamePly);
    EXPECT_EQ(engine->GetMoveStackSize(), before.stackSize + 1);
    EXPECT_EQ(engine->getMoves().back(), "xxxx");
    EXPECT_EQ(engine->GetBoard(), before.board);

    engine->takeNullMove();
    expectSameState(before, snapshot(*engine));
}

// Real and null moves share one stack, and each undo accepts only its own kind of record. An empty
// stack or the wrong kind on top throws before anything is changed, so the engine can still be
// used after the exception.
TEST(EngineMakeMove, UndoWithoutAMatchingRecordThrows) {
    auto engine = loaded(kClassicStart);
    const Snapshot start = snapshot(*engine);
    EXPECT_THROW(engine->takeBack(), engine::EngineError);
    EXPECT_THROW(engine->takeNullMove(), engine::EngineError);
    expectSameState(start, snapshot(*engine));

    ASSERT_EQ(engine->makeMove(engine->moveFromString("h2e2")), 1);
    const Snapshot afterMove = snapshot(*engine);
    EXPECT_THROW(engine->takeNullMove(), engine::EngineError) << "the last record is a real move";
    expectSameState(afterMove, snapshot(*engine));

    engine->makeNullMove();
    const Snapshot afterNull = snapshot(*engine);
    EXPECT_THROW(engine->takeBack(), engine::EngineError) << "the last record is a null move";
    expectSameState(afterNull, snapshot(*engine));

    // Undone in reverse order of making: the null move is on top of h2e2 and has to go first.
    engine->takeNullMove();
    engine->takeBack();
    expectSameState(start, snapshot(*engine));
}

TEST(EngineMakeMove, RepetitionIsSeenInsideTheMadeLine) {
    auto engine = loaded(kClassicStart);
    // A freshly loaded position does not count as a repetition of itself.
    EXPECT_EQ(engine->isRepetition(), 0);
    for (const char* move : {"h0g2", "h9g7", "g2h0"}) {
        ASSERT_EQ(engine->makeMove(engine->moveFromString(move)), 1) << move;
        EXPECT_EQ(engine->isRepetition(), 0) << move;
    }
    // Both horses are home again after four plies with Red to move, the first time that board and
    // side match an earlier position. One ply before, Black's horse still stood on g7.
    ASSERT_EQ(engine->makeMove(engine->moveFromString("g7h9")), 1);
    EXPECT_EQ(engine->isRepetition(), 1) << "back at the loaded position";
}

TEST(EngineLoadMoves, PlaysTheListAndResetsTheSearchPly) {
    auto engine = loaded(kClassicStart);
    // The doubled and the trailing space are deliberate: empty pieces between separators must not
    // count as moves. The search ply is back at 0 afterwards because the reached position becomes
    // the root of a search, while the game ply keeps the 2 moves played.
    engine->loadMoves("h2e2  h9g7 ");
    EXPECT_THAT(engine->getMoves(), ElementsAre("h2e2", "h9g7"));
    EXPECT_EQ(engine->GetSearchPly(), 0);
    EXPECT_EQ(engine->GetGamePly(), 2);
    EXPECT_EQ(engine->GetSide(), Api::RED);
    EXPECT_EQ(engine->GetHashKey(), engine->generateHashKey());

    // Texts naming no pseudo-legal move, and moves makeMove refuses, are skipped.
    engine->loadMoves("a0a5 e2e3");
    EXPECT_THAT(engine->getMoves(), ElementsAre("h2e2", "h9g7"));
    engine->loadMoves("");
    EXPECT_EQ(engine->GetMoveStackSize(), 2);

    auto pinned = loaded("4k4/9/9/9/9/4R4/9/9/9/4K4 w");
    // Skipping a refused move does not end the list or pass the turn: e4d4 would leave the kings
    // facing, and e4e5 is then played by the same side.
    pinned->loadMoves("e4d4 e4e5");
    EXPECT_THAT(pinned->getMoves(), ElementsAre("e4e5"));
}

TEST(EngineLoadMoves, TooManyMovesAreRefusedBeforeAnyIsPlayed) {
    auto engine = loaded(kClassicStart);
    std::string cycle;
    // Four plies bring both horses home, so the cycle can be repeated without end and every move
    // in it is legal.
    for (int i = 0; i < Engine::MAX_LOADED_MOVES / 4; ++i)
        cycle += "h0g2 h9g7 g2h0 g7h9 ";
    // The list holds whole cycles, so it fills the limit exactly only if the limit is a multiple
    // of 4. With a remainder the single extra move below would still fit and not throw.
    ASSERT_EQ(Engine::MAX_LOADED_MOVES % 4, 0);
    engine->loadMoves(cycle);
    EXPECT_EQ(engine->GetMoveStackSize(), Engine::MAX_LOADED_MOVES);

    const Snapshot full = snapshot(*engine);
    // The limit counts moves from earlier calls too. In the second half the list is too long by
    // itself, and the unchanged snapshot shows that its length is checked before the first move is
    // made.
    EXPECT_THROW(engine->loadMoves("h0g2"), engine::EngineError);
    expectSameState(full, snapshot(*engine));

    auto fresh = loaded(kClassicStart);
    const Snapshot start = snapshot(*fresh);
    EXPECT_THROW(fresh->loadMoves(cycle + "h0g2"), engine::EngineError);
    expectSameState(start, snapshot(*fresh));
}

TEST(EngineMakeMove, GameLongerThanTheRepetitionTableIsRefused) {
    auto engine = loaded(kClassicStart);
    const char* cycle[] = {"h0g2", "h9g7", "g2h0", "g7h9"};
    // Uses makeMove directly because loadMoves has its own limit. The loop ends at REPETITION_SIZE
    // - 1, the highest game ply the engine accepts.
    for (int ply = 0; ply < Engine::REPETITION_SIZE - 1; ++ply)
        ASSERT_EQ(engine->makeMove(engine->moveFromString(cycle[ply % 4])), 1) << ply;
    ASSERT_EQ(engine->GetGamePly(), Engine::REPETITION_SIZE - 1);
    const Snapshot full = snapshot(*engine);
    // The full table is reported by a 0, just as for a move that exposes the king, and not by an
    // exception. The engine stays usable: the takeBack below still removes the last real move.
    EXPECT_EQ(engine->makeMove(engine->moveFromString(cycle[3])), 0);
    expectSameState(full, snapshot(*engine));
    engine->takeBack();
    EXPECT_EQ(engine->GetGamePly(), Engine::REPETITION_SIZE - 2);
}

// Perft counts of standard-rule positions, as reported by an independent xiangqi program.
struct PerftCase {
    const char* fen;
    std::vector<uint64_t> counts;  // depth 1, 2, 3, ...
};

// Each count is the number of legal move sequences of that length. A side without a move
// contributes nothing, so the mated row is 0 at every depth: the rook on b9 checks along the rank
// and the one on a8 covers the rank below. Such small counts can be checked by hand, while the
// large ones catch rare errors in pins and screens.
const PerftCase kReferencePerft[] = {
    // The start, to depth 4.
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", {44, 1920, 79666, 3290240}},
    // Middlegame with cannon screens, horse legs and a pinned guard.
    {"r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w", {38, 1128, 43929}},
    {"r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/9/P1P1P1P1P/1CN3NC1/9/R1BAKAB1R w", {36, 1292, 47994}},
    {"3akab2/9/1cn1b1n2/p3p1C1p/2p6/6P2/P3P3P/2N1C4/4A4/2BAK1BNR b", {27, 785, 20657}},
    // Crossed pawns of both sides.
    {"3ak4/4a4/9/2P1P1P2/9/9/p1p3p2/9/4A4/3AK4 w", {13, 155, 1863}},
    {"3ak4/4a4/9/2P1P1P2/9/9/p1p3p2/9/4A4/3AK4 b", {12, 155, 1797}},
    // Kings on one file with pieces between them.
    {"4k4/9/4c4/9/4R4/9/4n4/9/4A4/3AK4 w", {16, 274, 3549}},
    {"3k5/9/9/9/9/4c4/9/4C4/9/4K4 w", {9, 158, 2833}},
    {"1nbakabn1/9/9/9/4r4/9/9/9/4A4/3AK4 w", {1, 26, 99}},
    {"2bak4/4a4/4b4/9/2n1c4/9/4N4/2C6/3R5/4K4 b", {23, 418, 10216}},
    // In check: by a horse, by a cannon over a screen, by a pawn, by a rook.
    {"4k4/9/9/9/9/9/9/3n5/9/3AK4 w", {1, 10, 19}},
    {"3k5/9/9/9/4c4/9/4P4/9/9/4K4 w", {1, 15, 38}},
    {"4k4/4P4/9/9/9/9/9/9/9/3K5 b", {2, 6, 9}},
    {"R2rk4/R8/9/9/9/9/9/9/9/3K5 w", {2, 4, 94}},
    // Two rooks against a bare king: mating nets, and a king already mated.
    {"4k4/R8/1R7/9/9/9/9/9/9/3K5 w", {35, 41, 1383}},
    {"4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w", {36, 74, 2560}},
    {"1R2k4/R8/9/9/9/9/9/9/9/3K5 b", {0, 0, 0}},  // checkmated
    {"5k3/9/9/9/9/2B6/9/9/9/3AK4 w", {4, 6, 29}},
};

TEST(EnginePerft, MatchesReferenceCounts) {
    for (const PerftCase& c : kReferencePerft) {
        SCOPED_TRACE(c.fen);
        auto engine = loaded(c.fen);
        // All depths run on one engine, so each count also relies on the previous Perft having put
        // the position back. The two checks after the loop look for leftover records and plies.
        for (size_t depth = 1; depth <= c.counts.size(); ++depth)
            EXPECT_EQ(engine->Perft(static_cast<int>(depth)), c.counts[depth - 1])
                << "depth " << depth;
        EXPECT_EQ(engine->GetMoveStackSize(), 0);
        EXPECT_EQ(engine->GetSearchPly(), 0);
    }
}

// Swapping the colours or mirroring the files does not change how many moves there are. A slip in
// only one colour's offsets, or at only one edge of the board, therefore gives a different number
// here even where the reference row itself passes.
TEST(EnginePerft, MirroredPositionsGiveTheSameCounts) {
    for (const PerftCase& c : kReferencePerft) {
        // Only the start row goes deeper than 3, so it alone is cut, to 79666 paths for each
        // mirrored form.
        const size_t depth = std::min<size_t>(c.counts.size(), 3);
        for (const std::string& fen : {colourFlipped(c.fen), fileFlipped(c.fen)}) {
            SCOPED_TRACE(std::string(c.fen) + " as " + fen);
            auto engine = loaded(fen);
            EXPECT_EQ(engine->Perft(static_cast<int>(depth)), c.counts[depth - 1]);
        }
    }
}

// Counts legal paths through the list-returning interface, a second route to the same number.
uint64_t countPaths(Engine& engine, int depth) {
    if (depth == 0) return 1;
    uint64_t total = 0;
    for (const MoveStackItem& item : engine.generateLegalMoves()) {
        // The list promises legal moves, so a refusal would mean that the two disagree. EXPECT is
        // used because the ASSERT macros need a function that returns void.
        EXPECT_EQ(engine.makeMove(item.move), 1);
        total += countPaths(engine, depth - 1);
        engine.takeBack();
    }
    return total;
}

TEST(EnginePerft, HideGame) {
    // Within three plies no face-down piece can reach a square where its freedom as a face-up
    // piece would matter, so the Hide start counts as the Classic start does.
    auto start = loaded(kHideStart, kHide);
    EXPECT_EQ(start->Perft(1), 44u);
    EXPECT_EQ(start->Perft(2), 1920u);
    EXPECT_EQ(start->Perft(3), 79666u);

    // Face-up elephant (4 moves) and guard (2 moves) are free of their zones; the king has e1.
    // Black's king then has f8, and e9 too whenever a Red piece closes the e-file.
    auto unzoned = loaded("5k3/9/9/9/9/2B6/9/9/9/3AK4 w", kHide);
    EXPECT_THAT(moveStrings(unzoned->generateLegalMoves()),
                UnorderedElementsAre("c4a6", "c4e6", "c4a2", "c4e2", "d0c1", "d0e1", "e0e1"));
    EXPECT_EQ(unzoned->Perft(1), 7u);
    // Each of the 7 Red moves leaves Black f9f8, which makes 7. Three of them, c4e6, c4e2 and
    // d0e1, put a piece on the e-file in front of the Red king and so allow f9e9 too: 7 + 3 = 10.
    EXPECT_EQ(unzoned->Perft(2), 10u);

    // Deeper, the count agrees with a count over the legal-move lists and with its divide.
    for (Engine* engine : {start.get(), unzoned.get()}) {
        // The start is already at 1920 paths after two plies, while the small position stays cheap
        // enough for four.
        const int depth = engine == start.get() ? 2 : 4;
        const uint64_t total = engine->Perft(depth);
        EXPECT_EQ(countPaths(*engine, depth), total);
        uint64_t divided = 0;
        for (const MoveStackItem& item : engine->generateLegalMoves()) {
            ASSERT_EQ(engine->makeMove(item.move), 1);
            // The divide plays every first move and sums the counts one ply shallower, which must
            // add up to the full count. Unlike a single total, it can be compared move by move to
            // find where two counts part.
            divided += engine->Perft(depth - 1);
            engine->takeBack();
        }
        EXPECT_EQ(divided, total);
    }
}

// Depth 0 is the position itself and counts 1. A depth above MAX_PLY is refused with an exception,
// and the empty move stack shows that nothing played is left behind.
TEST(EnginePerft, DepthLimits) {
    auto engine = loaded(kClassicStart);
    EXPECT_EQ(engine->Perft(0), 1u);
    EXPECT_THROW(engine->Perft(Api::MAX_PLY + 1), engine::EngineError);
    EXPECT_EQ(engine->GetMoveStackSize(), 0);
}

}  // namespace
