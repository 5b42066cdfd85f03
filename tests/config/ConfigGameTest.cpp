// The game configuration: the shipped file, its validation, the server selection and loading.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "GameConfigSupport.h"
#include "catalog/PieceStyleCatalog.h"
#include "config/ConfigError.h"
#include "config/ConfigGame.h"
#include "config/ConfigGameLoader.h"
#include "engine/EngineCode.h"
#include "services/HostedServiceHooks.h"
#include "tests/support/TempDirectory.h"

using Config::ConfigGame;
using Config::ConfigGameLoader;
using Config::ServerMode;
using gameconfigtest::DebugMessages;
using gameconfigtest::MakeConfigData;
using gameconfigtest::RemoteScene;
using nlohmann::json;

namespace {

// Loads the shipped configuration, spoils copies of it one member at a time, and drives ConfigGame
// objects built from small test data. Loading and parsing report bad input by throwing
// ConfigError, whose text is matched by fragments. The bot table is carried as text through
// loading and is only turned into settings by OnLoadingDone, which also builds the puzzle list.
// The chosen server mode is shared by the whole process, which is why the tests run in a fixture
// that resets it.
const char* const kGameFile = XQ_ASSET_DIR "/config/game.json";

// Reads in binary so that the text can be compared byte for byte with what the loader kept. A file
// that can't be opened gives an empty string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Clears the process-wide server selection on both sides of each test, so a mode picked in one
// neither reaches the next nor leaks in from other tests in the same program.
class ConfigGameTest : public testing::Test {
  protected:
    void SetUp() override { ConfigGame::ResetTempServerMode(); }
    void TearDown() override { ConfigGame::ResetTempServerMode(); }
};

TEST_F(ConfigGameTest, ShippedFileLoads) {
    ConfigGame config(ConfigGameLoader::LoadFile(kGameFile));
    EXPECT_EQ(config.AppVersion(), "Beta 1.0");
    EXPECT_EQ(config.BotsTextAsset(), ReadText(XQ_ASSET_DIR "/bots.json"));
    EXPECT_TRUE(config.GsBots().empty()) << "the bot table waits for the end of loading";
    EXPECT_TRUE(config.ChessHardItemLst().empty());
    for (int mode = 0; mode < 3; ++mode) {
        // Drops the selection left by the previous pass, so each mode is chosen from a clean
        // start.
        ConfigGame::ResetTempServerMode();
        config.SetServerMode(static_cast<ServerMode>(mode));
        const Config::GameConnectionParameter& server = config.GameConnectionParameter();
        // The server found for a mode must carry that same mode, which ties the order of the list
        // to the enum's values.
        EXPECT_EQ(static_cast<int>(server.serverMode), mode);
        // The .invalid top-level domain is reserved and never resolves, so the shipped addresses
        // reach no real host.
        EXPECT_TRUE(server.HTTPS_URL().find(".invalid") != std::string::npos) << server.HTTPS_URL();
    }
}

TEST_F(ConfigGameTest, ShippedPieceNamesFollowTheLayout) {
    const ConfigGame config(ConfigGameLoader::LoadFile(kGameFile));
    const char* kinds[] = {"pawn", "bishop", "elephant", "knight", "cannon", "rook", "king"};
    // Three blocks of seven share one order of kinds: red at 0 to 6, black at 7 to 13, alternative
    // black at 14 to 20. The knight, t = 4, is therefore at 3, 10 and 17.
    for (int t = 1; t <= 7; ++t) {
        const std::string kind = kinds[t - 1];
        EXPECT_EQ(config.ChessSprs()[t - 1], "piece_red_" + kind);
        EXPECT_EQ(config.ChessSprs()[6 + t], "piece_black_" + kind);
        EXPECT_EQ(config.ChessSprs()[13 + t], "piece_black_alt_" + kind);
    }
    EXPECT_EQ(config.HideChessSpr(), "piece_hidden");
}

TEST_F(ConfigGameTest, ShippedPieceNamesAreThoseOfTheStyleTable) {
    const ConfigGame config(ConfigGameLoader::LoadFile(kGameFile));
    // The configuration and the style table are indexed by the same number, so reordering either
    // one alone would show the wrong pictures.
    for (int index = 0; index < catalog::PieceStyleCatalog::kPictures; ++index) {
        EXPECT_EQ(config.ChessSprs()[static_cast<std::size_t>(index)],
                  catalog::PieceStyleCatalog::PictureAt(index))
            << index;
    }
}

TEST_F(ConfigGameTest, BadMembersAreNamed) {
    const json good = json::parse(ReadText(kGameFile));
    const std::string bots = ReadText(XQ_ASSET_DIR "/bots.json");
    struct Case {
        const char* pointer;  // the member to change (JSON pointer)
        json value;           // null removes it
        const char* named;
    };
    // Each row makes one change to a valid file, so the error can only be about that member. Some
    // rows spoil the type, others the range, the form of an address or the length of a list.
    const Case cases[] = {
        {"/version", nullptr, "\"version\" is missing"},
        {"/version", "1", "\"version\""},
        {"/serverMode", 3, "\"serverMode\""},
        {"/gameConnectionParameters", json::array(), "\"gameConnectionParameters\""},
        {"/gameConnectionParameters/1/serverMode", 0, "gameConnectionParameters[1]"},
        {"/gameConnectionParameters/2/serverAddress", "", "\"serverAddress\""},
        {"/gameConnectionParameters/0/serverPort", 70000, "\"serverPort\""},
        {"/gameConnectionParameters/0/pingTimeout", "soon", "\"pingTimeout\""},
        {"/appVersion", 5, "\"appVersion\""},
        {"/storeLink", "http://store.example/app", "\"storeLink\""},
        {"/storeLink", "https://store.example/my app", "\"storeLink\""},
        {"/miniAdsServer", "http://ads.example", "\"miniAdsServer\""},
        {"/miniAdsServer", 1, "\"miniAdsServer\""},
        {"/miniAdsApiKey", "../other", "\"miniAdsApiKey\""},
        {"/miniAdsApiKey", "a/b", "\"miniAdsApiKey\""},
        {"/miniAdsApiKey", "", "\"miniAdsApiKey\""},
        {"/hideChessSpr", nullptr, "\"hideChessSpr\""},
        {"/chessSprs/20", nullptr, "\"chessSprs\""},
        {"/chessSprs/5", 7, "entry 5"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from carrying over into the next.
        json changed = good;
        const json::json_pointer pointer(c.pointer);
        if (c.value.is_null()) {
            // For a top-level member such as "/version" the parent pointer is empty and means the
            // whole document.
            json& parent = changed[pointer.parent_pointer()];
            if (parent.is_object()) {
                parent.erase(pointer.back());
            } else {
                // Arrays are erased by number, and the pointer's last token is text, so it is
                // converted first. Removing "/chessSprs/20" leaves entries 0 to 19, one short of
                // the full list.
                parent.erase(std::stoul(pointer.back()));
            }
        } else {
            changed[pointer] = c.value;
        }
        try {
            ConfigGameLoader::Parse(changed.dump(), bots, "game.json");
            ADD_FAILURE() << "accepted a change of " << c.pointer;
        } catch (const Config::ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

TEST_F(ConfigGameTest, BadBotTablesAreNamed) {
    const std::string config = ReadText(kGameFile);
    struct Case {
        const char* bots;
        const char* named;
    };
    // The last two rows lack "Oriel" as well, but the error must be about "Ambra": a bad entry is
    // reported ahead of a missing later one.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"Ambra":{"time":1}})", "\"Oriel\" is missing"},
        {R"({"Ambra":3})", "\"Ambra\" must be an object"},
        {R"({"Ambra":{"depth":-1}})", "\"depth\""},
    };
    for (const Case& c : cases) {
        try {
            ConfigGameLoader::Parse(config, c.bots, "game.json");
            ADD_FAILURE() << "accepted " << c.bots;
        } catch (const Config::ConfigError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            EXPECT_NE(message.find("bot table"), std::string::npos) << message;
        }
    }
}

TEST_F(ConfigGameTest, MissingBotFileIsNamed) {
    TempDirectory dir;
    const std::filesystem::path file = dir / "game.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFile opens it. No bots.json is put beside it.
    std::ofstream(file) << ReadText(kGameFile);
    try {
        ConfigGameLoader::LoadFile(file);
        FAIL() << "loaded without a bot table";
    } catch (const Config::ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("bots.json"), std::string::npos) << error.what();
    }
}

TEST_F(ConfigGameTest, ServerModeIsFixedByItsFirstReadOrWrite) {
    ConfigGame config(MakeConfigData());
    EXPECT_EQ(config.ServerMode(), ServerMode::LiveMode);
    // The read above has already fixed the mode, so changing the asset's own mode now has no
    // effect on it.
    config.SetAssetServerMode(ServerMode::PreviewMode);
    EXPECT_EQ(config.ServerMode(), ServerMode::LiveMode) << "the first read holds";
    EXPECT_EQ(config.GameConnectionParameter().ServerAddress(), "live.test.invalid");

    // Unlike the asset's mode, an explicit selection replaces one that is already fixed.
    config.SetServerMode(ServerMode::LiveModeWebGL);
    EXPECT_EQ(config.GameConnectionParameter().ServerAddress(), "web.test.invalid");
    // Built from fresh data and never given a mode, so the value it reports can only come from the
    // shared selection.
    const ConfigGame other(MakeConfigData());
    EXPECT_EQ(other.ServerMode(), ServerMode::LiveModeWebGL) << "the selection is process-wide";
}

TEST_F(ConfigGameTest, ServerModeWithoutAnEntryIsAnIndexError) {
    Config::ConfigGameData data = MakeConfigData();
    // Keeps only the entry at index 0, so LiveMode points past the end of the list.
    data.gameConnectionParameters.resize(1);
    ConfigGame config(std::move(data));
    config.SetServerMode(ServerMode::LiveMode);
    EXPECT_THROW(config.GameConnectionParameter(), std::out_of_range);
    // A negative mode must be refused in the same way as one beyond the end, not used as an index.
    config.SetServerMode(static_cast<ServerMode>(-1));
    EXPECT_THROW(config.GameConnectionParameter(), std::out_of_range);
}

TEST_F(ConfigGameTest, HttpsUrlAddsThePortWhenItIsNotNegative) {
    struct Case {
        int port;
        const char* url;
    };
    // Port 0 is the edge: it is still written as ":0", and only a negative number leaves the port
    // out.
    for (const Case& c :
         {Case{-1, "https://engine.xiangqi.invalid"}, Case{0, "https://engine.xiangqi.invalid:0"},
          Case{8443, "https://engine.xiangqi.invalid:8443"}}) {
        Config::GameConnectionParameter parameter;
        parameter.serverAddress = "engine.xiangqi.invalid";
        parameter.serverPort = c.port;
        EXPECT_EQ(parameter.HTTPS_URL(), c.url);
    }
}

TEST_F(ConfigGameTest, LoadingDoneInstallsTheBotTableAndBuildsPuzzles) {
    // One remote pack with ten positions, Fen0 to Fen9, which is where the ten puzzles expected
    // below come from.
    RemoteScene remote(gameconfigtest::FakeRemoteValues::Entries{
        {"Hard_FEN_Pack_1", R"({"Fen0":"a","Fen1":"a","Fen2":"a","Fen3":"a",)"
                            R"("Fen4":"a","Fen5":"a","Fen6":"a","Fen7":"a",)"
                            R"("Fen8":"a","Fen9":"a"})"}});
    ConfigGame config(MakeConfigData(), HostedServiceHooks::RemoteValues());
    int raised = 0;
    // The lambda holds a reference to the local counter, so the event must not be raised after
    // this test's scope ends.
    config.OnUpdateChessHardItemLst.Add([&raised] { ++raised; });
    EXPECT_TRUE(config.OnLoadingDone());
    EXPECT_EQ(config.GsBots()["Vessik"]["depth"], 9);
    // Read from the engine rather than from the configuration object, which shows that the table
    // was handed on and not just parsed.
    EXPECT_EQ(EngineCode::SettingsFor(3).time, 2);
    EXPECT_EQ(EngineCode::SettingsFor(3).depth, 3);
    EXPECT_EQ(config.ChessHardItemLst().size(), 10u);
    // One notice for the whole list, not one for each of the ten puzzles.
    EXPECT_EQ(raised, 1);
}

TEST_F(ConfigGameTest, UnusableBotTableIsReportedAndPuzzlesStillBuild) {
    RemoteScene remote(gameconfigtest::FakeRemoteValues::Entries{});
    Config::ConfigGameData data = MakeConfigData();
    // Set directly on the data, so it does not pass through Parse and its check; OnLoadingDone is
    // the first to meet the text in place of a number.
    data.botsText = R"({"Ambra":{"time":"long"}})";
    ConfigGame config(std::move(data), HostedServiceHooks::RemoteValues());
    int raised = 0;
    config.OnUpdateChessHardItemLst.Add([&raised] { ++raised; });
    // Must exist before OnLoadingDone runs, or the report would not be collected.
    DebugMessages log;
    EXPECT_FALSE(config.OnLoadingDone());
    EXPECT_TRUE(config.GsBots().empty());
    EXPECT_TRUE(log.Contains("bot table"));
    // The puzzle notice is still raised once, even though the table failed and there are no remote
    // entries.
    EXPECT_EQ(raised, 1);
}

}  // namespace
