/*
 * Plays moves on a real ChessGame and compares what it reports and stores with tables of expected
 * results. The first table starts a fresh game per row, applies one move and checks the report,
 * the record, the side to move and the captured pieces; a refused move must leave the position and
 * the record alone. The later tests replay lists of moves through PlayMoves, which stops at the
 * first illegal one, and then look at the captured rows or at what remains after a take-back.
 * Moves are written as source and target squares, such as "h2e2".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/ChessLayout.h"
#include "board/SquareName.h"
#include "game/ChessGame.h"
#include "game/GameStart.h"

namespace {

// The parse result is dereferenced unchecked, so name must be a valid square.
board::CustomVector2 At(std::string_view name) {
    return *board::SquareName::Parse(name);
}

// The first side is left at the default of GameStart, which the tests below rely on being Red.
game::GameStart LayoutStart(board::ChineseChessMode mode) {
    game::GameStart start;
    start.mode = mode;
    start.pieces = game::GameStart::Copy(mode == board::ChineseChessMode::Hide
                                             ? board::ChessLayout::Hide()
                                             : board::ChessLayout::Classic());
    start.botTeam = board::Team::Black;
    return start;
}

// Red: king d0, rooks a8 and b0; Black: king e9. The rook from b0 to b9 mates.
game::GameStart TwoRooksStart() {
    game::GameStart start;
    // Negative numbers are Red's pieces, positive ones Black's. The rook on a8 holds rank 8, so
    // b0b9 attacks along rank 9 and leaves the king no square. The move a8a9 checks as well but
    // gives up rank 8, so e8 stays open and the game goes on.
    start.pieces = {{-17, -17, true, At("d0")},
                    {-1, -1, true, At("a8")},
                    {-2, -2, true, At("b0")},
                    {17, 17, true, At("e9")}};
    start.botTeam = board::Team::Black;
    return start;
}

// One move and its expected report. When refusal is not None the fields after it are not looked
// at, as nothing was played.
struct ApplyCase {
    const char* name;
    game::GameStart start;
    const char* move;
    game::MoveBy by;
    game::MoveRefusal refusal;
    bool captured;
    bool check;
    game::GameOutcome outcome;
    // The face-up state of the piece put in Black's captured row, when one is.
    std::optional<bool> deadShown;
};

class ChessGameApply : public testing::TestWithParam<ApplyCase> {};

TEST_P(ChessGameApply, ChecksPlaysAndReports) {
    const ApplyCase& c = GetParam();
    game::ChessGame game;
    game.Start(c.start);
    const std::string before = game.Fen();
    const auto [source, target] = *board::SquareName::ParseMove(c.move);
    const game::MoveReport report = game.Apply(source, target, c.by);

    EXPECT_EQ(report.refusal, c.refusal);
    EXPECT_EQ(report.source, source);
    EXPECT_EQ(report.target, target);
    // The squares are reported even for a refused move, but the rest of the report describes a
    // played one, so the case ends here.
    if (c.refusal != game::MoveRefusal::None) {
        EXPECT_FALSE(report.Played());
        EXPECT_EQ(game.Fen(), before) << "a refused move changes nothing";
        EXPECT_TRUE(game.Record().Empty());
        return;
    }
    ASSERT_TRUE(report.Played());
    EXPECT_EQ(game.Record().Moves(), std::vector<std::string>{c.move});
    EXPECT_EQ(game.LastPosLst(), (std::vector<board::CustomVector2>{source, target}));
    // Red makes the move in every row, so the turn passes to Black, even after mate.
    EXPECT_EQ(game.CurrentTeam(), board::Team::Black);
    EXPECT_EQ(report.played.captured, c.captured);
    EXPECT_EQ(report.verdict.check, c.check);
    EXPECT_EQ(report.verdict.outcome, c.outcome);
    // A loser is named only when the game is decided; a check alone leaves it unset.
    EXPECT_EQ(report.verdict.loser.has_value(), c.outcome == game::GameOutcome::Mated);
    if (c.start.mode == board::ChineseChessMode::Hide) {
        EXPECT_TRUE(report.played.mover->IsShow) << "a moved piece turns face-up";
    }
    const std::vector<board::Chess*>& dead = game.DeadOf(board::Team::Black);
    // This has to stop the test on a wrong count, because dead[0] is read next.
    ASSERT_EQ(dead.size(), c.deadShown ? 1u : 0u);
    if (c.deadShown) {
        EXPECT_EQ(dead[0]->IsShow, *c.deadShown);
    }
}

const auto kClassic = board::ChineseChessMode::Classic;
const auto kHide = board::ChineseChessMode::Hide;
const auto kNone = game::MoveRefusal::None;
const auto kIllegal = game::MoveRefusal::Illegal;
const auto kOngoing = game::GameOutcome::Ongoing;

// In the classic start h2h9 is a cannon capture that jumps the piece on h7. The move h7e7 would
// suit Black's cannon, but Red is to move, so it is refused. The two face-down captures play the
// same move and differ only in who makes it: the player sees the taken piece, the bot leaves it
// hidden. In the second one Red's move is credited to the bot although botTeam is Black, so Apply
// does not match the two. The row names become test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Moves, ChessGameApply,
    testing::Values(ApplyCase{"QuietMove",
                              LayoutStart(kClassic),
                              "h2e2",
                              game::MoveBy::Player,
                              kNone,
                              false,
                              false,
                              kOngoing,
                              {}},
                    ApplyCase{"CannonCapture", LayoutStart(kClassic), "h2h9", game::MoveBy::Player,
                              kNone, true, false, kOngoing, true},
                    ApplyCase{"NotAMoveOfTheKind",
                              LayoutStart(kClassic),
                              "b0b2",
                              game::MoveBy::Player,
                              kIllegal,
                              false,
                              false,
                              kOngoing,
                              {}},
                    ApplyCase{"NoPieceOnTheSource",
                              LayoutStart(kClassic),
                              "e1e2",
                              game::MoveBy::Player,
                              kIllegal,
                              false,
                              false,
                              kOngoing,
                              {}},
                    ApplyCase{"NotTheSideToMove",
                              LayoutStart(kClassic),
                              "h7e7",
                              game::MoveBy::Bot,
                              kIllegal,
                              false,
                              false,
                              kOngoing,
                              {}},
                    ApplyCase{"PlayerShowsAFaceDownCapture", LayoutStart(kHide), "h2h9",
                              game::MoveBy::Player, kNone, true, false, kOngoing, true},
                    ApplyCase{"BotKeepsAFaceDownCaptureHidden", LayoutStart(kHide), "h2h9",
                              game::MoveBy::Bot, kNone, true, false, kOngoing, false},
                    ApplyCase{"Check",
                              TwoRooksStart(),
                              "a8a9",
                              game::MoveBy::Player,
                              kNone,
                              false,
                              true,
                              kOngoing,
                              {}},
                    ApplyCase{"Mate",
                              TwoRooksStart(),
                              "b0b9",
                              game::MoveBy::Player,
                              kNone,
                              false,
                              true,
                              game::GameOutcome::Mated,
                              {}}),
    [](const testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

TEST(ChessGameReplay, PlaysRecordedMovesUpToTheFirstThatIsNotLegal) {
    game::ChessGame game;
    game.Start(LayoutStart(kHide));
    // The square e1 is empty, so the replay stops there with 2 moves played and a0a1 is not tried,
    // though the rook could make it. Nobody says who makes each move here: the captures below show
    // that PlayMoves treats Black's moves as the bot's, following botTeam.
    EXPECT_EQ(game.PlayMoves({"h2h9", "b7b0", "e1e2", "a0a1"}), 2u);
    EXPECT_EQ(game.Record().Moves(), (std::vector<std::string>{"h2h9", "b7b0"}));
    ASSERT_EQ(game.DeadOf(board::Team::Black).size(), 1u);
    ASSERT_EQ(game.DeadOf(board::Team::Red).size(), 1u);
    EXPECT_TRUE(game.DeadOf(board::Team::Black)[0]->IsShow) << "taken by the player";
    EXPECT_EQ(game.DeadOf(board::Team::Red)[0]->IsShow, false) << "taken face-down by the bot";
}

// Who moved first, the bot's side and the length of the record, with the length left once
// the player's last move and the bot's answer are taken back.
struct TakeBackCase {
    board::Team first;
    std::optional<board::Team> bot;
    std::size_t played;
    bool canTakeBack;
    std::size_t left;
};

class ChessGameTakeBack : public testing::TestWithParam<TakeBackCase> {};

TEST_P(ChessGameTakeBack, DropsThePlayersLastMoveAndTheAnswer) {
    const TakeBackCase& c = GetParam();
    game::GameStart start = LayoutStart(kClassic);
    start.teamFirst = c.first;
    start.botTeam = c.bot;
    game::ChessGame game;
    game.Start(start);
    const std::vector<std::string> moves = {"h2e2", "h9g7", "h0g2", "i9h9", "i0h0"};
    // The moves alternate from Red and are all legal in this order, so a shorter replay would mean
    // a broken setup. A row may ask for at most 5, the length of the list.
    ASSERT_EQ(game.PlayMoves(std::vector<std::string>(moves.begin(), moves.begin() + c.played)),
              c.played);
    EXPECT_EQ(game.CanTakeBack(), c.canTakeBack);
    const std::vector<std::string> left = game.MovesAfterTakingBack();
    EXPECT_EQ(left, std::vector<std::string>(moves.begin(), moves.begin() + c.left));
}

// With the bot as Black, a record of 3 ends with the player's own move, so one is dropped and 2
// stay; a record of 4 ends with the bot's answer, so two are dropped and again 2 stay. With no bot
// CanTakeBack is false, yet MovesAfterTakingBack still shortens 3 moves to 2, so a caller has to
// ask CanTakeBack first.
INSTANTIATE_TEST_SUITE_P(
    Records, ChessGameTakeBack,
    testing::Values(TakeBackCase{board::Team::Red, board::Team::Black, 0, false, 0},
                    TakeBackCase{board::Team::Red, board::Team::Black, 1, true, 0},
                    TakeBackCase{board::Team::Red, board::Team::Black, 2, true, 0},
                    TakeBackCase{board::Team::Red, board::Team::Black, 3, true, 2},
                    TakeBackCase{board::Team::Red, board::Team::Black, 4, true, 2},
                    TakeBackCase{board::Team::Red, std::nullopt, 3, false, 2}));

}  // namespace
