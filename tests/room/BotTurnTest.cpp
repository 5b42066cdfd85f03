#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/xDebug.h"
#include "engine/EngineCode.h"
#include "game/RoomFen.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "tests/room/RoomFixture.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/TempDirectory.h"

namespace {

using roomtest::RoomFixture;
using roomtest::RoomOptions;

constexpr const char* kClassicBlackToMove =
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b";

// Every level searches one ply, so a test that falls back to the built-in engine at an online
// level is quick; the table of the assets comes back with the next fixture.
void InstallQuickLevels() {
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& name : EngineCode::botNames)
        table[name] = {{"time", 1}, {"depth", 1}};
    EngineCode::SetBotTable(table);
}

// Everything the debug log was sent while it lives.
class LogLines {
  public:
    LogLines()
        : capture_([this](std::string_view line) {
              const std::lock_guard<std::mutex> lock(mutex_);
              lines_.emplace_back(line);
          }) {}
    bool Contains(std::string_view part) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Quorin::xDebug::Capture capture_;
};

std::string OfflineNotice() {
    return Quorin::MiniLocalization::LocalizationManager::GetText(
        localization::LocalizationConstanceId::offline_level_title);
}

// At an online level without a network the built-in engine plays, and the player is told so
// once a game; a built-in level tells nothing.
TEST(BotTurn, TheOnlineLevelOfflineSaysOnceAGameThatTheBuiltInEnginePlays) {
    RoomFixture room;
    InstallQuickLevels();
    room.NewClassic(EngineCode::LEVEL_COUNT, true);
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_EQ(room.Banner(), OfflineNotice());
    room.Driver().AdvanceSeconds(3.0f);
    ASSERT_EQ(room.Banner(), "");
    ASSERT_TRUE(room.Play({0, 6}, {0, 5}));
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_EQ(room.Banner(), "") << "once a game";

    room.NewClassic(EngineCode::LEVEL_COUNT, true);
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_EQ(room.Banner(), OfflineNotice()) << "again in the next game";

    room.Driver().AdvanceSeconds(3.0f);
    room.NewClassic(EngineCode::LEVEL_COUNT - 1, true);
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_EQ(room.Banner(), "");
}

TEST(BotTurnFen, IsTheGridWithTheSideToMoveAndNothingElse) {
    const std::vector<std::unique_ptr<board::Chess>> classic = board::ChessLayout::Classic();
    const board::ChessGrid grid =
        board::ChessLayout::BuildGrid(board::ChessLayout::Pointers(classic));
    EXPECT_EQ(game::RoomFen::Write(grid, board::Team::Black), kClassicBlackToMove);
    EXPECT_EQ(game::RoomFen::Write(grid, board::Team::Red),
              "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w");
    const std::vector<std::unique_ptr<board::Chess>> hide = board::ChessLayout::Hide();
    EXPECT_EQ(
        game::RoomFen::Write(board::ChessLayout::BuildGrid(board::ChessLayout::Pointers(hide)),
                             board::Team::Black),
        "xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX b");
}

// An engine service on 127.0.0.1 with a certificate of its own, and a room that reaches it.
class OnlineBot : public testing::Test {
  protected:
    OnlineBot()
        : server_(folder_.Path()),
          room_(RoomOptions{.serverAddress = "127.0.0.1", .serverPort = server_.Port()}) {
        room::BotTurnOptions options{[] { return true; }};
        options.http.caFile = server_.CertificateFile().string();
        options.http.totalTimeout = std::chrono::milliseconds(1500);
        room_.room->SetBotTurnOptions(std::move(options));
        InstallQuickLevels();
    }

    TempDirectory folder_;
    HttpsTestServer server_;
    RoomFixture room_;
};

TEST_F(OnlineBot, PlaysTheServicesMoveAtAnOnlineLevel) {
    ASSERT_NE(server_.Port(), 0);
    LogLines log;
    server_.Answer(200, "h7e7");
    room_.NewClassic(8, true);
    ASSERT_TRUE(room_.WaitForBot());
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(server_.Requests()[0], (HttpsTestServer::Fields{{"FEN", kClassicBlackToMove}}));
    EXPECT_EQ(room_.room->LastMoveLst(), std::vector<std::string>{"h7e7"});
    EXPECT_EQ(room_.room->Record().StartFen(), kClassicBlackToMove);
    EXPECT_EQ(room_.room->Record().Moves(), std::vector<std::string>{"h7e7"});
    EXPECT_TRUE(log.Contains("Send HTTP REQUEST to " + server_.Url() + "/engine"));
    EXPECT_EQ(room_.Banner(), "") << "the online level played: nothing to tell";
}

struct FallbackCase {
    const char* name;
    int status;
    const char* body;
    bool hang;
};

class OnlineBotFallback : public OnlineBot, public testing::WithParamInterface<FallbackCase> {};

