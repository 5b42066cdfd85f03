// A start with a broken asset stops with a message naming the file and what is wrong, before
// any manager is made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/game/FirstScene.h"
#include "config/GameManager.h"
#include "host/audio/SilentAudio.h"
#include "host/scene/Scene.h"
#include "services/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace frameworktest {
namespace {

namespace fs = std::filesystem;

// Runs one parameterised test over a table of ways to spoil an asset folder. For each entry the
// fixture copies the assets into a folder of its own, the test builds a scene from the intact
// copy, then the entry's function damages that copy and a second build has to fail. The error text
// must hold the entry's file and problem parts, and the scene and the manager singletons must show
// no trace of the attempt.
struct BrokenAsset {
    const char* name;
    std::function<void(const fs::path& assets)> breakIt;
    // Parts the message must hold.
    std::string file;
    std::string problem;
};

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The file part is the one the message names, which need not be the one damaged: a bot table
// without a level is reported against game.json.
const BrokenAsset kBroken[] = {
    {"MissingConfiguration", [](const fs::path& a) { fs::remove(a / "config" / "game.json"); },
     "game.json", "cannot be opened"},
    {"ConfigurationNotJson", [](const fs::path& a) { Write(a / "config" / "game.json", "{"); },
     "game.json", "not valid JSON"},
    {"BotTableLacksALevel", [](const fs::path& a) { Write(a / "bots.json", R"({"Ambra": {}})"); },
     "game.json", "level \"Oriel\" is missing"},
    {"RemoteValueOfTheWrongKind",
     [](const fs::path& a) { Write(a / "remote-config.json", R"({"Hard_FEN_Pack_0": [1]})"); },
     "remote-config.json", "\"Hard_FEN_Pack_0\" must be an integer or a text"},
    {"MissingLanguageFile",
     [](const fs::path& a) { fs::remove(a / "localization" / "Vietnamese.xml"); }, "Vietnamese.xml",
     "cannot be opened"},
    // Assets are read without waiting on what a name turns out to be, and up to a cap.
    {"LanguageFileIsAnEndlessDevice",
     [](const fs::path& a) {
         // The old file has to go first, since a symlink cannot be created over an existing name.
         fs::remove(a / "localization" / "English.xml");
         fs::create_symlink("/dev/zero", a / "localization" / "English.xml");
     },
     "English.xml", "not a regular file"},
    {"BotTableIsAFolder",
     [](const fs::path& a) {
         fs::remove(a / "bots.json");
         fs::create_directory(a / "bots.json");
     },
     "bots.json", "not a regular file"},
    {"ConfigurationBeyondTheCap",
     [](const fs::path& a) {
         const fs::path file = a / "config" / "game.json";
         const auto size = fs::file_size(file);
         // Appends 4 << 20 = 4194304 spaces, so any non-empty file ends up over the cap. Trailing
         // spaces keep the JSON valid, which leaves the size as the only thing wrong.
         std::ofstream(file, std::ios::binary | std::ios::app) << std::string(4u << 20u, ' ');
         ASSERT_GT(fs::file_size(file), size);
     },
     "game.json", "too large (more than the 4194304 bytes allowed)"},
};

class BrokenAssetsTest : public ::testing::TestWithParam<BrokenAsset> {
  protected:
    void SetUp() override {
        assets = fs::path(::testing::TempDir()) /
                 ("xq_framework_assets_" + std::string(GetParam().name));
        // Clears what an aborted run may have left, because a recursive copy without an overwrite
        // option fails on files that already exist.
        fs::remove_all(assets);
        fs::copy(XQ_ASSET_DIR, assets, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(assets); }

    fs::path assets;
};

TEST_P(BrokenAssetsTest, StartStopsNamingTheFileAndLeavesTheSceneEmpty) {
    const BrokenAsset& broken = GetParam();
    host::Scene scene;
    host::SilentAudio audio;
    app::game::FirstSceneSetup setup;
    setup.assetFolder = assets;
    // The intact copy starts; the broken one does not.
    {
        // This scene ends with the block, before the asset is damaged, so the manager checks at
        // the end concern the failed build alone.
        host::Scene intact;
        EXPECT_TRUE(app::game::FirstScene::Build(intact.Root(), audio, setup));
    }
    broken.breakIt(assets);

    auto built = app::game::FirstScene::Build(scene.Root(), audio, setup);
    ASSERT_FALSE(built);
    EXPECT_NE(built.Error().find(broken.file), std::string::npos) << built.Error();
    EXPECT_NE(built.Error().find(broken.problem), std::string::npos) << built.Error();
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
    EXPECT_FALSE(GameManager::IsExists());
    EXPECT_FALSE(AnalyticsManager::IsExists());
    EXPECT_FALSE(Quorin::MiniPopup::UIManager::IsExists());
}

// The entry's name becomes the test's suffix, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Assets, BrokenAssetsTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frameworktest
