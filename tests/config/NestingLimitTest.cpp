// Every JSON reader of the configuration refuses a document nested deeper than the limit,
// naming the document, and reads one at the limit.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "GameConfigSupport.h"
#include "config/ConfigError.h"
#include "config/ConfigGame.h"
#include "config/ConfigGameLoader.h"
#include "config/ConfigString.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/NestedDocuments.h"

using gameconfigtest::DebugMessages;
using xqtest::kFarTooDeep;
using xqtest::kNestingLimit;

namespace {

// Reads the whole file in binary mode, so its bytes arrive unchanged. A file that cannot be opened
// gives an empty string and no error here.
std::string Asset(const std::string& name) {
    std::ifstream file(std::string(XQ_ASSET_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every message of the debug log, one after the other.
std::string Joined(const DebugMessages& log) {
    std::string all;
    for (const std::string& message : log.All())
        all += message + "\n";
    return all;
}

// One reader: reads a document, answering the error it reports (empty when it read it).
struct Reader {
    const char* label;
    std::string document;  // a good document, whose top level is an object
    std::string named;     // how the errors name the document
    // The readers report failure in different ways, some by an exception and some through the log.
    // Each function turns its own way into a string, so one loop can check them all.
    std::function<std::string(const std::string& text)> read;
};

// The bot table is the good asset, so an error can only be about the configuration text under
// test.
std::string ReadConfiguration(const std::string& text) {
    try {
        Config::ConfigGameLoader::Parse(text, Asset("bots.json"), "game configuration test");
        return "";
    } catch (const Config::ConfigError& error) {
        return error.what();
    }
}

// The reverse of ReadConfiguration: the configuration is good and the text under test is the bot
// table.
std::string ReadConfigurationsBotTable(const std::string& text) {
    try {
        Config::ConfigGameLoader::Parse(Asset("config/game.json"), text, "game configuration test");
        return "";
    } catch (const Config::ConfigError& error) {
        return error.what();
    }
}

std::string InstallBotTable(const std::string& text) {
    Config::ConfigGameData data = gameconfigtest::MakeConfigData();
    data.botsText = text;
    Config::ConfigGame config(std::move(data));
    // Begins after the configuration is created, so only messages from OnLoadingDone are
    // collected. That call reports a bad table by answering false and logging, not by throwing.
    DebugMessages log;
    return config.OnLoadingDone() ? "" : Joined(log);
}

std::string ReadStoredDocument(const std::string& text) {
    xqtest::InstalledStores stores;
    stores.Protected().SetString("Names", text);
    // Must come before the document, which does its reading, and so its logging, while it is being
    // constructed.
    DebugMessages log;
    const Config::ConfigString document("Names", R"({"Version":1,"Items":["default"]})");
    // The stored text and the default hold different items, so falling back to the default cannot
    // be taken for a successful read of the stored document.
    return document.Items() == std::vector<std::string>{"stored"} ? "" : Joined(log);
}

std::string ReadDefaultDocument(const std::string& text) {
    xqtest::InstalledStores stores;
    try {
        // Nothing is stored under the name, so the text given as the default is the one read. A
        // bad default is reported by an exception, where a bad stored document is only logged.
        const Config::ConfigString document("Names", text);
        return document.Items() == std::vector<std::string>{"stored"} ? "" : "not read";
    } catch (const Config::ConfigError& error) {
        return error.what();
    }
}

TEST(ConfigNestingLimit, ReadersRefuseDocumentsNestedTooDeepNamingThem) {
    const std::string storedItems = R"({"Version":1,"Items":["stored"]})";
    const Reader readers[] = {
        {"game configuration", Asset("config/game.json"), "game configuration test",
         ReadConfiguration},
        {"its bot table", Asset("bots.json"), "game configuration test: the bot table",
         ReadConfigurationsBotTable},
        {"bot table installed at the end of loading", Asset("bots.json"),
         "The bot table cannot be used: the bot table of the game configuration", InstallBotTable},
        {"stored document", storedItems, "Config Names: the stored document", ReadStoredDocument},
        {"default document", storedItems, "config \"Names\": the default document",
         ReadDefaultDocument},
    };
    for (const Reader& reader : readers) {
        // Shows first that the unchanged document is readable; without that, a refusal further
        // down would say nothing about nesting.
        ASSERT_EQ(reader.read(reader.document), "") << reader.label;
        // The top-level object is one level: the extra member's arrays make up the rest.
        const std::string atLimit =
            xqtest::WithMember(reader.document, "Deep", xqtest::NestedArrays(kNestingLimit - 1));
        // Also shows that the reader puts up with a member it does not know, so the refusal of the
        // next document is due to its depth.
        EXPECT_EQ(reader.read(atLimit), "") << reader.label;
        const std::string tooDeep =
            xqtest::WithMember(reader.document, "Deep", xqtest::NestedArrays(kFarTooDeep));
        const std::string error = reader.read(tooDeep);
        // The document's name and the reason must stand next to each other in the message, so an
        // error that merely mentions nesting is not enough.
        EXPECT_NE(error.find(reader.named + ": nested deeper than 64 levels"), std::string::npos)
            << reader.label << ": " << error;
    }
}

}  // namespace
