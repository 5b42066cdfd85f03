/*
 * Checks a ChessGame from its start through Play, comparing the position, grid, record, captured
 * rows and recent-move list with what each move should leave behind. ClassicStart supplies the
 * start, with Red opening and a level 3 bot on Black. The parameterised cases play one move each
 * and expect either a complete change of state or, on an error, a game that differs only in its
 * marked squares. The last test plays past the length of the recent-move list to see which entry
 * goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Chess.h"
#include "board/ChessLayout.h"
#include "board/SquareName.h"
#include "game/ChessGame.h"
#include "game/GameStart.h"

namespace {

// The name has to parse, because the optional is dereferenced without a check.
board::CustomVector2 At(const char* name) {
    return *board::SquareName::Parse(name);
}

// Only the mode varies: a Hide game is also set up from the Classic layout's pieces. Red opens
// while the bot has Black, so no bot is to move right after the start.
game::GameStart ClassicStart(board::ChineseChessMode mode = board::ChineseChessMode::Classic) {
    game::GameStart start;
    start.mode = mode;
    start.pieces = game::GameStart::Copy(board::ChessLayout::Classic());
    start.teamFirst = board::Team::Red;
    start.botTeam = board::Team::Black;
    start.botLv = 3;
    return start;
}

TEST(ChessGameStart, PlacesThePiecesAndKeepsTheStart) {
    game::ChessGame game;
    const game::GameStart start = ClassicStart();
    EXPECT_TRUE(game.Start(start).empty());
    EXPECT_EQ(game.StartOfGame(), start);
    EXPECT_EQ(game.CurrentTeam(), board::Team::Red);
    EXPECT_EQ(game.Position().red.size(), 16u);
    EXPECT_EQ(game.Position().black.size(), 16u);
    // A fatal check, so that the next line never reads through a null king.
    ASSERT_NE(game.Position().redKing, nullptr);
    EXPECT_EQ(game.Position().redKing->currentPosition, At("e0"));
    EXPECT_EQ(game.Record().StartFen(), game.Fen());
    EXPECT_EQ(game.Fen(), "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w");
    EXPECT_FALSE(game.IsBotToMove());
    EXPECT_EQ(game.BotLv(), 3);
    EXPECT_FALSE(game.InCheck());
    EXPECT_TRUE(game.SideToMoveCanMove());
}

// The two lists passed to Start take the place of the 32 pieces in the start itself, which is why
// a single red piece is expected on the board.
TEST(ChessGameStart, LeavesOutPiecesOffTheBoardAndCapturedPiecesOfNoSide) {
    std::vector<std::unique_ptr<board::Chess>> onBoard;
    onBoard.push_back(std::make_unique<board::Chess>(-17, At("e0"), true));
    onBoard.push_back(std::make_unique<board::Chess>(17, At("e9"), true));
    // Columns run from 0 to 8, so X = 9 lies just past the right edge. The negative id is Red's,
    // and keeping this piece would make two red ones.
    onBoard.push_back(std::make_unique<board::Chess>(-1, board::CustomVector2{9, 3}, true));
    std::vector<std::unique_ptr<board::Chess>> dead;
    // Id 0 belongs to neither side, so this piece enters no captured row. It isn't reported
    // either: the returned list holds just the one square from the board list.
    dead.push_back(std::make_unique<board::Chess>(0, board::CustomVector2{}, true));
    dead.push_back(std::make_unique<board::Chess>(5, board::CustomVector2{}, true));
    game::ChessGame game;
    const std::vector<board::CustomVector2> leftOut =
        game.Start(ClassicStart(), std::move(onBoard), std::move(dead));
    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(leftOut[0], (board::CustomVector2{9, 3}));
    EXPECT_EQ(game.Position().red.size(), 1u);
    EXPECT_TRUE(game.DeadOf(board::Team::Red).empty());
    ASSERT_EQ(game.DeadOf(board::Team::Black).size(), 1u);
    EXPECT_EQ(game.DeadOf(board::Team::Black)[0]->Id, 5);
}

// One move record on the Classic or Hide start, Red to move.
struct PlayCase {
    const char* name;
    board::ChineseChessMode mode;
    // Negative ids are Red's and positive ids Black's; 0 is no piece.
    int id;
    // Null stands for a target off the board.
    const char* target;
    std::optional<bool> show;
    // Names the captured piece and its face-up state. The captured row is filled from this record,
    // not from the piece found on the target.
    std::optional<game::CaptureRecord> capture;
    game::FightResult::Error error;
    bool captured;
    // The face-up state of the captured row's piece, when there is one.
    std::optional<bool> deadShown;
};

class ChessGamePlay : public testing::TestWithParam<PlayCase> {};

// Every case starts from a fresh game, so the FEN taken before the move is enough to show that a
// refused move left the position alone.
TEST_P(ChessGamePlay, PlaysTheRecordOrChangesNothing) {
    const PlayCase& c = GetParam();
    game::ChessGame game;
    game.Start(ClassicStart(c.mode));
    const std::string before = game.Fen();
    game::FightRecord move;
    move.id = c.id;
    move.target = c.target != nullptr ? At(c.target) : board::CustomVector2{9, 0};
    move.show = c.show;
    // The target goes in even when it is off the board, so the marks have to be stored without
    // regard to whether the move is played.
    const std::vector<board::CustomVector2> marked = {At("b2"), move.target};
    const game::FightResult result = game.Play(move, c.capture, board::Team::Black, marked);

    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.captured, c.captured);
    EXPECT_EQ(game.LastPosLst(), marked) << "the squares to mark are kept in any case";
    // A refused move has no mover to look at, so the case ends here.
    if (!result.Played()) {
        EXPECT_EQ(game.Fen(), before);
        EXPECT_EQ(game.CurrentTeam(), board::Team::Red);
        EXPECT_TRUE(game.Record().Empty());
        EXPECT_TRUE(game.LastMoveLst().empty());
        return;
    }
    EXPECT_EQ(game.CurrentTeam(), board::Team::Black);
    ASSERT_NE(result.mover, nullptr);
    EXPECT_EQ(result.mover->currentPosition, move.target);
    // The grid and the returned mover must be the same object, not two pieces with equal ids.
    EXPECT_EQ(game.Grid()[move.target.Y][move.target.X], result.mover);
    ASSERT_EQ(game.Record().Size(), 1u);
    EXPECT_EQ(game.Record().Moves()[0], game.LastMoveLst()[0]);
    EXPECT_EQ(game.Position().black.size(), c.captured ? 15u : 16u);
    const std::vector<board::Chess*>& dead = game.DeadOf(board::Team::Black);
    // Follows deadShown rather than captured: a capture without a record takes Black from 16
    // pieces to 15 and still leaves this row empty.
    ASSERT_EQ(dead.size(), c.deadShown ? 1u : 0u);
    if (c.deadShown) {
        EXPECT_EQ(dead[0]->IsShow, *c.deadShown);
    }
    if (c.show) {
        EXPECT_EQ(result.mover->IsShow, *c.show);
    }
}

constexpr auto kClassic = board::ChineseChessMode::Classic;
constexpr auto kHide = board::ChineseChessMode::Hide;
using Error = game::FightResult::Error;

// The two cases with a face-down capture record differ in mode: Classic turns the piece with id 5
// face up in the captured row, Hide keeps it face down. The last four cases expect errors, two for
// an id that Red can't move and two for a target that can't be entered.
INSTANTIATE_TEST_SUITE_P(
    Records, ChessGamePlay,
    testing::Values(
        PlayCase{"QuietMove", kClassic, -3, "e2", {}, {}, Error::None, false, {}},
        PlayCase{"CaptureWithItsRecord",
                 kClassic,
                 -3,
                 "b9",
                 {},
                 game::CaptureRecord{5, true, {}},
                 Error::None,
                 true,
                 true},
        PlayCase{"ClassicShowsEveryCapturedPiece",
                 kClassic,
                 -3,
                 "b9",
                 {},
                 game::CaptureRecord{5, false, {}},
                 Error::None,
                 true,
                 true},
        PlayCase{"HideKeepsAFaceDownCapture", kHide, -3, "b9", true,
                 game::CaptureRecord{5, false, {}}, Error::None, true, false},
        PlayCase{"CaptureWithoutRecordLeavesTheRowEmpty",
                 kClassic,
                 -3,
                 "b9",
                 {},
                 {},
                 Error::None,
                 true,
                 {}},
        PlayCase{"PieceOfTheOtherSide", kClassic, 3, "e7", {}, {}, Error::NoSuchPiece, false, {}},
        PlayCase{"NoPiece", kClassic, 0, "e2", {}, {}, Error::NoSuchPiece, false, {}},
        PlayCase{"OntoAnOwnPiece", kClassic, -3, "b0", {}, {}, Error::BadTarget, false, {}},
        PlayCase{"OffTheBoard", kClassic, -3, nullptr, {}, {}, Error::BadTarget, false, {}}),
    [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// Nine moves are one more than the list keeps, so exactly the first has to drop out while the full
// record still has all nine.
TEST(ChessGamePlay, KeepsTheLastEightMoves) {
    game::ChessGame game;
    game.Start(ClassicStart());
    // A cannon of each side steps forth and back along its rank.
    const char* const squares[][2] = {{"b2", "c2"}, {"b7", "c7"}, {"c2", "b2"}, {"c7", "b7"}};
    // The four steps bring both cannons home, so the cycle can repeat: i = 4 plays b2 to c2 again,
    // and so does i = 8.
    for (int i = 0; i < 9; ++i) {
        const auto& step = squares[i % 4];
        // The mover is looked up by square each time, so the test needs no knowledge of the
        // cannons' ids.
        const board::Chess* mover = game.Grid()[At(step[0]).Y][At(step[0]).X];
        ASSERT_NE(mover, nullptr);
        game::FightRecord move;
        move.id = mover->Id;
        move.target = At(step[1]);
        // Play takes the side to move next from its caller, so the turn has to be worked out
        // before the call.
        const board::Team next =
            game.CurrentTeam() == board::Team::Red ? board::Team::Black : board::Team::Red;
        ASSERT_TRUE(game.Play(move, std::nullopt, next, {}).Played());
    }
    EXPECT_EQ(game.Record().Size(), 9u);
    ASSERT_EQ(game.LastMoveLst().size(), game::ChessGame::kLastMoveCount);
    // Skipping one entry fits because 9 moves less the 8 kept leaves 1.
    const std::vector<std::string> newest(game.Record().Moves().begin() + 1,
                                          game.Record().Moves().end());
    EXPECT_EQ(game.LastMoveLst(), newest) << "the oldest move dropped";
}

}  // namespace
