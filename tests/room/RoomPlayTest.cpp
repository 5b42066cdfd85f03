#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "localization/LocalizationManager.h"
#include "room/RepetitionBan.h"
#include "room/UIChooseChessController.h"
#include "tests/room/RoomFixture.h"

namespace {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniSound::SoundConstanceId;
using roomtest::RoomFixture;

std::string Text(std::string_view key) {
    return LocalizationManager::GetText(key);
}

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
    EXPECT_EQ(room.MarkedSquares().size(), 12u);  // 10 along the file and rank, 2 captures
    auto* highlight = room.room->Scene().uiChooseChessController.Get();
    ASSERT_TRUE(highlight->GetNode().ActiveSelf());
    const float angle = highlight->GetNode().LocalRotation();
    room.Driver().AdvanceFrames(3);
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
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Black);
    room.SettleSlide();
    const room::ChessController* view = room.ViewOn({4, 7});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetNode().LocalPosition(), room.room->GetBoardPos()[7][4]);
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
    room.NewClassic();
    room.SettleSlide();
    for (const room::ChessController* view : room.room->ChessControllers()) {
        const board::CustomVector2 square = view->Item()->currentPosition;
        EXPECT_EQ(view->GetNode().LocalPosition(), room.room->GetBoardPos()[square.Y][square.X])
            << square;
    }
    EXPECT_TRUE(room.host.ends.empty());
    EXPECT_FALSE(room.room->IsBotTurnRunning());
}

// Red's rook checks from a9 and a8 while Black's king steps between e9 and e8 (no bot: the
// test taps both sides).
TEST(RoomRepetition, ThePlayersThirdPerpetualCheckIsRefusedAndAnotherMoveAccepted) {
    RoomFixture room;
    room.NewPosition({{-17, 3, 9}, {17, 4, 0}, {-1, 0, 2}}, board::Team::Red, std::nullopt);
    const board::CustomVector2 a7{0, 2}, a9{0, 0}, a8{0, 1}, e9{4, 0}, e8{4, 1};
    ASSERT_TRUE(room.Play(a7, a9));
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(room.Play(e9, e8));
        ASSERT_TRUE(room.Play(a9, a8));
        ASSERT_TRUE(room.Play(e8, e9));
        if (cycle == 0) {
            ASSERT_TRUE(room.Play(a8, a9));
        }
    }
    ASSERT_EQ(room.room->ForbiddenMoves(), std::vector<std::string>{"a8a9"});
    ASSERT_TRUE(room.TapPiece(a8));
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
        ASSERT_FALSE(room.room->IsGameOver());
        ASSERT_TRUE(room.Play(a0, a1));
        ASSERT_TRUE(room.Play(e9, e8));
        ASSERT_TRUE(room.Play(a1, a0));
        ASSERT_TRUE(room.Play(e8, e9));
    }
    EXPECT_TRUE(room.room->IsGameOver());
    EXPECT_EQ(room.host.draws, 1);
    EXPECT_TRUE(room.host.ends.empty());
    EXPECT_EQ(room.Banner(), Text("draw_repetition_title"));
    // Nothing more is played.
    EXPECT_FALSE(room.TapPiece(a0) && room.TapMarker(a1));
    EXPECT_EQ(room.room->Record().Size(), 8u);
}

TEST(RepetitionBan, IsMoveRevertComparesSourceAndTarget) {
    EXPECT_TRUE(room::RepetitionBan::IsMoveRevert("h2e2", "e2h2"));
    EXPECT_FALSE(room::RepetitionBan::IsMoveRevert("h2e2", "e2h3"));
    EXPECT_FALSE(room::RepetitionBan::IsMoveRevert("h2", "e2h2"));
}

TEST(RoomCheck, TheBannerAndSoundComeOnceAndTheBannerGoesWithTheCheck) {
    RoomFixture room;
    room.NewPosition({{-17, 4, 9}, {17, 3, 0}, {-1, 0, 9}}, board::Team::Red, std::nullopt);
    ASSERT_TRUE(room.Play({0, 9}, {0, 0}));
    EXPECT_TRUE(room.room->IsChieuTuonging());
    EXPECT_TRUE(room.room->Scene().chieuTuongTransf.Get()->ActiveSelf());
    EXPECT_EQ(room.PlayedCount(SoundConstanceId::ChieuTuong59eda0ff076b0), 1);
    ASSERT_TRUE(room.Play({3, 0}, {3, 1}));
    EXPECT_FALSE(room.room->IsChieuTuonging());
    EXPECT_FALSE(room.room->Scene().chieuTuongTransf.Get()->ActiveSelf());
    EXPECT_EQ(room.PlayedCount(SoundConstanceId::ChieuTuong59eda0ff076b0), 1);
    EXPECT_TRUE(room.host.ends.empty());
}

// The last move of each case ends the game; the side to move then has no legal move.
struct EndCase {
    const char* name;
    std::vector<RoomFixture::Piece> pieces;
    board::Team first;
    board::CustomVector2 from, to;
    bool iWin;
    bool mateBanner;
};

class RoomEnd : public testing::TestWithParam<EndCase> {};

