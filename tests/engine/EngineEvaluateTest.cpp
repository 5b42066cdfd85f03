// Static evaluation of the Classic and Hide games.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineTestSupport.h"

namespace {

using namespace xqtest;

TEST(EngineEvaluate, FixedExamples) {
    struct Case {
        const char* fen;
        int mode;
        int score;  // from the side to move
    };
    const Case cases[] = {
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", kClassic, 0},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", kClassic, 0},
        // Rook: material plus its square value, 600 + 20.
        {"4k4/9/9/9/9/4R4/9/9/9/4K4 w", kClassic, 620},
        {"4k4/9/9/9/9/4R4/9/9/9/4K4 b", kClassic, -620},
        // A Black pawn on e1 reads the Red pawn's e8 value: -(30 + 120) for Red.
        {"4k4/9/9/9/9/9/9/9/4p4/4K4 w", kClassic, -150},
        {"4k4/9/9/9/9/9/9/9/4p4/4K4 b", kClassic, 150},
        // Horse 270 - 4; guards and elephants have no square value in the Classic game.
        {"4k4/9/9/9/9/9/9/9/9/1N2K4 w", kClassic, 266},
        {"4k4/9/9/9/9/9/9/5A3/9/4K4 w", kClassic, 120},
        {"4k4/9/9/9/9/9/9/9/9/2B1K4 w", kClassic, 120},
        // A Classic face-down marker is worth 150 and has no square value.
        {"4k4/9/9/9/9/9/9/9/9/X3K4 w", kClassic, 150},
        {"4k4/9/9/9/9/9/9/9/9/x3K4 w", kClassic, -150},
        // Hide: face-up and face-down rooks on a0 are both 600 - 2.
        {"4k4/9/9/9/9/9/9/9/9/R3K4 w", kHide, 598},
        {"4k4/9/9/9/9/9/9/9/9/X3K4 w", kHide, 598},
        // Face-down pawn square: 600 + 300 + 0; on c3 also the 500 square bonus and -2.
        {"4k4/9/9/9/9/9/X8/9/9/4K4 w", kHide, 900},
        {"4k4/9/9/9/9/9/2X6/9/9/4K4 w", kHide, 1398},
        // A marker of unknown kind: 600, no square value, the square bonus where it applies.
        {"4k4/9/9/9/4X4/9/9/9/9/4K4 w", kHide, 600},
        {"4k4/9/9/5X3/9/9/9/9/9/4K4 w", kHide, 1100},
        // Black's face-down pieces get no bonus.
        {"x3k4/9/9/9/9/9/9/9/9/4K4 w", kHide, -598},
        {"4k4/9/9/2x6/9/9/9/9/9/4K4 w", kHide, -598},
        // A face-up guard of the Hide game has a square value: 120 + 25.
        {"4k4/9/9/9/9/9/9/5A3/9/4K4 w", kHide, 145},
    };
    for (const Case& c : cases) {
        const auto engine = loaded(c.fen, c.mode);
        EXPECT_EQ(engine->evaluate(), c.score) << c.fen << " mode " << c.mode;
    }
}

TEST(EngineEvaluate, HideStartDrawsTheRandomTermEveryTime) {
    const auto engine = loaded(kHideStart, kHide);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const int score = engine->evaluate();
        ASSERT_GE(score, 1995);
        ASSERT_LE(score, 2004);
        seen.insert(score);
    }
    EXPECT_GT(seen.size(), 1u) << "the e3 term is drawn anew at every evaluation";

    // A face-down Red pawn on e3: 600 + 300 + 4 and a term of -5..4.
    const auto e3 = loaded("4k4/9/9/9/9/9/4X4/9/9/3K5 w", kHide);
    for (int i = 0; i < 100; ++i) {
        const int score = e3->evaluate();
        ASSERT_GE(score, 899);
        ASSERT_LE(score, 908);
    }
    // Black's face-down pawn on e6 draws the term too, but does not use it.
    const auto e6 = loaded("3k5/9/9/4x4/9/9/9/9/9/4K4 w", kHide);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(e6->evaluate(), -(600 + Api::PST[0][Api::E3]));
}

TEST(EngineEvaluate, FaceDownFollowsTheLoadedSquaresNotThePieces) {
    // The pawn leaves its face-down square and a horse lands on it.
    auto engine = loaded("4k4/9/9/9/9/9/X8/9/1N7/3K5 w", kHide);
    ASSERT_EQ(engine->makeMove(engine->moveFromString("a3a4")), 1);
    ASSERT_EQ(engine->makeMove(engine->moveFromString("e9e8")), 1);
    ASSERT_EQ(engine->makeMove(engine->moveFromString("b1a3")), 1);
    // Red: pawn a4 face-up 30 + 2, horse on a3 counted face-down 600 + 2; Black to move.
    EXPECT_EQ(engine->evaluate(), -(32 + 602));

    engine->takeBack();
    engine->takeBack();
    engine->takeBack();
    EXPECT_EQ(engine->evaluate(), 900 + 270 + Api::PST[3][Api::B1]);
}

TEST(EngineEvaluate, EvaluationChangesNothing) {
    auto engine = loaded(kHideStart, kHide);
    const Snapshot before = snapshot(*engine, false);
    engine->evaluate();
    expectSameState(before, snapshot(*engine, false));
}

TEST(EngineEvaluate, ColourFlippedClassicPositionsScoreTheSame) {
    for (const char* fen :
         {"r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w",
          "3akab2/9/1cn1b1n2/p3p1C1p/2p6/6P2/P3P3P/2N1C4/4A4/2BAK1BNR b",
          "3ak4/4a4/9/2P1P1P2/9/9/p1p3p2/9/4A4/3AK4 w", "4k4/9/9/9/9/9/9/9/9/X3K4 w"}) {
        const auto engine = loaded(fen);
        const auto flipped = loaded(colourFlipped(fen));
        EXPECT_EQ(engine->evaluate(), flipped->evaluate()) << fen;
        EXPECT_EQ(engine->evaluate(), referenceEvaluation(*engine)) << fen;
    }
}

// Along every line to `depth`, the evaluation kept up to date by the moves agrees with one
// computed from the board.
void checkEvaluationAlongLines(Engine& engine, int depth) {
    int draws = 0;
    const int reference = referenceEvaluation(engine, &draws);
    const int score = engine.evaluate();
    const int sign = engine.GetSide() == Api::RED ? 1 : -1;
    ASSERT_GE(sign * (score - reference), -5 * draws)
        << "line " << testing::PrintToString(engine.getMoves());
    ASSERT_LE(sign * (score - reference), 4 * draws)
        << "line " << testing::PrintToString(engine.getMoves());
    if (depth == 0) return;
    for (const MoveStackItem& item : engine.generateMoves(Api::ALL_MOVES)) {
        if (!engine.makeMove(item.move)) continue;
        checkEvaluationAlongLines(engine, depth - 1);
        engine.takeBack();
    }
}

TEST(EngineEvaluate, IncrementalEvaluationMatchesTheBoard) {
    struct Case {
        const char* fen;
        int mode;
        int depth;
    };
    const Case cases[] = {
        {"r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w", kClassic, 3},
        {"2bak4/4a4/4b4/9/2n1c4/9/4N4/2C6/3R5/4K4 b", kClassic, 3},
        {"xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX w", kHide, 3},
        {"4k4/9/9/9/4x4/4R4/9/9/9/3K5 w", kHide, 3},
        {"r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w", kHide, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " mode " + std::to_string(c.mode));
        auto engine = loaded(c.fen, c.mode);
        checkEvaluationAlongLines(*engine, c.depth);
    }
}

}  // namespace
