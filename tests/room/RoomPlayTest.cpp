/*
 * Plays games in a headless room, mostly by tapping pieces and markers, and checks what the room
 * shows, plays and reports to its host. Each room test builds its own RoomFixture, starts a game
 * from the classic layout, a fixed deal or a list of pieces, and advances the manual clock to let
 * slides finish. Squares are (x, y) with y 0 at Black's end, while move texts count ranks from
 * Red's end, so (7, 7) is h2 and (0, 0) is a9. Positions started with std::nullopt have no bot and
 * the test moves both sides; otherwise the bot searches on a worker thread and WaitForBot must run
 * frames until it has moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "host/core/Rect.h"
#include "host/widgets/Image.h"
#include "localization/LocalizationManager.h"
#include "room/ChessController.h"
#include "room/RepetitionBan.h"
#include "room/UIChooseChessController.h"
#include "tests/room/RoomFixture.h"

namespace {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniSound::SoundConstanceId;
using roomtest::RoomFixture;

// The fixture adds the localization manager, so the tests call this only after building a
// RoomFixture.
std::string Text(std::string_view key) {
    return LocalizationManager::GetText(key);
}

// Compares two lists of squares without regard to order. Both are taken by value because they are
// sorted here, by row and then column; a square listed twice in one list must be listed twice in
// the other.
bool SameSquares(std::vector<board::CustomVector2> a, std::vector<board::CustomVector2> b) {
    auto less = [](const board::CustomVector2& l, const board::CustomVector2& r) {
        return std::tie(l.Y, l.X) < std::tie(r.Y, r.X);
    };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

TEST(RoomTaps, APieceShowsItsLegalDestinationsAndTapsElsewhereDeselect) {
    RoomFixture room;
    room.NewClassic();
    EXPECT_EQ(room.Banner(), Text("your_turn_title"));
    const board::CustomVector2 cannon{7, 7};
    ASSERT_TRUE(room.TapPiece(cannon));
    ASSERT_NE(room.room->CurrentSelect(), nullptr);
    EXPECT_TRUE(SameSquares(room.MarkedSquares(),
                            room.room->LegalDestinations(*room.ViewOn(cannon)->Item())));
    // From h2 the cannon reaches five squares to its left, one to its right, four ahead and one
    // behind, and takes the knight on h9 over the cannon on h8: 5 + 1 + 4 + 1 + 1 = 12.
    EXPECT_EQ(room.MarkedSquares().size(), 12u);  // 10 along the file and rank, 2 captures
    auto* highlight = room.room->Scene().uiChooseChessController.Get();
    ASSERT_TRUE(highlight->GetNode().ActiveSelf());
    const float angle = highlight->GetNode().LocalRotation();
    room.Driver().AdvanceFrames(3);
    // The highlight turns by 1.0 each frame, so three frames add 3.0.
    EXPECT_FLOAT_EQ(highlight->GetNode().LocalRotation(), angle + 3.0f);

    // The selected piece again, then a piece of the side not to move: both deselect.
    ASSERT_TRUE(room.TapPiece(cannon));
    EXPECT_EQ(room.room->CurrentSelect(), nullptr);
    EXPECT_TRUE(room.MarkedSquares().empty());
    ASSERT_TRUE(room.TapPiece(cannon));
    ASSERT_TRUE(room.TapPiece({7, 0}));
    EXPECT_EQ(room.room->CurrentSelect(), nullptr);
    EXPECT_FALSE(highlight->GetNode().ActiveSelf());
}

TEST(RoomTaps, AMarkerTapMovesThePieceAndHandsTheTurnOn) {
    RoomFixture room;
    room.NewClassic();
    ASSERT_TRUE(room.TapPiece({7, 7}));
    ASSERT_TRUE(room.TapMarker({4, 7}));
    EXPECT_TRUE(room.room->IsMoving());
    // The turn passes as soon as the marker is tapped, while the piece is still sliding.
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Black);
    room.SettleSlide();
    const room::ChessController* view = room.ViewOn({4, 7});
    ASSERT_NE(view, nullptr);
    // GetBoardPos is indexed by row first, so square (4, 7) is [7][4].
    EXPECT_EQ(view->GetNode().LocalPosition(), room.room->GetBoardPos()[7][4]);
    // x 7 is the letter h and x 4 the letter e; y 7 is rank 9 - 7 = 2 for both squares.
    EXPECT_EQ(room.room->LastMoveLst(), std::vector<std::string>{"h2e2"});
    EXPECT_EQ(room.host.moveCount, 1);
    EXPECT_EQ(room.PlayedCount(SoundConstanceId::EndTurn5a7d656998356), 1);
    EXPECT_TRUE(room.room->Scene().firstLastPosTransf.Get()->ActiveSelf());
    EXPECT_EQ(room.room->Scene().secondLastPosTransf.Get()->LocalPosition(),
              room.room->GetBoardPos()[7][4]);
    // The bot answers on its own.
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Red);
    EXPECT_EQ(room.room->LastMoveLst().size(), 2u);
}

TEST(RoomTaps, ANewGameDuringASlideDrawsEveryPieceOnItsSquare) {
    RoomFixture room;
    room.NewClassic();
    ASSERT_TRUE(room.TapPiece({7, 7}));
    ASSERT_TRUE(room.TapMarker({4, 7}));
    // No SettleSlide comes before this, so the cannon is still on its way to e2 when the pieces
    // are set up again. The slide time that follows would expose an old slide still moving its
    // view.
    room.NewClassic();
    room.SettleSlide();
    for (const room::ChessController* view : room.room->ChessControllers()) {
        const board::CustomVector2 square = view->Item()->currentPosition;
        EXPECT_EQ(view->GetNode().LocalPosition(), room.room->GetBoardPos()[square.Y][square.X])
            << square;
    }
    EXPECT_TRUE(room.host.ends.empty());
    // The move that was cut off must not start a bot turn in the new game, where Red is to move.
    EXPECT_FALSE(room.room->IsBotTurnRunning());
}

// Red's rook checks from a9 and a8 while Black's king steps between e9 and e8 (no bot: the
// test taps both sides).
TEST(RoomRepetition, ThePlayersThirdPerpetualCheckIsRefusedAndAnotherMoveAccepted) {
    RoomFixture room;
    // Negative ids are Red's. Red's king stands on the d-file so that it never faces Black's king,
    // which stays on the e-file.
    room.NewPosition({{-17, 3, 9}, {17, 4, 0}, {-1, 0, 2}}, board::Team::Red, std::nullopt);
    const board::CustomVector2 a7{0, 2}, a9{0, 0}, a8{0, 1}, e9{4, 0}, e8{4, 1};
    ASSERT_TRUE(room.Play(a7, a9));
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(room.Play(e9, e8));
        ASSERT_TRUE(room.Play(a9, a8));
        ASSERT_TRUE(room.Play(e8, e9));
        // The position after a7a9 counts once and a8a9 in the first cycle brings it back a second
        // time. The second cycle stops short of that move, which would make the third.
        if (cycle == 0) {
            ASSERT_TRUE(room.Play(a8, a9));
        }
    }
    ASSERT_EQ(room.room->ForbiddenMoves(), std::vector<std::string>{"a8a9"});
    ASSERT_TRUE(room.TapPiece(a8));
    // The banned square still has its marker; the move is refused only after the tap, and the rook
    // stays on a8.
    ASSERT_TRUE(room.TapMarker(a9));
    room.SettleSlide();
    EXPECT_EQ(room.ViewOn(a9), nullptr);
    EXPECT_EQ(room.Banner(), Text("perpetual_check_banned_title"));
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Red);
    // The rook stays selected, and another move is accepted.
    ASSERT_TRUE(room.TapMarker({0, 2}));
    room.SettleSlide();
    EXPECT_NE(room.ViewOn({0, 2}), nullptr);
    EXPECT_FALSE(room.room->IsGameOver());
    EXPECT_EQ(room.host.draws, 0);
}

TEST(RoomRepetition, AnIdleThirdRepetitionIsADrawAndEndsTheGame) {
    RoomFixture room;
    room.NewPosition({{-17, 3, 9}, {17, 4, 0}, {-1, 0, 9}}, board::Team::Red, std::nullopt);
    const board::CustomVector2 a0{0, 9}, a1{0, 8}, e9{4, 0}, e8{4, 1};
    for (int cycle = 0; cycle < 2; ++cycle) {
        // The starting position counts as the first occurrence. One cycle of four moves repeats it
        // a second time, which is not yet a draw; the second cycle makes the third.
        ASSERT_FALSE(room.room->IsGameOver());
        ASSERT_TRUE(room.Play(a0, a1));
        ASSERT_TRUE(room.Play(e9, e8));
        ASSERT_TRUE(room.Play(a1, a0));
        ASSERT_TRUE(room.Play(e8, e9));
    }
    EXPECT_TRUE(room.room->IsGameOver());
    EXPECT_EQ(room.host.draws, 1);
    // A draw reaches the host through SetDraw alone, without a call that names a winner.
    EXPECT_TRUE(room.host.ends.empty());
    EXPECT_EQ(room.Banner(), Text("draw_repetition_title"));
    // Nothing more is played.
    EXPECT_FALSE(room.TapPiece(a0) && room.TapMarker(a1));
    // Two cycles of four moves each, with nothing added by the taps after the end.
    EXPECT_EQ(room.room->Record().Size(), 8u);
}

// A move reverts another when it starts on the other's target and ends on its source. e2h3 starts
// rightly but ends beside h2, and a text too short to hold two squares never matches.
TEST(RepetitionBan, IsMoveRevertComparesSourceAndTarget) {
    EXPECT_TRUE(room::RepetitionBan::IsMoveRevert("h2e2", "e2h2"));
    EXPECT_FALSE(room::RepetitionBan::IsMoveRevert("h2e2", "e2h3"));
    EXPECT_FALSE(room::RepetitionBan::IsMoveRevert("h2", "e2h2"));
}

TEST(RoomCheck, TheBannerAndSoundComeOnceAndTheBannerGoesWithTheCheck) {
    RoomFixture room;
    room.NewPosition({{-17, 4, 9}, {17, 3, 0}, {-1, 0, 9}}, board::Team::Red, std::nullopt);
    // The rook goes up the open a-file to a9 and checks the king on d9 along the empty b9 and c9.
    ASSERT_TRUE(room.Play({0, 9}, {0, 0}));
    EXPECT_TRUE(room.room->IsChieuTuonging());
    EXPECT_TRUE(room.room->Scene().chieuTuongTransf.Get()->ActiveSelf());
    EXPECT_EQ(room.PlayedCount(SoundConstanceId::ChieuTuong59eda0ff076b0), 1);
    ASSERT_TRUE(room.Play({3, 0}, {3, 1}));
    EXPECT_FALSE(room.room->IsChieuTuonging());
    EXPECT_FALSE(room.room->Scene().chieuTuongTransf.Get()->ActiveSelf());
    // The count is still one: the king's step to d8 ends the check without a second sound.
    EXPECT_EQ(room.PlayedCount(SoundConstanceId::ChieuTuong59eda0ff076b0), 1);
    EXPECT_TRUE(room.host.ends.empty());
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one from 10 to 20 fail at 10 < 10.
bool Overlap(const host::Rect& a, const host::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Every piece view on the board whose rectangle the node's rectangle meets.
int PiecesUnder(const RoomFixture& room, const host::Node& node) {
    int covered = 0;
    // Views that are not active in the hierarchy are passed over, so a view left unused adds
    // nothing wherever it lies.
    for (room::ChessController* view : room.room->ChessControllers())
        if (view->GetNode().ActiveInHierarchy())
            covered += Overlap(node.WorldRect(), view->GetNode().WorldRect()) ? 1 : 0;
    return covered;
}

// A rook's check along a back rank and the king's step out of it, played once against each side.
struct CheckCase {
    const char* name;
    // The checking move, and the answer that ends the check.
    board::CustomVector2 from, to, escapeFrom, escapeTo;
    // The king in check, and whether the banner shows above the board (Black's end).
    board::CustomVector2 king;
    bool above;
};

class RoomCheckShown : public testing::TestWithParam<CheckCase> {};

// The check is shown off the pieces: the banner briefly, beside the board at the end of the
// side in check, and a ring on the king in check for as long as the check lasts.
TEST_P(RoomCheckShown, BrieflyBesideTheBoardWithTheKingRingedWhileItLasts) {
    const CheckCase& c = GetParam();
    RoomFixture room;
    // One position serves both cases: Red has a rook on a0 and Black one on i9, and the side that
    // gives check moves first. The kings on e0 and d9 do not face each other, before or after the
    // king's step.
    room.NewPosition({{-17, 4, 9}, {17, 3, 0}, {-1, 0, 9}, {1, 8, 0}},
                     c.above ? board::Team::Red : board::Team::Black, std::nullopt);
    ASSERT_TRUE(room.Play(c.from, c.to));
    ASSERT_TRUE(room.room->IsChieuTuonging());
    const host::Node& banner = *room.room->Scene().chieuTuongTransf.Get();
    const host::Node& ring = *room.room->Scene().checkMarkTransf.Get();
    ASSERT_TRUE(banner.ActiveInHierarchy());
    EXPECT_EQ(PiecesUnder(room, banner), 0);
    const host::Node& board = *room.Driver().Find("Screens/Screen/ChessRoom/Board");
    const host::Rect boardRect = board.WorldRect();
    EXPECT_FALSE(Overlap(banner.WorldRect(), boardRect));
    if (c.above) {
        // World y grows upwards, so the banner at Black's end has the larger y.
        EXPECT_GT(banner.WorldRect().y, boardRect.y);
    } else {
        EXPECT_LT(banner.WorldRect().y, boardRect.y);
    }
    ASSERT_TRUE(ring.ActiveInHierarchy());
    const room::ChessController* king = room.ViewOn(c.king);
    ASSERT_NE(king, nullptr);
    // Compared in world space, so the result does not depend on which parent each node hangs from.
    EXPECT_EQ(ring.WorldPosition(), king->GetNode().WorldPosition());

    // The banner goes after a moment; the ring stays while the check lasts.
    room.Driver().AdvanceSeconds(room::ChineseChessRoomPopup::kCheckBannerSeconds + 0.1f);
    EXPECT_FALSE(banner.ActiveInHierarchy());
    EXPECT_TRUE(ring.ActiveInHierarchy());
    ASSERT_TRUE(room.Play(c.escapeFrom, c.escapeTo));
    EXPECT_FALSE(room.room->IsChieuTuonging());
    EXPECT_FALSE(ring.ActiveInHierarchy());
    EXPECT_FALSE(banner.ActiveInHierarchy());
}

// The values are the checking move, the king's step and the king's square, which repeats the
// step's source because the king itself moves. In RedInCheck the rook goes from i9 to i0 and the
// king steps from e0 to e1.
INSTANTIATE_TEST_SUITE_P(
    Sides, RoomCheckShown,
    testing::Values(CheckCase{"BlackInCheck", {0, 9}, {0, 0}, {3, 0}, {3, 1}, {3, 0}, true},
                    CheckCase{"RedInCheck", {8, 0}, {8, 9}, {4, 9}, {4, 8}, {4, 9}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The last move of each case ends the game; the side to move then has no legal move.
struct EndCase {
    const char* name;
    std::vector<RoomFixture::Piece> pieces;
    board::Team first;
    board::CustomVector2 from, to;
    // True when Red wins: Red makes the last move in MateGiven, Black in the other two.
    bool iWin;
    // Set only where the king is attacked at the end; having no legal move without a check ends
    // the game but shows no mate banner.
    bool mateBanner;
};

class RoomEnd : public testing::TestWithParam<EndCase> {};

TEST_P(RoomEnd, IsReportedOnceWithTheWinner) {
    RoomFixture room;
    const EndCase& c = GetParam();
    room.NewPosition(c.pieces, c.first, std::nullopt);
    ASSERT_TRUE(room.Play(c.from, c.to));
    // Runs well past the slide, so that a second report of the same end would be counted too.
    room.Driver().AdvanceSeconds(1.0f);
    ASSERT_EQ(room.host.ends.size(), 1u);
    // The order is that of SetChieuHet: isChieuHet, iWin, canTracking. The first value is true
    // even for NoLegalMove, so it does not tell a mate from a side that simply cannot move.
    EXPECT_EQ(room.host.ends[0], std::make_tuple(true, c.iWin, true));
    EXPECT_TRUE(room.room->IsGameOver());
    EXPECT_EQ(room.room->Scene().chieuHetTransf.Get()->ActiveSelf(), c.mateBanner);
    EXPECT_FALSE(room.room->IsBotTurnRunning());
}

// In MateReceived the rook from i5 checks on i0 while the one on a1 covers Red's second rank. In
// NoLegalMove the rook on a1 covers d1, and on e0 Red's king would face Black's along the open
// e-file, so it has no move although d0 is not attacked.
INSTANTIATE_TEST_SUITE_P(Cases, RoomEnd,
                         testing::Values(
                             // The rook mates on the back rank: the file of Red's king and the
                             // second rank are covered.
                             EndCase{"MateGiven",
                                     {{-17, 4, 9}, {17, 3, 0}, {-1, 0, 1}, {-2, 8, 5}},
                                     board::Team::Red,
                                     {8, 5},
                                     {8, 0},
                                     true,
                                     true},
                             EndCase{"MateReceived",
                                     {{-17, 3, 9}, {17, 4, 0}, {1, 0, 8}, {2, 8, 4}},
                                     board::Team::Black,
                                     {8, 4},
                                     {8, 9},
                                     false,
                                     true},
                             // Red's king is not attacked but every square it could go to is.
                             EndCase{"NoLegalMove",
                                     {{-17, 3, 9}, {17, 4, 0}, {1, 0, 5}},
                                     board::Team::Black,
                                     {0, 5},
                                     {0, 8},
                                     false,
                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoomStart, TheBotMovingFirstStartsAtOnceWithoutTheTurnBanner) {
    RoomFixture room;
    room.NewClassic(0, true);
    // Checked before any frame has run: NewGame itself starts the bot's turn.
    EXPECT_TRUE(room.room->IsBotTurnRunning());
    EXPECT_EQ(room.Banner(), "");
    EXPECT_TRUE(room.room->Scene().uiLoadingController.Get()->GetNode().ActiveSelf());
    // The bot's side cannot be selected meanwhile.
    room.Driver().AdvanceFrames(1);
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_FALSE(room.room->Scene().uiLoadingController.Get()->GetNode().ActiveSelf());
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Red);
    // The bot makes one move and stops, since Red is then to move.
    EXPECT_EQ(room.room->LastMoveLst().size(), 1u);
}

// While the bot thinks the board stays in full view (nothing dims it or lies on its pieces),
// a small plate beside the bot's end of the board says so, and the board takes no taps.
TEST(RoomStart, WhileTheBotThinksTheBoardStaysInViewAndTakesNoTaps) {
    RoomFixture room;
    room.NewClassic(0, true);
    room.Driver().AdvanceFrames(2);
    ASSERT_TRUE(room.room->IsBotTurnRunning());
    auto* overlay = room.room->Scene().uiLoadingController.Get();
    ASSERT_TRUE(overlay->GetNode().ActiveInHierarchy());
    const host::Rect boardRect = room.Driver().Find("Screens/Screen/ChessRoom/Board")->WorldRect();
    // Every picture of the overlay that reaches over the board is clear.
    std::vector<const host::Node*> nodes{&overlay->GetNode()};
    // The list grows while it is walked, so every node below the overlay is reached. The loop goes
    // by index because push_back may move the elements and would invalidate iterators.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t child = 0; child < nodes[i]->ChildCount(); ++child)
            nodes.push_back(&nodes[i]->Child(child));
        const auto* image = nodes[i]->GetComponent<host::Image>();
        if (image != nullptr && nodes[i]->ActiveInHierarchy() &&
            Overlap(nodes[i]->WorldRect(), boardRect)) {
            // An image may lie over the board as long as its alpha is zero and it hides nothing.
            EXPECT_EQ(image->GetColor().a, 0.0f) << nodes[i]->Path();
        }
    }
    host::Node* plate = overlay->Board();
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->ActiveInHierarchy());
    EXPECT_EQ(PiecesUnder(room, *plate), 0);
    EXPECT_FALSE(Overlap(plate->WorldRect(), boardRect));
    EXPECT_GT(plate->WorldRect().y, boardRect.y) << "beside Black, the bot's side, at the top";

    // The tap must report success, so the empty selection that follows cannot come from a missing
    // view. The piece is Red's cannon, which could be selected on Red's own turn.
    ASSERT_TRUE(room.TapPiece({7, 7}));
    EXPECT_EQ(room.room->CurrentSelect(), nullptr);
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_FALSE(overlay->GetNode().ActiveInHierarchy());
}

TEST(RoomStart, AGameStartStartsTheGameItsValuesStarted) {
    RoomFixture room;
    room.NewHide(0, 11);
    // The start and the FEN are taken before the first move, to be compared after the restart.
    const game::GameStart start = room.room->StartOfGame();
    const std::string fen = room.room->BoardFen();
    // The cannon on h2 takes the face-down piece on h9 before the game starts again.
    ASSERT_TRUE(room.Play({7, 7}, {7, 0}));
    ASSERT_EQ(room.room->Record().Size(), 1u);
    ASSERT_EQ(room.room->BlackDeadChessLst().size(), 1u);

    // Restarting after a capture means that the record, the captured pieces and the side to move
    // all have to be put back.
    room.room->NewGame(start);
    EXPECT_EQ(room.room->StartOfGame(), start);
    EXPECT_EQ(room.room->BoardFen(), fen);
    EXPECT_TRUE(room.room->Record().Empty());
    EXPECT_TRUE(room.room->BlackDeadChessLst().empty());
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Red);
    std::size_t drawn = 0;
    for (const room::ChessController* view : room.room->ChessControllers())
        if (view->Item() != nullptr && view->GetNode().ActiveSelf()) ++drawn;
    // All 32 pieces are drawn again, including the one that was captured.
    EXPECT_EQ(drawn, 32u);
    // The same deal: each piece has the identity it was dealt.
    for (const game::GamePiece& piece : start.pieces) {
        // The grid is indexed by row first, like the board positions.
        const board::Chess* chess = room.room->Grid()[piece.square.Y][piece.square.X];
        ASSERT_NE(chess, nullptr);
        EXPECT_EQ(chess->IdChess, piece.idChess);
    }
}

TEST(RoomGeometry, ATurnedBoardDrawsSquaresRotatedAndSwapsTheCapturedRows) {
    RoomFixture room;
    std::vector<std::unique_ptr<board::Chess>> pieces = board::ChessLayout::Classic();
    std::vector<std::unique_ptr<board::Chess>> dead;
    // A Red pawn already captured when the game starts. It is not on the board, so its square is
    // left at the default.
    dead.push_back(std::make_unique<board::Chess>(-11, board::CustomVector2{}, true));
    room.room->NewGame(board::ChineseChessMode::Classic, std::move(pieces), std::move(dead),
                       board::Team::Red, {}, true, board::Team::Black, 0);
    const auto& scene = room.room->Scene();
    // The x of one scene node and the y of another give the point where the turned board must draw
    // square (0, 0).
    const host::Vector2 normalCorner{scene.xTransf.Get()->LocalPosition().x,
                                     scene.yTransf.Get()->LocalPosition().y};
    EXPECT_EQ(room.room->GetBoardPos()[0][0], normalCorner);
    EXPECT_EQ(room.ViewOn({0, 0})->GetNode().LocalPosition(), normalCorner);
    // Red's captured pawn sits in the row at Red's end, which is now the top one.
    ASSERT_EQ(room.room->BlackDeadControllers().size(), 1u);
    // On an unturned board a captured Red piece goes to the red row, as when the bot takes one in
    // a Hide game. Turning the board swaps the rows, so the pawn is found among the black
    // controllers and the red ones stay empty.
    EXPECT_EQ(room.room->BlackDeadControllers()[0]->Item()->Id, -11);
    EXPECT_EQ(room.room->BlackDeadControllers()[0]->GetNode().Parent(),
              scene.blackDeadParent.Get());
    EXPECT_TRUE(room.room->RedDeadControllers().empty());
}

TEST(RoomHide, CapturesShowTheDealtIdentityOnlyWhenThePlayerTakes) {
    RoomFixture room;
    room.NewHide();
    // Red's face-down cannon jumps Black's cannon and takes the face-down knight.
    ASSERT_TRUE(room.Play({1, 7}, {1, 0}));
    const board::Chess* mover = room.ViewOn({1, 0})->Item();
    // A face-down piece turns up when it moves.
    EXPECT_TRUE(mover->IsShow);
    ASSERT_EQ(room.room->BlackDeadChessLst().size(), 1u);
    const board::Chess* taken = room.room->BlackDeadChessLst()[0];
    EXPECT_TRUE(taken->IsShow);
    // This number comes from the fixture's default seed. It changes if FixedDeal changes or if the
    // layout draws its random numbers in another order.
    EXPECT_EQ(taken->Id, 5);
    const std::string& hidden = room.gameManager->ConfigGame().HideChessSpr();
    // The row must show the piece's own picture, not the one for face-down pieces.
    EXPECT_NE(room.room->BlackDeadControllers()[0]->Img()->Sprite(), hidden);
    ASSERT_TRUE(room.WaitForBot());
}

// Black's face-down cannon can take Red's face-down knight over Red's cannon; its king cannot
// move, and taking is its best move.
TEST(RoomHide, APieceTheBotTakesStaysFaceDownInTheRow) {
    RoomFixture room;
    room.NewPosition({{-17, 4, 9},
                      {17, 3, 0},
                      {-3, 1, 7, false},
                      {-5, 1, 9, false},
                      {-1, 8, 1},
                      {3, 1, 2, false}},
                     board::Team::Black, board::Team::Black, 0, board::ChineseChessMode::Hide);
    ASSERT_TRUE(room.WaitForBot());
    // (1, 2) is b7 and (1, 9) is b0. The jump goes over Red's cannon on b2. Black's king on d9 has
    // no move: Red's rook covers d8, and on e9 it would face Red's king.
    ASSERT_EQ(room.room->LastMoveLst(), std::vector<std::string>{"b7b0"});
    ASSERT_EQ(room.room->RedDeadChessLst().size(), 1u);
    // The player is not told what was lost: the piece stays face down in the list, and its picture
    // is the face-down one.
    EXPECT_FALSE(room.room->RedDeadChessLst()[0]->IsShow);
    EXPECT_EQ(room.room->RedDeadControllers()[0]->Img()->Sprite(),
              room.gameManager->ConfigGame().HideChessSpr());
    // The capturing piece does turn up, although the piece it took does not.
    EXPECT_TRUE(room.ViewOn({1, 9})->Item()->IsShow);
}

TEST(RoomPictures, FollowTheColourMappingAndRedrawWhenTheSetChanges) {
    RoomFixture room;
    room.NewClassic();
    const auto& sprites = room.gameManager->ConfigGame().ChessSprs();
    room::ChessController* blackRook = room.ViewOn({0, 0});
    room::ChessController* redRook = room.ViewOn({0, 9});
    // In the first colour set Black's rook has picture 12 and Red's has 5.
    EXPECT_EQ(blackRook->Img()->Sprite(), sprites[6 + 6]);
    EXPECT_EQ(redRook->Img()->Sprite(), sprites[6 - 1]);
    // The palette's fields are plain values, so the views learn of a change only when the event is
    // raised. The second set lies seven pictures further on, which takes Black's rook from 12 to
    // 19.
    room.palette.weakColor = 1;
    room.palette.changed.Invoke();
    EXPECT_EQ(blackRook->Img()->Sprite(), sprites[6 + 6 + 7]);
    // Mapping 1 swaps the sides: Black's rook takes Red's picture 5 and Red's takes 19. The chosen
    // set applies to the side that is not drawn with picture 5, so it now shows on Red's rook.
    room.palette.tempColor = 1;
    room.palette.changed.Invoke();
    EXPECT_EQ(blackRook->Img()->Sprite(), sprites[6 - 1]);
    EXPECT_EQ(redRook->Img()->Sprite(), sprites[6 + 6 + 7]);
    // A mapping other than 0 or 1 leaves the pictures as they are.
    room.palette.tempColor = 2;
    room.palette.changed.Invoke();
    EXPECT_EQ(redRook->Img()->Sprite(), sprites[6 + 6 + 7]);
}

}  // namespace