TEST_P(RoomEnd, IsReportedOnceWithTheWinner) {
    RoomFixture room;
    const EndCase& c = GetParam();
    room.NewPosition(c.pieces, c.first, std::nullopt);
    ASSERT_TRUE(room.Play(c.from, c.to));
    room.Driver().AdvanceSeconds(1.0f);
    ASSERT_EQ(room.host.ends.size(), 1u);
    EXPECT_EQ(room.host.ends[0], std::make_tuple(true, c.iWin, true));
    EXPECT_TRUE(room.room->IsGameOver());
    EXPECT_EQ(room.room->Scene().chieuHetTransf.Get()->ActiveSelf(), c.mateBanner);
    EXPECT_FALSE(room.room->IsBotTurnRunning());
}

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
    EXPECT_TRUE(room.room->IsBotTurnRunning());
    EXPECT_EQ(room.Banner(), "");
    EXPECT_TRUE(room.room->Scene().uiLoadingController.Get()->GetNode().ActiveSelf());
    // The bot's side cannot be selected meanwhile.
    room.Driver().AdvanceFrames(1);
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_FALSE(room.room->Scene().uiLoadingController.Get()->GetNode().ActiveSelf());
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Red);
    EXPECT_EQ(room.room->LastMoveLst().size(), 1u);
}

TEST(RoomStart, AGameStartStartsTheGameItsValuesStarted) {
    RoomFixture room;
    room.NewHide(0, 11);
    const game::GameStart start = room.room->StartOfGame();
    const std::string fen = room.room->BoardFen();
    // The cannon on h2 takes the face-down piece on h9 before the game starts again.
    ASSERT_TRUE(room.Play({7, 7}, {7, 0}));
    ASSERT_EQ(room.room->Record().Size(), 1u);
    ASSERT_EQ(room.room->BlackDeadChessLst().size(), 1u);

    room.room->NewGame(start);
    EXPECT_EQ(room.room->StartOfGame(), start);
    EXPECT_EQ(room.room->BoardFen(), fen);
    EXPECT_TRUE(room.room->Record().Empty());
    EXPECT_TRUE(room.room->BlackDeadChessLst().empty());
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Red);
    std::size_t drawn = 0;
    for (const room::ChessController* view : room.room->ChessControllers())
        if (view->Item() != nullptr && view->GetNode().ActiveSelf()) ++drawn;
    EXPECT_EQ(drawn, 32u);
    // The same deal: each piece has the identity it was dealt.
    for (const game::GamePiece& piece : start.pieces) {
        const board::Chess* chess = room.room->Grid()[piece.square.Y][piece.square.X];
        ASSERT_NE(chess, nullptr);
        EXPECT_EQ(chess->IdChess, piece.idChess);
    }
}

TEST(RoomGeometry, ATurnedBoardDrawsSquaresRotatedAndSwapsTheCapturedRows) {
    RoomFixture room;
    std::vector<std::unique_ptr<board::Chess>> pieces = board::ChessLayout::Classic();
    std::vector<std::unique_ptr<board::Chess>> dead;
    dead.push_back(std::make_unique<board::Chess>(-11, board::CustomVector2{}, true));
    room.room->NewGame(board::ChineseChessMode::Classic, std::move(pieces), std::move(dead),
                       board::Team::Red, {}, true, board::Team::Black, 0);
    const auto& scene = room.room->Scene();
    const host::Vector2 normalCorner{scene.xTransf.Get()->LocalPosition().x,
                                     scene.yTransf.Get()->LocalPosition().y};
    EXPECT_EQ(room.room->GetBoardPos()[0][0], normalCorner);
    EXPECT_EQ(room.ViewOn({0, 0})->GetNode().LocalPosition(), normalCorner);
    // Red's captured pawn sits in the row at Red's end, which is now the top one.
    ASSERT_EQ(room.room->BlackDeadControllers().size(), 1u);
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
    EXPECT_TRUE(mover->IsShow);
    ASSERT_EQ(room.room->BlackDeadChessLst().size(), 1u);
    const board::Chess* taken = room.room->BlackDeadChessLst()[0];
    EXPECT_TRUE(taken->IsShow);
    EXPECT_EQ(taken->Id, 5);
    const std::string& hidden = room.gameManager->ConfigGame().HideChessSpr();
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
    ASSERT_EQ(room.room->LastMoveLst(), std::vector<std::string>{"b7b0"});
    ASSERT_EQ(room.room->RedDeadChessLst().size(), 1u);
    EXPECT_FALSE(room.room->RedDeadChessLst()[0]->IsShow);
    EXPECT_EQ(room.room->RedDeadControllers()[0]->Img()->Sprite(),
              room.gameManager->ConfigGame().HideChessSpr());
    EXPECT_TRUE(room.ViewOn({1, 9})->Item()->IsShow);
}

TEST(RoomPictures, FollowTheColourMappingAndRedrawWhenTheSetChanges) {
    RoomFixture room;
    room.NewClassic();
    const auto& sprites = room.gameManager->ConfigGame().ChessSprs();
    room::ChessController* blackRook = room.ViewOn({0, 0});
    room::ChessController* redRook = room.ViewOn({0, 9});
    EXPECT_EQ(blackRook->Img()->Sprite(), sprites[6 + 6]);
    EXPECT_EQ(redRook->Img()->Sprite(), sprites[6 - 1]);
    room.palette.weakColor = 1;
    room.palette.changed.Invoke();
    EXPECT_EQ(blackRook->Img()->Sprite(), sprites[6 + 6 + 7]);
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
