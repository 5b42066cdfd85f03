// The remote-configuration fetch from a server on 127.0.0.1: a good document is activated
// with one rebuild of the hard puzzles, a bad one is refused and the values stay.
#include <gtest/gtest.h>

#include <string>

#include "config/GameManager.h"
#include "services/BundledRemoteValues.h"
#include "services/HostedServiceHooks.h"
#include "tests/config/GameConfigSupport.h"
#include "tests/services/ServiceServerFixture.h"
#include "tests/support/NestedDocuments.h"

namespace {

// Follows a fetched configuration from the server through the analytics manager to the game's hard
// puzzles. Each test sets the server's answer, starts the manager and the game object, and runs
// frames until no fetch is in flight. It then reads the values through the static AnalyticsManager
// calls and counts the rebuilds. Values come in three layers, fetched over bundled over built-in
// defaults, and a fetch that fails leaves the lower two as they were.
class RemoteConfigFetchTest : public servicetest::ServiceServerTest {
  protected:
    // The analytics manager fetching from the server (its bundled values hold one pack),
    // then the bootstrap object whose configuration rebuilds from it.
    AnalyticsManager& StartWithGame() {
        AnalyticsSetup setup = MakeSetup(false, true);
        // Gives WinLienTiep_1 the value 8, which differs from the default 7 and from the 9 the
        // server sends, so each check shows which layer answered.
        setup.bundledValues = std::make_unique<gameconfigtest::FakeRemoteValues>(
            gameconfigtest::FakeRemoteValues::Entries{{"WinLienTiep_1", "8"},
                                                      {"Hard_FEN_Pack_0", ""}});
        AnalyticsManager& manager = Start(std::move(setup));
        host::Node& node = scene_->Root().CreateChild("GameManager");
        auto& data = node.AddComponent<Common::DataCenter>();
        node.AddComponent<GameManager>(Config::ConfigGame(gameconfigtest::MakeConfigData(),
                                                          HostedServiceHooks::RemoteValues()),
                                       &data, [] { return std::string("device"); });
        // Attached before the test waits on any frames, so the rebuild that follows the activation
        // is counted.
        GameManager::Instance()->ConfigGame().OnUpdateChessHardItemLst.Add([this] { ++rebuilds_; });
        return manager;
    }
    // True once the fetch has ended, whether it succeeded or not; the tests tell the two apart by
    // the values.
    bool FetchDone(AnalyticsManager& manager) {
        return FramesUntil([&] { return !manager.FetchInFlight(); });
    }

    gameconfigtest::DebugMessages log_;
    int rebuilds_ = 0;
};

TEST_F(RemoteConfigFetchTest, FetchedPackIsListedAndRebuildsOnce) {
    AnswerConfig(200, R"({"Hard_FEN_Pack_3":"","WinLienTiep_1":9})");
    AnalyticsManager& manager = StartWithGame();
    // A started fetch changes nothing by itself; the bundled value is served until the activation.
    EXPECT_EQ(AnalyticsManager::GetValue("WinLienTiep_1"), "8") << "bundled before activation";
    ASSERT_TRUE(FetchDone(manager));
    EXPECT_EQ(manager.ActivationCount(), 1);
    EXPECT_EQ(rebuilds_, 1);
    EXPECT_EQ(AnalyticsManager::GetValue("WinLienTiep_1"), "9");
    EXPECT_EQ(AnalyticsManager::GetValue("TotalPlayCount_1"), "5") << "defaults stay beneath";
    // Fetched keys come first and bundled ones after them, without sorting, so pack 3 stands
    // before pack 0. The bundled pack stays listed although the fetched document does not mention
    // it.
    EXPECT_EQ(*AnalyticsManager::GetKeysByPrefix("Hard_FEN_Pack_"),
              (std::vector<std::string>{"Hard_FEN_Pack_3", "Hard_FEN_Pack_0"}));
    EXPECT_TRUE(log_.Contains("Fetching data..."));
    EXPECT_TRUE(log_.Contains("Fetch Done"));
}

TEST_F(RemoteConfigFetchTest, BadDocumentIsLoggedAndThePreviousValuesStay) {
    // One character over the limit, so length is the only rule this text breaks.
    const std::string longText(BundledRemoteValues::kMaxTextBytes + 1, 'x');
    // Each body breaks one rule except the last, which is a good document sent with status 500: a
    // failed status is enough to keep its 9 out.
    const struct {
        int status;
        std::string body;
        const char* why;
    } cases[] = {
        {200, R"(["not", "an", "object"])", "must be a JSON object"},
        {200, R"({"WinLienTiep_1": {"nested": 1}})", "must be an integer or a text"},
        {200, R"({"WinLienTiep_1": 1.5})", "must be an integer or a text"},
        {200, R"({"bad key!": 1})", "member name"},
        {200, "{\"WinLienTiep_1\": \"" + longText + "\"}", "longer than"},
        {200, "{\"a\":" + xqtest::NestedArrays(100) + "}", "nested"},
        {200, "{\"WinLienTiep_1\": 9", "remote values"},
        {500, R"({"WinLienTiep_1": 9})", "HTTP status 500"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.why);
        AnswerConfig(entry.status, entry.body);
        // Each pass starts a new manager and game, so no case inherits values from the one before.
        AnalyticsManager& manager = StartWithGame();
        ASSERT_TRUE(FetchDone(manager));
        EXPECT_EQ(AnalyticsManager::GetValue("WinLienTiep_1"), "8");
        EXPECT_EQ(*AnalyticsManager::GetKeysByPrefix("Hard_FEN_Pack_"),
                  std::vector<std::string>{"Hard_FEN_Pack_0"});
        EXPECT_TRUE(log_.Contains(entry.why));
        // A failed fetch still ends in one activation of what is there.
        EXPECT_EQ(rebuilds_, 1);
        // The counter belongs to the fixture and not to the game object, so it has to be cleared
        // for the next case.
        rebuilds_ = 0;
    }
}

TEST_F(RemoteConfigFetchTest, SlowServerDoesNotHoldTheFramesAndValuesStay) {
    AnswerConfig(200, R"({"WinLienTiep_1":9})");
    server_.Serve("/config", [this](const HttpsTestServer::Exchange& exchange) {
        return collector_.Handle(exchange);  // held until the test ends
    });
    // Set before the manager starts, so its very first request is already held.
    collector_.SetMode(servicetest::EventCollector::Mode::Hold);
    AnalyticsManager& manager = StartWithGame();
    int frames = 0;
    // The server does not answer while the test runs, so this loop can end only when the fetch
    // gives up by itself.
    ASSERT_TRUE(FramesUntil([&] {
        ++frames;
        return !manager.FetchInFlight();
    }));
    // More than one pass shows that a frame returns while the request is still waiting.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(AnalyticsManager::GetValue("WinLienTiep_1"), "8");
    // This message is also written when a fetch fails, so it marks the end of a fetch and not its
    // success.
    EXPECT_TRUE(log_.Contains("Fetch Done"));
}

}  // namespace
