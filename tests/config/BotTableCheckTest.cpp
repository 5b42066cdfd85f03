// The game configuration's bot table is checked by the engine's own check of a bot table, so
// a table the configuration accepts is one the engine installs.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "config/ConfigError.h"
#include "config/ConfigGameLoader.h"

namespace {

// Feeds the shipped game configuration to the loader together with bot tables built in memory, one
// accepted and four refused. The configuration text stays the same throughout, so a refusal can
// only come from the table. Each refusal must name the setting, the bot and the source given to
// Parse.
std::string ShippedConfig() {
    std::ifstream in(XQ_ASSET_DIR "/config/game.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Seven bots get a minimal valid entry and the argument is spliced in unquoted as the eighth, so
// it must itself be JSON text.
std::string TableWith(const std::string& vessik) {
    return R"({"Ambra":{"time":1,"depth":1},"Oriel":{"time":1,"depth":1},)"
           R"("Prask":{"time":1,"depth":1},"Sylvo":{"time":1,"depth":1},)"
           R"("Quorin":{"time":1,"depth":1},"Temmo":{"time":1,"depth":1},)"
           R"("Ulrin":{"time":1,"depth":1},"Vessik":)" +
           vessik + "}";
}

TEST(BotTableCheck, EverySettingTheEngineReadsIsChecked) {
    const std::string config = ShippedConfig();
    EXPECT_NO_THROW(Config::ConfigGameLoader::Parse(
        config, TableWith(R"({"time":4,"depth":24,"weakness":3,"selective":1})"), "game.json"));
    struct Case {
        const char* vessik;
        const char* named;
    };
    // The entries leave out time, and some depth too, yet the error must be about the setting
    // shown.
    const Case cases[] = {
        {R"({"weakness":-5})", "\"weakness\""},
        {R"({"weakness":"some"})", "\"weakness\""},
        {R"({"selective":2})", "\"selective\" must be 0 or 1"},
        {R"({"depth":1.5})", "\"depth\""},
    };
    for (const Case& c : cases) {
        try {
            Config::ConfigGameLoader::Parse(config, TableWith(c.vessik), "game.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.vessik;
        } catch (const Config::ConfigError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            EXPECT_NE(message.find("game.json: the bot table"), std::string::npos) << message;
            EXPECT_NE(message.find("\"Vessik\""), std::string::npos) << message;
        }
    }
}

}  // namespace
