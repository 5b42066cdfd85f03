/*
 * Builds a room in a chosen state, lets a fixed stretch of driver time pass, asserts that the
 * subject of the picture is really there, and then saves the picture. No image is compared with a
 * reference, so what can fail is those state checks and the test in Save for a non-empty capture
 * and file. How the picture looks has to be judged by opening it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/ChessLayout.h"
#include "tests/room/RoomFixture.h"

namespace {

using roomtest::RoomFixture;
using roomtest::RoomOptions;

RoomOptions WithVideo() {
    RoomOptions options;
    options.video = true;
    return options;
}

// A room that draws; the test is skipped where there is no renderer.
class RoomScreenshot : public testing::Test {
  protected:
    RoomFixture room{WithVideo()};

    void SetUp() override {
        // Members are built before SetUp runs, so the driver can already be asked here. Skipping
        // in SetUp also keeps the test body from running.
        if (!room.Driver().HasVideo()) GTEST_SKIP() << room.Driver().Messages();
    }

    // Saves the picture to the screenshot folder and checks it was drawn and written.
    void Save(const std::string& name) {
        EXPECT_FALSE(room.Driver().Capture().Empty());
        const std::filesystem::path path = room.Driver().SaveScreenshot(name);
        // Fatal, because file_size throws when there is no file behind the path.
        ASSERT_FALSE(path.empty()) << room.Driver().Messages();
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
};

TEST_F(RoomScreenshot, SelectedPieceWithItsMarkers) {
    room.NewClassic();
    ASSERT_TRUE(room.TapPiece({7, 7}));
    room.Driver().AdvanceFrames(2);
    // The cannon slides five squares left, one right, four up and one down, and takes the knight
    // on {7, 0} over the piece on {7, 2}: 5 + 1 + 4 + 1 + 1 = 12.
    EXPECT_EQ(room.MarkedSquares().size(), 12u);
    Save("room_selected");
}

TEST_F(RoomScreenshot, CheckBanner) {
    room.NewPosition({{-17, 4, 9}, {17, 3, 0}, {-1, 0, 9}}, board::Team::Red, std::nullopt);
    // From {0, 0} the rook attacks along row 0 to the king on {3, 0}. This is check but not mate,
    // since {3, 1} stays open.
    ASSERT_TRUE(room.Play({0, 9}, {0, 0}));
    room.Driver().AdvanceSeconds(0.3f);
    EXPECT_TRUE(room.room->Scene().chieuTuongTransf.Get()->ActiveSelf());
    Save("room_check");
}

TEST_F(RoomScreenshot, CheckmateBanner) {
    room.NewPosition({{-17, 4, 9}, {17, 3, 0}, {-1, 0, 1}, {-2, 8, 5}}, board::Team::Red,
                     std::nullopt);
    // The rook on {0, 1} already holds row 1 and this one takes row 0, so the king on {3, 0} can
    // go neither to {4, 0} nor to {3, 1}.
    ASSERT_TRUE(room.Play({8, 5}, {8, 0}));
    room.Driver().AdvanceSeconds(1.0f);
    EXPECT_TRUE(room.room->Scene().chieuHetTransf.Get()->ActiveSelf());
    Save("room_checkmate");
}

// A Hide game with captures both ways: two pieces of each side were taken, one of Red's while
// still face-down.
TEST_F(RoomScreenshot, HideCapturesBothWays) {
    const board::ChessLayout::RandomRange random = RoomFixture::FixedDeal(5);
    std::vector<std::unique_ptr<board::Chess>> onBoard;
    std::vector<std::unique_ptr<board::Chess>> dead;
    for (auto& chess : board::ChessLayout::Hide(random)) {
        const int id = chess->Id;
        if (id == -3 || id == -12 || id == 5 || id == 11) {
            // Red's slot 3 was taken face-down; every other piece taken shows its identity.
            auto taken = std::make_unique<board::Chess>(id, board::CustomVector2{}, id != -3);
            // The new piece is built from its slot alone, so the identity dealt to that slot has
            // to be carried over separately.
            taken->SetIdChess(chess->IdChess);
            dead.push_back(std::move(taken));
        } else {
            onBoard.push_back(std::move(chess));
        }
    }
    room.room->NewGame(board::ChineseChessMode::Hide, std::move(onBoard), std::move(dead),
                       board::Team::Red, {}, false, board::Team::Black, 0);
    room.Driver().AdvanceFrames(2);
    ASSERT_EQ(room.room->RedDeadControllers().size() + room.room->BlackDeadControllers().size(),
              4u);
    Save("room_hide_captures");
}

TEST_F(RoomScreenshot, BotOverlayDuringItsTurn) {
    room.NewClassic(0, true);
    room.Driver().AdvanceFrames(6);
    ASSERT_TRUE(room.room->IsBotTurnRunning());
    EXPECT_TRUE(room.room->Scene().uiLoadingController.Get()->GetNode().ActiveSelf());
    Save("room_bot_overlay");
}

TEST_F(RoomScreenshot, ReversedBoard) {
    room.NewClassic(0, false, true);
    room.Driver().AdvanceFrames(2);
    EXPECT_TRUE(room.room->IsReverse());
    Save("room_reversed");
}

}  // namespace
