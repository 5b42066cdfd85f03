/*
 * Feeds move sequences to RepetitionRules and checks its verdict on the next move, its list of
 * forbidden moves and the result of the game. Line stands in for a running game: it builds a grid
 * from a position text, applies moves without testing their legality and pushes the grid to the
 * rules after each one. Separate cases ask RuleBoard which pieces count as chased. The long test
 * generates its own moves through RuleBoard, avoiding repeats so that only the count of moves
 * without a capture can end the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/Chess.h"
#include "board/ChessIdentity.h"
#include "board/SquareName.h"
#include "game/RepetitionRules.h"
#include "game/RuleBoard.h"

namespace {

using Ban = game::RepetitionRules::Ban;
using Outcome = game::RepetitionRules::Outcome;

board::Team Other(board::Team team) {
    return team == board::Team::Red ? board::Team::Black : board::Team::Red;
}

// Expects a lower-case letter. The letters don't follow the enum's names: a is BiShop and b is
// Elephant. Anything unknown gives an empty result.
std::optional<board::ChineseChessType> KindOfLetter(char letter) {
    switch (letter) {
        case 'p':
            return board::ChineseChessType::Pawn;
        case 'a':
            return board::ChineseChessType::BiShop;
        case 'b':
            return board::ChineseChessType::Elephant;
        case 'n':
            return board::ChineseChessType::Knight;
        case 'c':
            return board::ChineseChessType::Cannon;
        case 'r':
            return board::ChineseChessType::Rook;
        case 'k':
            return board::ChineseChessType::King;
        default:
            return std::nullopt;
    }
}

// A game line for the rules alone: pieces on a grid from a position text ("<board> w|b"), moves
// applied as the room applies them, and the rules fed after each.
class Line {
  public:
    // Rows are read from the top, so y = 0 is rank 9 and a piece in the third row stands on rank
    // 7. A digit skips that many columns, and each letter takes one.
    explicit Line(std::string_view fen) {
        std::set<int> used;
        int x = 0;
        int y = 0;
        for (const char c : fen.substr(0, fen.find(' '))) {
            if (c == '/') {
                ++y;
                x = 0;
            } else if (c >= '1' && c <= '9') {
                x += c - '0';
            } else if (const auto kind = KindOfLetter(static_cast<char>(std::tolower(c)))) {
                const board::Team team = std::isupper(static_cast<unsigned char>(c))
                                             ? board::Team::Red
                                             : board::Team::Black;
                // Takes the first slot of the right kind whose id is still free, so a second rook
                // gets another id than the first. The id depends on the side too, so one set
                // serves both colours. The king's slot is the last and must be included in the
                // range.
                for (int slot = 1; slot <= board::ChessIdentity::KingSlot; ++slot) {
                    const int id = board::ChessIdentity::IdOf(slot, team);
                    if (board::ChessIdentity::KindOf(slot) != kind || used.count(id) != 0) continue;
                    used.insert(id);
                    pieces_.push_back(
                        std::make_unique<board::Chess>(id, board::CustomVector2{x, y}, true));
                    grid_[y][x] = pieces_.back().get();
                    break;
                }
                ++x;
            }
        }
        // Only the exact text "b" after the space means Black; everything else leaves Red to move.
        toMove_ = fen.substr(fen.find(' ') + 1) == "b" ? board::Team::Black : board::Team::Red;
        // Has to come after the grid is filled, since the position given here is the first one the
        // rules count.
        rules.Reset(grid_, toMove_, board::ChineseChessMode::Classic);
    }

    // A failed assertion leaves this method only, before the grid or the rules have changed; the
    // caller carries on with its next move.
    void Play(std::string_view move) {
        const auto squares = board::SquareName::ParseMove(move);
        ASSERT_TRUE(squares) << move;
        const auto [from, to] = *squares;
        board::Chess* mover = grid_[from.Y][from.X];
        ASSERT_NE(mover, nullptr) << move;
        ASSERT_EQ(mover->team, toMove_) << move;
        // Must be read before the mover overwrites the target square.
        const bool captured = grid_[to.Y][to.X] != nullptr;
        grid_[to.Y][to.X] = mover;
        grid_[from.Y][from.X] = nullptr;
        mover->currentPosition = to;
        // The turn passes before the push, so the rules get the new position together with the
        // side that is to move in it.
        toMove_ = Other(toMove_);
        rules.Push(grid_, toMove_, captured);
    }
    void PlayAll(std::string_view moves) {
        std::istringstream words{std::string(moves)};
        for (std::string move; words >> move;)
            Play(move);
    }
    // Asks about a move without playing it. A text that doesn't parse gives Ban::None, the same
    // answer as an allowed move.
    Ban Judge(std::string_view move) const {
        const auto squares = board::SquareName::ParseMove(move);
        return squares ? rules.Judge(grid_, toMove_, squares->first, squares->second) : Ban::None;
    }
    std::vector<std::string> Forbidden() const { return rules.ForbiddenMoves(grid_, toMove_); }
    const board::ChessGrid& Grid() const { return grid_; }
    board::Team ToMove() const { return toMove_; }

    game::RepetitionRules rules;

  private:
    // Owns the pieces, captured ones included, until the Line ends. The grid holds plain pointers
    // to them, which stay valid when the vector grows because the pieces themselves don't move.
    std::vector<std::unique_ptr<board::Chess>> pieces_;
    board::ChessGrid grid_{};
    board::Team toMove_ = board::Team::Red;
};

struct RepetitionCase {
    const char* name;
    const char* fen;
    // Separated by spaces and played in turn, starting with the side named in the position text.
    const char* moves;
    // After the moves.
    Outcome outcome;
    // The next move and what the rules say of it.
    const char* next;
    Ban ban;
};

class RepetitionCases : public testing::TestWithParam<RepetitionCase> {};

// The verdict is asked twice, through Judge and through the forbidden list, and both must agree. A
// banned move is then played all the same, to show that the rules record a loss for its mover
// instead of ignoring it.
TEST_P(RepetitionCases, JudgeTheNextMoveAndTheGame) {
    const RepetitionCase& c = GetParam();
    Line line(c.fen);
    line.PlayAll(c.moves);
    EXPECT_EQ(line.rules.Result(), c.outcome);
    EXPECT_EQ(line.Judge(c.next), c.ban);
    const std::vector<std::string> forbidden = line.Forbidden();
    EXPECT_EQ(std::count(forbidden.begin(), forbidden.end(), c.next), c.ban == Ban::None ? 0 : 1);
    if (c.ban == Ban::None) return;
    // Only the repeating move is forbidden, and played anyway it loses.
    EXPECT_EQ(forbidden.size(), 1u);
    line.Play(c.next);
    EXPECT_EQ(line.rules.Result(), Outcome::MoverLost);
}

// Red's rook checks from a9 and a8 while Black's king steps between e9 and e8.
constexpr const char* kRookChecks = "4k4/9/R8/9/9/9/9/9/9/3K5 w";
// Red's rook follows Black's lone cannon between h7 and h6; with the rook on h9 the cannon is
// protected.
constexpr const char* kRookChases = "4k4/9/R8/7c1/9/9/9/9/9/3K5 w";
constexpr const char* kProtectedCannon = "4k2r1/9/R8/7c1/9/9/9/9/9/3K5 w";
// The rook takes Black's pawn on a6 and so first attacks the cannon: the chase starts with the
// capture.
constexpr const char* kChaseFromACapture = "4k4/9/9/p6c1/9/R8/9/9/9/3K5 w";
// Each side's cannon steps off and back onto a file, opening a check every move: Red's rook on
// f1 and cannon on f3 against the king on f9, Black's cannon on e8 behind its pawn against
// the king on e2.
constexpr const char* kMutualChecks = "5k3/4c4/9/9/9/4p4/5C3/4K4/5R3/9 w";
// Red's rook and Black's king shuffle without a threat.
constexpr const char* kIdle = "4k4/9/9/9/9/9/9/9/9/R2K5 w";

// For the perpetual check, the rook reaches a9 with the king on e9 at plies 1 and 5, so a8a9 at
// ply 9 would make the third time and is banned. In the idle case the start counts as the first
// occurrence and comes back at plies 4 and 8, which makes the draw. One ply earlier, at ply 7, the
// position on the board has been seen only twice, so the game goes on.
INSTANTIATE_TEST_SUITE_P(
    Table, RepetitionCases,
    testing::Values(RepetitionCase{"PerpetualCheckIsRefusedOnItsThirdTime", kRookChecks,
                                   "a7a9 e9e8 a9a8 e8e9 a8a9 e9e8 a9a8 e8e9", Outcome::Ongoing,
                                   "a8a9", Ban::PerpetualCheck},
                    RepetitionCase{"TheCheckedSideMayRepeat", kRookChecks,
                                   "a7a9 e9e8 a9a8 e8e9 a8a9 e9e8 a9a8", Outcome::Ongoing, "e8e9",
                                   Ban::None},
                    RepetitionCase{"ChangingTheCheckIsAllowed", kRookChecks,
                                   "a7a9 e9e8 a9a8 e8e9 a8a9 e9e8 a9a8 e8e9", Outcome::Ongoing,
                                   "a8a7", Ban::None},
                    // Black's king repeats the start a third time: no draw while Red offends.
                    RepetitionCase{"PerpetualChaseIsRefusedOnItsThirdTime", kRookChases,
                                   "a7a6 h6h7 a6a7 h7h6 a7a6 h6h7 a6a7 h7h6", Outcome::Ongoing,
                                   "a7a6", Ban::PerpetualChase},
                    RepetitionCase{"AChaseFromTheCaptureIsRefusedOnItsThirdTime",
                                   kChaseFromACapture, "a4a6 h6h7 a6a7 h7h6 a7a6 h6h7 a6a7 h7h6",
                                   Outcome::Ongoing, "a7a6", Ban::PerpetualChase},
                    RepetitionCase{"AProtectedPieceIsNotChased", kProtectedCannon,
                                   "a7a6 h6h7 a6a7 h7h6 a7a6 h6h7 a6a7 h7h6",
                                   Outcome::RepetitionDraw, "a7a6", Ban::None},
                    RepetitionCase{"MutualPerpetualCheckIsADraw", kMutualChecks,
                                   "f3e3 e4f4 e3f3 f4e4 f3e3 e4f4 e3f3 f4e4",
                                   Outcome::RepetitionDraw, "f3e3", Ban::None},
                    RepetitionCase{"IdleRepetitionIsADrawOnTheThirdTime", kIdle,
                                   "a0a1 e9e8 a1a0 e8e9 a0a1 e9e8 a1a0 e8e9",
                                   Outcome::RepetitionDraw, "a0a1", Ban::None},
                    RepetitionCase{"TwiceIsNotYetADraw", kIdle,
                                   "a0a1 e9e8 a1a0 e8e9 a0a1 e9e8 a1a0", Outcome::Ongoing, "e8e9",
                                   Ban::None}),
    [](const auto& info) { return std::string(info.param.name); });

struct TargetCase {
    const char* name;
    const char* fen;
    // The squares of Red's chase targets.
    std::vector<const char*> targets;
};

class ChaseTargets : public testing::TestWithParam<TargetCase> {};

// ChaseTargets returns ids, while the table names squares. Each id is therefore looked up on the
// grid, and comparing sets makes the order of the targets irrelevant.
TEST_P(ChaseTargets, AreTheUnprotectedPiecesRedCouldTake) {
    const TargetCase& c = GetParam();
    const Line line(c.fen);
    game::RuleBoard board(line.Grid(), board::ChineseChessMode::Classic);
    std::set<std::string> squares;
    for (const int id : board.ChaseTargets(board::Team::Red)) {
        for (int y = 0; y < board::ChessBoard::RowBoard; ++y)
            for (int x = 0; x < board::ChessBoard::ColumnBoard; ++x)
                if (const board::Chess* chess = line.Grid()[y][x];
                    chess != nullptr && chess->Id == id)
                    squares.insert(*board::SquareName::ToName({x, y}));
    }
    EXPECT_EQ(squares, std::set<std::string>(c.targets.begin(), c.targets.end()));
}

// The pawn on h6 is still on Black's side of the river and doesn't count, while the one on h4 has
// crossed and does. Two rooks facing each other on a rank are no chase, but the knight on f2
// attacks the rook on g4 from where the rook can't hit back. A pawn attacking the knight on e5 and
// a king beside the piece on d1 give no target, and neither does a rook checking the king.
INSTANTIATE_TEST_SUITE_P(
    Table, ChaseTargets,
    testing::Values(TargetCase{"AnUnprotectedCannon", "4k4/9/9/R6c1/9/9/9/9/9/3K5 w", {"h6"}},
                    TargetCase{"AProtectedCannon", "4k2r1/9/9/R6c1/9/9/9/9/9/3K5 w", {}},
                    TargetCase{"AHomePawn", "4k4/9/9/R6p1/9/9/9/9/9/3K5 w", {}},
                    TargetCase{"ACrossedPawn", "4k4/9/9/9/9/R6p1/9/9/9/3K5 w", {"h4"}},
                    TargetCase{"ARookThatAttacksBack", "4k4/9/9/R6r1/9/9/9/9/9/3K5 w", {}},
                    TargetCase{"ARookByAKnight", "4k4/9/9/9/9/6r2/9/5N3/9/3K5 w", {"g4"}},
                    TargetCase{"NotByAPawnOrTheKing", "4k4/9/9/9/4n4/4P4/9/9/3a5/3K5 w", {}},
                    TargetCase{"NeverTheKing", "4k4/9/9/9/4R4/9/9/9/9/3K5 w", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first move in board order that does not capture and reaches a position not seen before,
// or empty.
std::string FreshMove(const Line& line, std::set<std::string>& seen) {
    game::RuleBoard board(line.Grid(), board::ChineseChessMode::Classic);
    for (const auto& [from, to] : board.LegalMoves(line.ToMove())) {
        // Captures are left out because they would set the count back to zero.
        if (board.At(to) != nullptr) continue;
        const game::RuleBoard::Undo undo = board.Apply(from, to);
        // The move has been applied, so the key is taken with the other side to move.
        const std::string key = board.Key(Other(line.ToMove()));
        // Undone before the next candidate is tried and before any return, as each move has to
        // start from the same position.
        board.TakeBack(undo);
        // Insertion succeeds only for a new key, and the returned move's position is thereby
        // marked as seen. No generated position can then come up often enough to be a repetition
        // draw.
        if (seen.insert(key).second) return board::SquareName::ToMove(from, to);
    }
    return {};
}

// Captures of a king are passed over, since the game has to go on afterwards. An empty string
// means that no capture is on offer.
std::string FirstCapture(const Line& line) {
    game::RuleBoard board(line.Grid(), board::ChineseChessMode::Classic);
    for (const auto& [from, to] : board.LegalMoves(line.ToMove()))
        if (board.At(to) != nullptr &&
            board.At(to)->chineseChessType != board::ChineseChessType::King)
            return board::SquareName::ToMove(from, to);
    return {};
}

// Rooks and knights roam among a few pawns.
constexpr const char* kLongGame = "3k5/9/1n5n1/p3p3p/9/9/P3P3P/1N5N1/4R4/5K3 w";

// Runs in two stretches around one capture. The first shows that the count grows with each quiet
// move and that the capture clears it; the second counts from zero right up to the limit.
TEST(RepetitionRules, HundredTwentyMovesWithoutACaptureDrawAndACaptureRestartsTheCount) {
    Line line(kLongGame);
    std::set<std::string> seen;
    int plies = 0;
    // A hundred quiet moves, then the first capture on offer.
    for (; plies < 100 || FirstCapture(line).empty(); ++plies) {
        // Bounds the search for a capture, so the test fails instead of looping on when none turns
        // up.
        ASSERT_LT(plies, 300);
        const std::string move = FreshMove(line, seen);
        ASSERT_FALSE(move.empty()) << "ply " << plies;
        line.Play(move);
        ASSERT_EQ(line.rules.Result(), Outcome::Ongoing) << "ply " << plies;
    }
    EXPECT_EQ(line.rules.PliesWithoutCapture(), plies);
    line.Play(FirstCapture(line));
    EXPECT_EQ(line.rules.PliesWithoutCapture(), 0);
    // With one piece fewer, no earlier position can return, so the old keys are of no further use.
    seen.clear();
    // Stops one move short of the limit, with the game still open after each move; the single
    // quiet move after the loop must then bring the draw.
    for (int ply = 1; ply < game::RepetitionRules::kNoCaptureLimit; ++ply) {
        const std::string move = FreshMove(line, seen);
        ASSERT_FALSE(move.empty()) << "ply " << ply;
        line.Play(move);
        ASSERT_EQ(line.rules.Result(), Outcome::Ongoing) << "ply " << ply;
    }
    EXPECT_EQ(line.rules.PliesWithoutCapture(), game::RepetitionRules::kNoCaptureLimit - 1);
    line.Play(FreshMove(line, seen));
    EXPECT_EQ(line.rules.Result(), Outcome::NoCaptureDraw);
}

TEST(RepetitionRules, AResetForgetsTheGameBefore) {
    Line line(kRookChecks);
    line.PlayAll("a7a9 e9e8 a9a8 e8e9 a8a9 e9e8 a9a8 e8e9");
    ASSERT_EQ(line.Judge("a8a9"), Ban::PerpetualCheck);
    // Grid and side to move stay as they are, so the ban can only vanish because the history is
    // gone. The size of 1 is the position just given to Reset.
    line.rules.Reset(line.Grid(), line.ToMove(), board::ChineseChessMode::Classic);
    EXPECT_EQ(line.Judge("a8a9"), Ban::None);
    EXPECT_EQ(line.rules.Size(), 1u);
    EXPECT_EQ(line.rules.PliesWithoutCapture(), 0);
}

}  // namespace
