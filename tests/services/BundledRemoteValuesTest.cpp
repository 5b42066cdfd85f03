// The remote values bundled with the game, and how the analytics service serves them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigGame.h"
#include "config/HardPuzzleText.h"
#include "engine/Engine.h"
#include "services/BundledRemoteValues.h"
#include "services/HostedServiceHooks.h"
#include "services/RemoteValuesError.h"
#include "tests/config/GameConfigSupport.h"
#include "tests/support/NestedDocuments.h"

using gameconfigtest::MakeConfigData;
using gameconfigtest::RemoteScene;

namespace {

// Location of the values document shipped with the game; XQ_ASSET_DIR is a text literal, so the
// compiler joins the two into one path. The tests use BundledRemoteValues in two ways: directly,
// by parsing texts and checking the errors thrown, and as the source inside a RemoteScene, which
// puts it behind the static AnalyticsManager calls. Those calls depend on the scene: while it
// lives they merge the source's values over the built-in defaults, and without it they have no
// keys to give.
const char* const kRemoteConfigFile = XQ_ASSET_DIR "/remote-config.json";

TEST(BundledRemoteValuesTest, EveryBundledPuzzleLoads) {
    // The scene has to stay a named local, because the static calls below answer only while it
    // exists.
    RemoteScene remote(
        std::make_unique<BundledRemoteValues>(BundledRemoteValues::FromFile(kRemoteConfigFile)));
    const std::vector<std::string> packs = *AnalyticsManager::GetKeysByPrefix("Hard_FEN_Pack_");
    // With no packs the size check would compare 0 with 0 and the loop would have nothing to
    // check, so the test would pass without testing a puzzle.
    ASSERT_FALSE(packs.empty());

    Config::ConfigGame config(MakeConfigData(), HostedServiceHooks::RemoteValues());
    ASSERT_TRUE(config.OnUpdateChessHardFromRemoteConfig());
    // Each pack has to yield exactly ten puzzles, so 3 packs give 30 items; a pack with a dropped
    // puzzle shows up here.
    ASSERT_EQ(config.ChessHardItemLst().size(), 10 * packs.size());
    // One engine takes all the puzzles in turn, so each board is set over the one before it.
    ChineseChessAIAPI::Engine engine;
    for (const auto& held : config.ChessHardItemLst()) {
        const Config::ChessHardItem& item = *held;
        // The stored text lacks the side to move, so it is appended in FEN notation before the
        // engine parses it.
        EXPECT_NO_THROW(engine.setBoard(item.FEN() + " w", 0)) << "puzzle " << item.Id();
        ASSERT_FALSE(item.Help().empty()) << "puzzle " << item.Id();
        // Only the length of each move is checked; the moves are not played on the engine.
        for (const std::string& move : Config::HardPuzzleText::Tokens(item.Help()))
            EXPECT_EQ(move.size(), 4u) << "puzzle " << item.Id() << ": " << item.Help();
    }
}

TEST(BundledRemoteValuesTest, DefaultsServeBeforeAnyFetch) {
    // The first pass leaves the source null and the second uses the shipped file, with the same
    // expectations. A shipped file that gave WinLienTiep_1 a number other than 7, or added a
    // fourth WinLienTiep_ key, would therefore fail the second pass.
    for (bool withFile : {false, true}) {
        std::unique_ptr<RemoteValueSource> source;
        if (withFile)
            source = std::make_unique<BundledRemoteValues>(
                BundledRemoteValues::FromFile(kRemoteConfigFile));
        RemoteScene remote(std::move(source));
        EXPECT_EQ(AnalyticsManager::GetValue("WinLienTiep_1"), "7");
        EXPECT_EQ(AnalyticsManager::GetValue("TotalPlayCount_1"), "5");
        // An unknown key gives an empty text and no error, so a caller cannot tell it from a key
        // whose value is empty.
        EXPECT_EQ(AnalyticsManager::GetValue("NoSuchKey"), "");
        // The result is an optional list; comparing it with a plain list holds only if it has a
        // value and the keys match in this order.
        EXPECT_EQ(AnalyticsManager::GetKeysByPrefix("WinLienTiep_"),
                  (std::vector<std::string>{"WinLienTiep_0", "WinLienTiep_1", "WinLienTiep_2"}));
    }
}

TEST(BundledRemoteValuesTest, SourceValuesOverrideDefaults) {
    // One key shadows a default and the other has none beneath it, so both ways of merging are
    // covered.
    RemoteScene remote(gameconfigtest::FakeRemoteValues::Entries{{"WinLienTiep_1", "12"},
                                                                 {"Hard_FEN_Pack_3", "{}"}});
    EXPECT_EQ(AnalyticsManager::GetValue("WinLienTiep_1"), "12");
    EXPECT_EQ(AnalyticsManager::GetKeysByPrefix("Hard_FEN_Pack_"),
              (std::vector<std::string>{"Hard_FEN_Pack_3"}));
    // The defaults hold keys 0, 1 and 2 and the source repeats 1: the union is 3 keys, where
    // simply joining the lists would give 4.
    EXPECT_EQ(AnalyticsManager::GetKeysByPrefix("WinLienTiep_")->size(), 3u)
        << "an overridden default is listed once";
}

TEST(BundledRemoteValuesTest, WithoutTheServiceThereAreNoValues) {
    // Every key starts with the empty prefix, so the missing list can only mean a missing service,
    // not a prefix without matches.
    EXPECT_EQ(AnalyticsManager::GetKeysByPrefix(""), std::nullopt);
    EXPECT_EQ(AnalyticsManager::GetValue("WinLienTiep_1"), "");
}

TEST(BundledRemoteValuesTest, BadDocumentsAreRejectedNamingTheProblem) {
    struct Case {
        const char* text;
        // A fragment that the error message has to contain.
        const char* named;
    };
    // In the third case a valid member comes before the bad one, so the message has to name the
    // member at fault and not just the first.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[1]", "JSON object"},
        {R"({"A":1,"Flag":true})", "\"Flag\""},
        {R"({"Ratio":0.5})", "\"Ratio\""},
        {R"({"Pack":{"Fen0":"x"}})", "\"Pack\""},
    };
    for (const Case& c : cases) {
        try {
            BundledRemoteValues::FromText(c.text, "remote.json");
            // Reached only when nothing was thrown. The failure is recorded without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const RemoteValuesError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            EXPECT_NE(message.find("remote.json"), std::string::npos) << message;
        }
    }
    // A file that cannot be read raises the same error type as a bad document, so callers need
    // only one handler.
    EXPECT_THROW(BundledRemoteValues::FromFile(XQ_ASSET_DIR "/no-such-file.json"),
                 RemoteValuesError);
}

