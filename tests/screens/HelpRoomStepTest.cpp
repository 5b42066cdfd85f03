/*
 * Drives the puzzle help view through a headless fixture and checks the room's board after each
 * step of a solution line. A test shows a puzzle, presses next or previous through the fixture,
 * then reads the step number from the view and the pieces, side to move and taken pieces from the
 * room. Boards are compared as piece ids, either square by square or as whole lists from before
 * and after a press. Sounds are counted by clip to tell an ordinary move from the end of the line.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sound/SoundConstanceId.h"
#include "tests/screens/HelpRoomFixture.h"

namespace {

using helproomtest::HelpRoomFixture;
using helproomtest::Ids;
using Quorin::MiniSound::SoundConstanceId;

// The pieces on the room's board by square.
std::map<std::pair<int, int>, int> Placed(const room::ChineseChessRoomPopup& room) {
    // Only occupied squares are entered, so comparing two maps also catches a piece that should
    // not be there. The grid is indexed row first but the key is column first: {4, 9} stands for
    // Grid()[9][4].
    std::map<std::pair<int, int>, int> placed;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 9; ++x)
            if (const board::Chess* chess = room.Grid()[y][x]) placed[{x, y}] = chess->Id;
    return placed;
}

TEST(HelpRoomStep, StartPositionsComeFromTheFen) {
    struct Case {
        int puzzle;
        std::map<std::pair<int, int>, int> placed;
    };
    const Case cases[] = {
        {helproomtest::kKingsOnly, {{{4, 0}, 17}, {{4, 9}, -17}}},
        // The third rook has no piece left: its square stays empty, the king keeps column 4.
        {helproomtest::kThirdRook, {{{3, 0}, 17}, {{0, 9}, -1}, {{1, 9}, -2}, {{4, 9}, -17}}},
    };
    // One fixture serves both puzzles, so the second case also fails if pieces of the first are
    // left on the board.
    HelpRoomFixture fixture;
    for (const Case& c : cases) {
        fixture.Show(c.puzzle);
        EXPECT_EQ(Placed(fixture.Room()), c.placed) << "puzzle " << c.puzzle;
        EXPECT_EQ(fixture.Room().CurrentTeam(), board::Team::Red);
        EXPECT_EQ(fixture.view->CurrentId(), 0);
        for (const board::Chess* chess : fixture.Room().RedChessLst())
            EXPECT_TRUE(chess->IsShow);
    }
}

TEST(HelpRoomStep, TwoMoveLineAlternatesSidesAndEndsWithTheWinSound) {
    HelpRoomFixture fixture;
    fixture.Show(helproomtest::kTwoMoves);
    room::ChineseChessRoomPopup& room = fixture.Room();
    ASSERT_EQ(fixture.view->Moves(), (std::vector<std::string>{"b2e2", "h9g7"}));
    // The ids are read before any move, because these squares are empty once the pieces have left.
    // Files count from a and ranks from the bottom, so b2 is column 1, row 9 - 2 = 7, and h9 is
    // column 7, row 0.
    const int cannon = room.Grid()[7][1]->Id;
    const int knight = room.Grid()[0][7]->Id;

    fixture.Next();
    EXPECT_EQ(room.Grid()[7][1], nullptr);
    // ASSERT rather than EXPECT: the next line dereferences this square, so the test has to stop
    // here if it is empty.
    ASSERT_NE(room.Grid()[7][4], nullptr);
    EXPECT_EQ(room.Grid()[7][4]->Id, cannon);
    EXPECT_EQ(room.CurrentTeam(), board::Team::Black);
    // The origin comes first, then the target, each as column and row: b2e2 gives {1, 7} and {4,
    // 7}.
    EXPECT_EQ(room.LastPosLst(), (std::vector<board::CustomVector2>{{1, 7}, {4, 7}}));
    EXPECT_EQ(fixture.PlayedCount(SoundConstanceId::EndTurn5a7d656998356), 1);
    EXPECT_EQ(fixture.PlayedCount(SoundConstanceId::WinGame5a3ddb4b00268), 0);

    fixture.Next();
    EXPECT_EQ(room.Grid()[0][7], nullptr);
    ASSERT_NE(room.Grid()[2][6], nullptr);
    EXPECT_EQ(room.Grid()[2][6]->Id, knight);
    EXPECT_EQ(room.Grid()[7][4]->Id, cannon);
    EXPECT_EQ(room.CurrentTeam(), board::Team::Red);
    EXPECT_EQ(fixture.PlayedCount(SoundConstanceId::EndTurn5a7d656998356), 2);
    // The win sound comes on top of the move sound, and only with the last move of the line.
    EXPECT_EQ(fixture.PlayedCount(SoundConstanceId::WinGame5a3ddb4b00268), 1);

    // At the last step next does nothing.
    const std::vector<int> last = Ids(room.Grid());
    fixture.Next();
    EXPECT_EQ(fixture.view->CurrentId(), 2);
    EXPECT_EQ(Ids(room.Grid()), last);
    EXPECT_EQ(fixture.PlayedCount(SoundConstanceId::EndTurn5a7d656998356), 2);
    EXPECT_FALSE(fixture.view->GetParts().nextBtn->Interactable());
}

TEST(HelpRoomStep, PreviousAtTheStartDoesNothing) {
    HelpRoomFixture fixture;
    fixture.Show(helproomtest::kTwoMoves);
    const std::vector<int> start = Ids(fixture.Room().Grid());
    fixture.Previous();
    EXPECT_EQ(fixture.view->CurrentId(), 0);
    EXPECT_EQ(Ids(fixture.Room().Grid()), start);
    EXPECT_EQ(fixture.PlayedCount(SoundConstanceId::EndTurn5a7d656998356), 0);
    EXPECT_FALSE(fixture.view->GetParts().previousBtn->Interactable());
}

// After any run of next and previous the board, its piece lists and its taken pieces are
// those of stepping forward from the start to the same step.
TEST(HelpRoomStep, SteppingBackShowsThePositionOfThatStep) {
    HelpRoomFixture fixture;
    fixture.Show(helproomtest::kCapture);
    room::ChineseChessRoomPopup& room = fixture.Room();
    // What one step must look like however it was reached; the index in `forward` is the step
    // number.
    struct Snapshot {
        std::vector<int> grid;
        board::Team team;
        std::size_t blackTaken;
    };
    std::vector<Snapshot> forward;
    for (int k = 0; k <= 4; ++k) {
        if (k > 0) fixture.Next();
        forward.push_back({Ids(room.Grid()), room.CurrentTeam(), room.BlackDeadChessLst().size()});
    }
    // Makes sure the line really takes a black piece by step 3, otherwise stepping back would
    // never have to return one.
    EXPECT_EQ(forward[3].blackTaken, 1u);

    // Starting from step 4, the presses go back to 0, press previous once more there, climb to 4
    // again and end on 3. The capture is thus undone and replayed several times.
    const std::string presses = "pppnppnnnpnppppnnnnpnp";
    for (const char press : presses) {
        press == 'n' ? fixture.Next() : fixture.Previous();
        // The expected step is read from the view, so a previous at step 0 needs no special case.
        const int k = fixture.view->CurrentId();
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(Ids(room.Grid()), forward[k].grid);
        EXPECT_EQ(room.CurrentTeam(), forward[k].team);
        EXPECT_EQ(room.BlackDeadChessLst().size(), forward[k].blackTaken);
        // Compares pointers, not ids: each listed piece must be the very object standing on its
        // own recorded square. A taken piece left in a list would fail, as its square holds the
        // piece that took it.
        for (const auto* side : {&room.RedChessLst(), &room.BlackChessLst()})
            for (const board::Chess* chess : *side)
                EXPECT_EQ(room.Grid()[chess->currentPosition.Y][chess->currentPosition.X], chess);
    }
}

// A line that cannot be played on stops before the bad move: the board never shows it, next
// stays disabled there and the end of the line (its sound and offer) is never reached.
TEST(HelpRoomStep, BrokenLineStopsBeforeTheBadMove) {
    struct Case {
        int puzzle;
        // How many moves can be stepped through before the bad one; 0 means that not even the
        // first can be played.
        int playable;
    };
    const Case cases[] = {
        {helproomtest::kEmptyHelp, 0}, {helproomtest::kEmptyOrigin, 1},
        {helproomtest::kWrongSide, 1}, {helproomtest::kIllegal, 1},
        {helproomtest::kShortMove, 1},
    };
    HelpRoomFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE("puzzle " + std::to_string(c.puzzle));
        fixture.Show(c.puzzle);
        EXPECT_EQ(fixture.view->PlayableCount(), c.playable);
        for (int i = 0; i < c.playable; ++i)
            fixture.Next();
        const std::vector<int> before = Ids(fixture.Room().Grid());
        const board::Team team = fixture.Room().CurrentTeam();
        EXPECT_FALSE(fixture.view->GetParts().nextBtn->Interactable());
        // Pressed twice past the limit, so a step number that creeps on despite the disabled
        // button would show.
        fixture.Next();
        fixture.Next();
        EXPECT_EQ(fixture.view->CurrentId(), c.playable);
        EXPECT_EQ(Ids(fixture.Room().Grid()), before);
        EXPECT_EQ(fixture.Room().CurrentTeam(), team);
        EXPECT_EQ(fixture.PlayedCount(SoundConstanceId::WinGame5a3ddb4b00268), 0);
        // Lets three seconds of scene time pass, so an offer that opens with a delay would be seen
        // too.
        fixture.Driver().AdvanceSeconds(3.0f);
        EXPECT_EQ(fixture.YesNoBox(), nullptr);
    }
}

}  // namespace