TEST_P(OnlineBotFallback, LetsTheBuiltInEngineAnswerWhenTheServiceGivesNoUsableMove) {
    ASSERT_NE(server_.Port(), 0);
    const FallbackCase& c = GetParam();
    if (c.hang) {
        server_.NeverAnswer();
    } else {
        server_.Answer(c.status, c.body);
    }
    room_.NewClassic(8, true);
    ASSERT_TRUE(room_.WaitForBot());
    EXPECT_EQ(server_.Requests().size(), 1u);
    ASSERT_EQ(room_.room->LastMoveLst().size(), 1u);
    EXPECT_NE(room_.room->LastMoveLst()[0], c.body);
    EXPECT_EQ(room_.room->CurrentTeam(), board::Team::Red);
    EXPECT_FALSE(room_.room->Scene().uiLoadingController.Get()->GetNode().ActiveSelf());
    EXPECT_EQ(room_.Banner(), OfflineNotice());
}

INSTANTIATE_TEST_SUITE_P(Cases, OnlineBotFallback,
                         testing::Values(FallbackCase{"NoMove", 200, "xxxx", false},
                                         FallbackCase{"EmptyBody", 200, "", false},
                                         FallbackCase{"ServerError", 500, "h7e7", false},
                                         // A Red move, and a Black move no piece can make.
                                         FallbackCase{"OtherSidesMove", 200, "h2e2", false},
                                         FallbackCase{"IllegalMove", 200, "e9e5", false},
                                         FallbackCase{"NeverAnswers", 200, "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineBot, NeverAsksAtALocalLevelOrInHide) {
    ASSERT_NE(server_.Port(), 0);
    server_.Answer(200, "h7e7");
    room_.NewClassic(7, true);
    ASSERT_TRUE(room_.WaitForBot());
    room_.room->NewGame(board::ChineseChessMode::Hide, board::ChessLayout::Hide(), {},
                        board::Team::Black, {}, false, board::Team::Black, 9);
    ASSERT_TRUE(room_.WaitForBot());
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_EQ(room_.room->LastMoveLst().size(), 1u);
}

// The bot's rook checks from a0 and a1 while the player's king steps between e0 and e1: the
// bot's fifth move would repeat its check a third time, so it is asked with that move banned,
// and its service's answer of that move is not played.
TEST_F(OnlineBot, BansAndNeverPlaysAThirdPerpetualCheck) {
    ASSERT_NE(server_.Port(), 0);
    server_.Answer(200, "a2a0");
    room_.NewPosition({{-17, 4, 9}, {17, 3, 0}, {1, 0, 7}}, board::Team::Black, board::Team::Black,
                      8);
    ASSERT_TRUE(room_.WaitForBot());
    const char* replies[] = {"a0a1", "a1a0", "a0a1", "a1a0"};
    const board::CustomVector2 e0{4, 9}, e1{4, 8};
    for (int i = 0; i < 4; ++i) {
        server_.Answer(200, replies[i]);
        ASSERT_TRUE(room_.Play(i % 2 == 0 ? e0 : e1, i % 2 == 0 ? e1 : e0));
        ASSERT_TRUE(room_.WaitForBot());
    }
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 5u);
    for (std::size_t i = 0; i + 1 < requests.size(); ++i)
        EXPECT_EQ(requests[i].count("Ban"), 0u) << i;
    EXPECT_EQ(requests.back().at("Ban"), "move:a1a0");
    ASSERT_EQ(room_.room->Record().Size(), 9u);
    EXPECT_NE(room_.room->Record().Moves().back(), "a1a0");
    EXPECT_FALSE(room_.room->IsGameOver());
    EXPECT_TRUE(room_.host.ends.empty());
}

TEST(BotTurn, AFailedSearchIsLoggedAndTheFirstLegalMoveIsPlayed) {
    RoomFixture room;
    LogLines log;
    EngineCode::SetBotTable(nlohmann::json::object());
    room.NewClassic(3, true);
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_TRUE(log.Contains("the bot's search of"));
    EXPECT_TRUE(log.Contains("its first legal move"));
    EXPECT_EQ(room.room->LastMoveLst().size(), 1u);
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Red);
    EXPECT_FALSE(room.room->Scene().uiLoadingController.Get()->GetNode().ActiveSelf());
}

// A new game during a long search stops that search: the new game's quick bot answers long
// before the old search's limit (ten seconds at the top level) would have let it.
TEST(BotTurn, ANewGameStopsTheSearchStillRunning) {
    RoomFixture room;
    std::vector<std::unique_ptr<board::Chess>> pieces = board::ChessLayout::Classic();
    // Without a pawn the position is no book position, so the top level really searches.
    pieces.erase(pieces.begin() + 12);
    room.room->NewGame(board::ChineseChessMode::Classic, std::move(pieces), {}, board::Team::Black,
                       {}, false, board::Team::Black, 7);
    room.Driver().AdvanceSeconds(0.3f);
    ASSERT_TRUE(room.room->IsBotTurnRunning());
    room.NewClassic(0, true);
    EXPECT_TRUE(room.WaitForBot(std::chrono::seconds(8)));
    EXPECT_EQ(room.room->LastMoveLst().size(), 1u);
}

}  // namespace
