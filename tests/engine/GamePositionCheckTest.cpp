// The rules a loaded position must meet to arise in a game: those of both games, and the
// Classic game's own square and material rules.

#include "engine/GamePositionCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineTestSupport.h"

namespace {

using namespace xqtest;

// Loads positions that could or could not arise in a game and compares what GamePositionCheck says
// of them. Problem returns the text of one broken rule, or an empty string when there is none, and
// Require throws that same text as a FenError. The rejected positions are split into rules that
// hold in both games and rules of the Classic game alone, while the accepted ones include Hide
// positions that would break the Classic rules.
struct Impossible {
    const char* fen;
    int mode;
    const char* problem;
};

class GamePositionCheckRejects : public testing::TestWithParam<Impossible> {};

TEST_P(GamePositionCheckRejects, NamesWhatCouldNotArise) {
    const auto engine = loaded(GetParam().fen, GetParam().mode);
    // The text is compared in full, so rewording a message in GamePositionCheck means changing it
    // here too. Loading has to succeed first: setBoard takes these positions, and the check is a
    // separate step.
    EXPECT_EQ(engine::GamePositionCheck::Problem(*engine), GetParam().problem);
}

// Some positions break several rules, so they also fix which one is reported. The 17 pawns and a
// king make 18 pieces, and that total is named in the Classic game ahead of the limit of five
// pawns or the pawn on b3. In the last three, a king is open to capture along a file, either by
// the facing king or by a rook.
INSTANTIATE_TEST_SUITE_P(
    BothGames, GamePositionCheckRejects,
    testing::Values(
        Impossible{"3k5/9/9/9/9/9/9/9/9/K8 w", kClassic, "the Red king stands outside its palace"},
        Impossible{"3k5/9/9/9/9/9/9/9/9/K8 w", kHide, "the Red king stands outside its palace"},
        Impossible{"k8/9/9/9/9/9/9/9/9/3K5 w", kHide, "the Black king stands outside its palace"},
        Impossible{"3kk4/9/9/9/9/9/9/9/9/3K5 w", kClassic, "Black has 2 kings, not one"},
        Impossible{"3k5/9/9/9/9/9/9/9/9/3KK4 b", kHide, "Red has 2 kings, not one"},
        Impossible{"4k4/9/9/9/9/PPPPPPPPP/PPPPPPPP1/9/9/3K5 w", kClassic,
                   "Red has 18 pieces: at most 16"},
        Impossible{"4k4/9/9/9/9/PPPPPPPPP/PPPPPPPP1/9/9/3K5 w", kHide,
                   "Red has 18 pieces: at most 16"},
        Impossible{"4k4/9/9/9/9/9/9/9/9/4K4 w", kClassic,
                   "the side to move could capture the other king"},
        Impossible{"4k4/9/9/9/9/9/9/9/9/4K4 b", kHide,
                   "the side to move could capture the other king"},
        Impossible{"3k5/9/9/9/9/9/9/9/9/3R1K3 w", kClassic,
                   "the side to move could capture the other king"}));

// The kings stand on different files, d and e, so they never face each other and the named rule is
// the one broken. A pawn that has not crossed the river can only be on files a, c, e, g or i, and
// never behind its starting rank. The six Black pawns stand on rank 4, already across, so only
// their number is wrong.
INSTANTIATE_TEST_SUITE_P(
    ClassicGame, GamePositionCheckRejects,
    testing::Values(
        Impossible{"3k5/9/9/9/9/9/9/9/9/X3K4 w", kClassic,
                   "the Classic game has no face-down pieces, but Red has one on a0"},
        Impossible{"3k5/3a5/9/9/9/9/9/9/9/4K4 w", kClassic,
                   "the Black advisor on d8 stands on a square no advisor can reach"},
        Impossible{"3k5/9/9/9/9/4A4/9/9/9/4K4 w", kClassic,
                   "the Red advisor on e4 stands on a square no advisor can reach"},
        Impossible{"3k5/9/9/9/2B6/9/9/9/9/4K4 w", kClassic,
                   "the Red elephant on c5 stands on a square no elephant can reach"},
        Impossible{"3k5/9/9/9/9/9/9/9/9/3BK4 w", kClassic,
                   "the Red elephant on d0 stands on a square no elephant can reach"},
        Impossible{"3k5/9/9/9/9/9/9/P8/9/4K4 w", kClassic,
                   "the Red pawn on a2 stands on a square no pawn can reach"},
        Impossible{"3k5/9/9/9/9/9/1P7/9/9/4K4 w", kClassic,
                   "the Red pawn on b3 stands on a square no pawn can reach"},
        Impossible{"3k5/9/9/1p7/9/9/9/9/9/4K4 w", kClassic,
                   "the Black pawn on b6 stands on a square no pawn can reach"},
        Impossible{"3k5/9/9/9/9/9/9/9/RRR6/4K4 w", kClassic, "Red has 3 rooks: at most 2"},
        Impossible{"3k5/9/9/9/9/pppppp3/9/9/9/4K4 w", kClassic, "Black has 6 pawns: at most 5"}));

struct Possible {
    const char* fen;
    int mode;
};

class GamePositionCheckAccepts : public testing::TestWithParam<Possible> {};

TEST_P(GamePositionCheckAccepts, FindsNoProblem) {
    const auto engine = loaded(GetParam().fen, GetParam().mode);
    EXPECT_EQ(engine::GamePositionCheck::Problem(*engine), "");
    EXPECT_NO_THROW(engine::GamePositionCheck::Require(*engine));
}

// data() can serve as a C string here because both views cover whole string literals, which end in
// a null character.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamePositionCheckAccepts,
    testing::Values(Possible{kClassicStart.data(), kClassic}, Possible{kHideStart.data(), kHide},
                    Possible{"2bakab2/7r1/2n1c1n2/p3p1R1p/2p6/9/P1P1P3P/2N1C4/4A4/2BAK1B2 w",
                             kClassic},
                    // A pawn across the river may step sideways; the side to move may be in check.
                    Possible{"3k5/9/9/9/1P7/9/9/9/9/3RK4 b", kClassic},
                    // Revealed Hide pieces are any piece and go anywhere their moves take them.
                    Possible{"3k5/9/9/9/2B6/4A4/9/9/RRR6/4K4 w", kHide},
                    Possible{"3k5/9/9/1p7/9/9/9/9/9/4K4 w", kHide}));

// Uses the three-rook position rejected above: the exception's text is Problem's text after "bad
// FEN: ". An exception of another type would not be caught here and would fail the test.
TEST(GamePositionCheck, RequireThrowsTheProblemAsABadFen) {
    const auto engine = loaded("3k5/9/9/9/9/9/9/9/RRR6/4K4 w");
    try {
        engine::GamePositionCheck::Require(*engine);
        FAIL() << "three rooks accepted";
    } catch (const engine::FenError& error) {
        EXPECT_STREQ(error.what(), "bad FEN: Red has 3 rooks: at most 2");
    }
}

}  // namespace
