// The moves a protocol session's searches leave out for the game's repetition rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/engine/GameModeName.h"
#include "app/engine/PositionSetup.h"
#include "app/engine/RepetitionGuard.h"

namespace {

using engine_cli::GameModeName;
using engine_cli::PositionSetup;
using engine_cli::RepetitionGuard;
using Moves = std::vector<std::string>;

// Checks which moves RepetitionGuard reports as excluded after a game has been replayed into it.
// Each table case builds a PositionSetup from a FEN, a mode and a move list, hands it to Reset and
// compares Excluded with the expected list. The last test feeds the same moves through Play
// instead, then resets the guard while it still holds them. FirstMoves cuts the shared move list
// short, so cases can stop partway through one game.
Moves FirstMoves(size_t count) {
    const Moves& all = app_test::PERPETUAL_CHECKS;
    // The range is not checked: a count above the list's size would run past its end.
    return Moves(all.begin(), all.begin() + static_cast<long>(count));
}

struct GuardCase {
    // Becomes the last part of the test's name, as in
    // Table/GuardCases.ExcludeWhatTheRulesForbid/ASecondRepetitionIsNot, so it must be unique in
    // the table and hold no spaces.
    const char* name;
    const char* fen;
    int mode;
    // Played in order from fen before the guard is asked; empty means the start position itself.
    Moves moves;
    Moves excluded;
};

class GuardCases : public testing::TestWithParam<GuardCase> {};

TEST_P(GuardCases, ExcludeWhatTheRulesForbid) {
    const GuardCase& c = GetParam();
    RepetitionGuard guard;
    guard.Reset(PositionSetup(c.fen, c.mode, c.moves));
    // Compares whole vectors, so an extra move fails as well as a missing one, and an empty list
    // demands that nothing is excluded.
    EXPECT_EQ(guard.Excluded(), c.excluded);
}

// ROOK_DOWN's game with a Black elephant on g9 and a Red horse on i0, in XBoard's letters and
// fields; and ROOK_DOWN's board with the side field alone.
constexpr const char* kXBoardLetters = "4k1e2/9/R8/9/9/9/9/2r6/1r7/3K4H w 0 1";
constexpr const char* kBoardAndSide = "4k4/9/R8/9/9/9/9/2r6/1r7/3K5 w";

// The length of the move list decides whose turn it is: Red starts in ROOK_DOWN, so after
// FirstMoves(7) Red has made four moves and Black three, and the guard is asked about Black, the
// side in check.
INSTANTIATE_TEST_SUITE_P(Table, GuardCases,
                         testing::Values(GuardCase{"TheThirdPerpetualCheckIsExcluded",
                                                   app_test::ROOK_DOWN,
                                                   GameModeName::CLASSIC,
                                                   app_test::PERPETUAL_CHECKS,
                                                   {app_test::FORBIDDEN_CHECK}},
                                         GuardCase{"ASecondRepetitionIsNot",
                                                   app_test::ROOK_DOWN,
                                                   GameModeName::CLASSIC,
                                                   FirstMoves(4),
                                                   {}},
                                         GuardCase{"TheCheckedSideMayRepeat",
                                                   app_test::ROOK_DOWN,
                                                   GameModeName::CLASSIC,
                                                   FirstMoves(7),
                                                   {}},
                                         GuardCase{"XBoardsHorseAndElephantLettersAreRead",
                                                   kXBoardLetters,
                                                   GameModeName::CLASSIC,
                                                   app_test::PERPETUAL_CHECKS,
                                                   {app_test::FORBIDDEN_CHECK}},
                                         GuardCase{"ABoardAndSideAloneAreRead",
                                                   kBoardAndSide,
                                                   GameModeName::CLASSIC,
                                                   app_test::PERPETUAL_CHECKS,
                                                   {app_test::FORBIDDEN_CHECK}},
                                         GuardCase{"AHideGameIsNotFollowed",
                                                   PositionSetup::HIDE_START.data(),
                                                   GameModeName::HIDE,
                                                   {},
                                                   {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moves played one by one count as the same moves given at once; Reset starts over.
TEST(RepetitionGuard, FollowsPlayedMovesAndStartsOverOnReset) {
    RepetitionGuard guard;
    guard.Reset(PositionSetup(app_test::ROOK_DOWN, GameModeName::CLASSIC));
    // Order matters, since each move continues from the position the one before it left.
    for (const std::string& move : app_test::PERPETUAL_CHECKS)
        guard.Play(move);
    EXPECT_EQ(guard.Excluded(), Moves{app_test::FORBIDDEN_CHECK});
    // The guard still holds the full game here, so moves surviving Reset would add to these four
    // and could bring the exclusion back.
    guard.Reset(PositionSetup(app_test::ROOK_DOWN, GameModeName::CLASSIC, FirstMoves(4)));
    EXPECT_TRUE(guard.Excluded().empty());
}

}  // namespace
