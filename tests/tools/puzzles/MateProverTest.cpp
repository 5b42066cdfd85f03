#include "MateProver.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using Engine = ChineseChessAIAPI::Engine;
using puzzles::MateProver;
using puzzles::RedMoves;

// Two rooks against a bare king: b0b9 mates at once.
const char* const ROOK_MATE = "4k4/R8/9/9/9/9/9/9/9/1R1K5 w";
// The same with a Black rook that can block on c9, so the mate takes two moves.
const char* const BLOCKED_MATE = "4k4/R8/9/9/2r6/9/9/9/9/1R1K5 w";

Engine loaded(const char* fen) {
    Engine engine;
    engine.setBoard(fen, 0);
    return engine;
}

TEST(MateProver, FindsMateInOne) {
    Engine engine = loaded(ROOK_MATE);
    MateProver prover(engine, RedMoves::All);
    EXPECT_TRUE(prover.forcedMate(1));
    const std::vector<int> winners = prover.winningMoves(1);
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(Engine::moveToString(winners[0]), "b0b9");
    EXPECT_EQ(prover.mainLine(1), std::vector<std::string>{"b0b9"});
}

TEST(MateProver, StartPositionHasNoMate) {
    Engine engine = loaded("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w");
    EXPECT_EQ(MateProver(engine, RedMoves::All).shortestMate(1), 0);
    EXPECT_EQ(MateProver(engine, RedMoves::ChecksOnly).shortestMate(3), 0);
}

TEST(MateProver, BlockingDefenceEscapesTheQuickMate) {
    Engine engine = loaded(BLOCKED_MATE);
    MateProver prover(engine, RedMoves::All);
    EXPECT_FALSE(prover.forcedMate(1));
    EXPECT_TRUE(prover.forcedMate(2));
    EXPECT_EQ(prover.shortestMate(3), 2);
}

TEST(MateProver, MainLineEndsInCheckmateAndRestoresThePosition) {
    Engine engine = loaded(BLOCKED_MATE);
    const std::vector<std::string> line = MateProver(engine, RedMoves::ChecksOnly).mainLine(2);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[1], "c5c9");  // the block is Black's only defence
    EXPECT_EQ(engine.GetMoveStackSize(), 0);
    for (const std::string& move : line)
        ASSERT_TRUE(engine.makeMove(engine.moveFromString(move))) << move;
    EXPECT_TRUE(puzzles::sideToMoveCheckmated(engine));
}

TEST(MateProver, StalemateIsNotCountedAsMate) {
    // e6e7 leaves the lone Black king without a move but not in check.
    Engine engine = loaded("2P1k1P2/9/9/4P4/9/9/9/9/9/3K5 w");
    ASSERT_TRUE(engine.makeMove(engine.moveFromString("e6e7")));
    EXPECT_TRUE(engine.generateLegalMoves().empty());
    EXPECT_FALSE(puzzles::sideToMoveInCheck(engine));
    engine.takeBack();
    EXPECT_EQ(MateProver(engine, RedMoves::All).shortestMate(1), 0);
}

}  // namespace
