/*
 * Checks how a FEN and a move list become an engine position, and how bad input is refused.
 * PositionSetup puts a position and its moves on an engine through applyTo, while
 * MoveText::legalMove turns one move text into an engine move without playing it. Bad moves are
 * expected as UsageError and impossible positions as engine::FenError, and the tests compare parts
 * of the message text. Each test builds its own engine on the heap, so no position carries over
 * from one test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/engine/MoveText.h"
#include "app/engine/PositionSetup.h"
#include "app/engine/UsageError.h"
#include "engine/EngineError.h"

namespace {

using app_test::START;
using Engine = ChineseChessAIAPI::Engine;
using engine_cli::MoveText;
using engine_cli::PositionSetup;
using engine_cli::UsageError;

// A red rook on e1 pinned to its king by the black rook on e5.
constexpr const char* PINNED = "4k4/9/9/9/4r4/9/9/9/4R4/4K4 w - - 0 1";

// Both knights of each side out and back `rounds` times: the start position again.
std::vector<std::string> knightShuffle(int rounds) {
    // One round adds four moves, Red and Black in turn, so 50 rounds make 200 moves.
    std::vector<std::string> moves;
    for (int i = 0; i < rounds; ++i)
        for (const char* move : {"b0c2", "b9c7", "c2b0", "c7b9"})
            moves.emplace_back(move);
    return moves;
}

TEST(PositionSetup, PlaysTheMovesOneByOne) {
    auto engine = std::make_unique<Engine>();
    PositionSetup(START, 0, {"h2e2", "h9g7"}).applyTo(*engine);
    EXPECT_EQ(engine->GetSide(), ChineseChessAIAPI::RED);
    EXPECT_EQ(engine->getMoves(), (std::vector<std::string>{"h2e2", "h9g7"}));
}

TEST(PositionSetup, LongMoveListsLeaveTheEngineReadyToSearch) {
    auto engine = std::make_unique<Engine>();
    PositionSetup(START, 0, knightShuffle(50)).applyTo(*engine);
    // The 200 moves count as game plies but leave the search ply at 0. The knights are home again,
    // so Perft(2) must give the start position's 1920.
    EXPECT_EQ(engine->GetGamePly(), 200);
    EXPECT_EQ(engine->GetSearchPly(), 0);
    EXPECT_EQ(engine->Perft(2), 1920u);
}

TEST(PositionSetup, RefusesMoreMovesThanTheEngineKeeps) {
    auto engine = std::make_unique<Engine>();
    // The division rounds down and one round is added, so the list is 1 to 4 moves over MAX_MOVES,
    // whatever its remainder by 4.
    const auto moves = knightShuffle(PositionSetup::MAX_MOVES / 4 + 1);
    EXPECT_THROW(PositionSetup(START, 0, moves).applyTo(*engine), UsageError);
}

TEST(PositionSetup, StartPositionsOfBothModes) {
    EXPECT_EQ(PositionSetup::startOf(0).fen(), START);
    EXPECT_EQ(PositionSetup::startOf(1).fen(), PositionSetup::HIDE_START);
    EXPECT_EQ(PositionSetup::startOf(1).mode(), 1);
    auto engine = std::make_unique<Engine>();
    PositionSetup::startOf(1).applyTo(*engine);
    EXPECT_EQ(engine->Perft(1), 44u);
}

struct BadMove {
    const char* fen;
    const char* move;
    const char* message;
};

class MoveTextErrors : public testing::TestWithParam<BadMove> {};

TEST_P(MoveTextErrors, NameTheMoveAndKeepThePosition) {
    auto engine = std::make_unique<Engine>();
    engine->setBoard(GetParam().fen, 0);
    // The count of legal moves serves as a cheap fingerprint of the position. Together with the
    // empty move stack it shows that a refused move was not left on the board.
    const uint64_t before = engine->Perft(1);
    try {
        MoveText::legalMove(*engine, GetParam().move);
        FAIL() << "accepted " << GetParam().move;
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(engine->Perft(1), before);
    EXPECT_EQ(engine->GetMoveStackSize(), 0);
}

// Malformed means the text itself is wrong: length, upper case or a file beyond i. The other texts
// are well formed but fail on the board: a0a5 is blocked by Red's own pawn, h7e7 moves a Black
// cannon on Red's turn, and e1d1 opens the e file to the rook on e5.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTextErrors,
    testing::Values(BadMove{START, "", "move \"\" is malformed"},
                    BadMove{START, "h2e", "is malformed"},
                    BadMove{START, "h2e2x", "move \"h2e2x\" is malformed"},
                    BadMove{START, "H2E2", "is malformed"}, BadMove{START, "j2e2", "is malformed"},
                    BadMove{START, "h2e3", "move \"h2e3\" is not a move of the side to move"},
                    BadMove{START, "a0a5", "is not a move"},
                    BadMove{START, "h7e7", "is not a move"},
                    BadMove{PINNED, "e1d1", "move \"e1d1\" would leave its own king in check"}));

TEST(MoveText, ALegalMoveIsReturnedAndNotPlayed) {
    auto engine = std::make_unique<Engine>();
    engine->setBoard(PINNED, 0);
    // The pinned rook may still move along the pin, here by taking the rook that pins it.
    const int move = MoveText::legalMove(*engine, "e1e5");
    EXPECT_EQ(Engine::moveToString(move), "e1e5");
    EXPECT_EQ(engine->GetMoveStackSize(), 0);
}

// A game at the engine's ply limit refuses every move: the message names the limit, not a
// check, and the position stays as it was.
TEST(MoveText, AMoveAfterThePlyLimitNamesTheLimit) {
    auto engine = std::make_unique<Engine>();
    engine->setBoard(START, 0);
    // Ply p plays cycle[p % 4]. With the limit of 999 the last ply is 998, and 998 % 4 = 2, so
    // g2h0 is the last move played and Black's g7h9 is due next.
    const char* cycle[] = {"h0g2", "h9g7", "g2h0", "g7h9"};
    for (int ply = 0; ply < Engine::MAX_GAME_PLY; ++ply)
        ASSERT_EQ(engine->makeMove(engine->moveFromString(cycle[ply % 4])), 1) << ply;
    ASSERT_TRUE(engine->IsGameAtPlyLimit());
    try {
        MoveText::legalMove(*engine, "g7h9");
        FAIL() << "accepted a move after the ply limit";
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("move \"g7h9\" cannot be played: the game has "
                            "reached its limit of 999 plies"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(engine->GetGamePly(), Engine::MAX_GAME_PLY);
    // Taking back g2h0 frees one ply, so the same move must be accepted again.
    engine->takeBack();
    EXPECT_FALSE(engine->IsGameAtPlyLimit());
    EXPECT_EQ(Engine::moveToString(MoveText::legalMove(*engine, "g2h0")), "g2h0");
}

struct BadPosition {
    const char* fen;
    // Part of the expected error text, not all of it.
    const char* message;
};

class PositionCheckErrors : public testing::TestWithParam<BadPosition> {};

TEST_P(PositionCheckErrors, RejectImpossiblePositions) {
    auto engine = std::make_unique<Engine>();
    try {
        PositionSetup(GetParam().fen, 0).applyTo(*engine);
        FAIL() << "accepted " << GetParam().fen;
    } catch (const engine::FenError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

// Two entries let Red capture the king at once: facing kings on the open e file, and a rook on e1
// with a clear line to e9. The pawn rows hold 9 + 8 pawns, which with the king makes 18 pieces.
// The last entry has two spaces before the w, and that too is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionCheckErrors,
    testing::Values(
        BadPosition{"9/9/9 w", "bad FEN"},
        BadPosition{"4k4/9/9/9/9/9/9/9/9/4K4 w", "the side to move could capture the other king"},
        BadPosition{"4k4/9/9/9/9/9/9/9/4R4/3K5 w", "could capture the other king"},
        BadPosition{"3kk4/9/9/9/9/9/9/9/9/3K5 w", "Black has 2 kings, not one"},
        BadPosition{"k8/9/9/9/9/9/9/9/9/3K5 w", "the Black king stands outside its palace"},
        BadPosition{"3k5/9/9/9/9/9/9/9/9/K8 w", "the Red king stands outside its palace"},
        BadPosition{"4k4/9/9/9/9/PPPPPPPPP/PPPPPPPP1/9/9/3K5 w", "Red has 18 pieces: at most 16"},
        BadPosition{"3k5/3a5/9/9/9/9/9/9/9/4K4 w",
                    "the Black advisor on d8 stands on a square no advisor can reach"},
        BadPosition{"3k5/9/9/9/9/9/9/9/RRR6/4K4 w", "Red has 3 rooks: at most 2"},
        BadPosition{"4k4/9/9/9/9/9/9/9/9/3K5 x", "the side to move must be w (Red) or b"},
        BadPosition{"4k4/9/9/9/9/9/9/9/9/3K5  w", "the side to move must be w"}));

TEST(PositionCheck, AcceptsRedWrittenAsR) {
    auto engine = std::make_unique<Engine>();
    PositionSetup("4k4/9/9/9/9/9/9/9/9/3K5 r", 0).applyTo(*engine);
    EXPECT_EQ(engine->GetSide(), ChineseChessAIAPI::RED);
}

// Mode 1 must load what mode 0 refuses: three Red rooks, an advisor on e4 outside the palace and a
// bishop on c5 across the river. An exception from applyTo would fail the test.
TEST(PositionCheck, RevealedHidePiecesMayStandAnywhere) {
    auto engine = std::make_unique<Engine>();
    PositionSetup("3k5/9/9/9/2B6/4A4/9/9/RRR6/4K4 w", 1).applyTo(*engine);
    EXPECT_EQ(engine->GetMode(), 1);
}

}  // namespace