TEST(BundledRemoteValuesTest, DocumentsNestedTooDeepAreRefusedNamingTheFile) {
    // Every level costs an opening and a closing bracket, so 20000 levels make 40000 characters;
    // the assertion keeps size from becoming the reason for a refusal.
    static_assert(20000 * 2 < BundledRemoteValues::kMaxTextBytes);
    // Members are integers or texts, so a member nested to the limit passes the nesting check
    // and is refused for its kind; a pack inside a text is JSON of its own and does not count.
    struct Case {
        const char* label;
        std::string text;
        const char* named;  // null: read
    };
    // Far deeper than the limit, yet within the size cap of a text.
    const std::string deepText = "\"" + xqtest::NestedArrays(20000) + "\"";
    // The enclosing object is a level of its own, so arrays nested one less than the limit bring
    // the first case exactly to it.
    const Case cases[] = {
        {"a member at the limit",
         R"({"A":1,"Deep":)" + xqtest::NestedArrays(xqtest::kNestingLimit - 1) + "}",
         "remote values remote.json: member \"Deep\" must be an integer or a text, not array"},
        {"a member far too deep",
         R"({"A":1,"Deep":)" + xqtest::NestedArrays(xqtest::kFarTooDeep) + "}",
         "remote values remote.json: nested deeper than 64 levels of arrays and objects"},
        {"far too deep, nothing else", xqtest::NestedArrays(xqtest::kFarTooDeep),
         "remote values remote.json: nested deeper than 64 levels of arrays and objects"},
        {"brackets in a text", R"({"Hard_FEN_Pack_0":)" + deepText + "}", nullptr},
    };
    for (const Case& c : cases) {
        try {
            const BundledRemoteValues values = BundledRemoteValues::FromText(c.text, "remote.json");
            // Getting here means the text was accepted, which is right only for the case that
            // names no message.
            EXPECT_EQ(c.named, nullptr) << c.label;
            EXPECT_EQ(values.Keys(), std::vector<std::string>{"Hard_FEN_Pack_0"}) << c.label;
        } catch (const RemoteValuesError& error) {
            // Has to come before the comparison below: it leaves the test on null, and building a
            // std::string from a null pointer is undefined.
            ASSERT_NE(c.named, nullptr) << c.label << ": " << error.what();
            EXPECT_EQ(error.what(), std::string(c.named)) << c.label;
        }
    }
}

TEST(BundledRemoteValuesTest, TheUserIdentifierReachesTheService) {
    AnalyticsManager::SetUserIdentifier("lost");  // no service yet: dropped
    // The service runs here without any source, and it starts only after the first identifier was
    // set.
    RemoteScene remote(std::unique_ptr<RemoteValueSource>{});
    // An identifier set too early is not kept for later, so it has to be set again once the
    // service exists.
    EXPECT_EQ(AnalyticsManager::Instance()->UserIdentifier(), "");
    AnalyticsManager::SetUserIdentifier("device-1");
    EXPECT_EQ(AnalyticsManager::Instance()->UserIdentifier(), "device-1");
}

}  // namespace
