// The game's stores in its data directory: installed while they live, kept across runs, and the
// protected one apart from the plain one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/GameStores.h"
#include "config/PreferenceStores.h"
#include "host/storage/DataDirectory.h"

namespace frameworktest {
namespace {

namespace fs = std::filesystem;

TEST(GameStoresTest, InstalledWhileAliveAndKeptAcrossRuns) {
    const fs::path root = fs::path(::testing::TempDir()) / "xq_game_stores" / "xiangqi";
    fs::remove_all(root.parent_path());
    std::string messages;
    const auto log = [&messages](const std::string& line) { messages += line + "\n"; };
    {
        game::GameStores stores(host::DataDirectory(root), log);
        EXPECT_EQ(&PreferenceStores::Plain(), &stores.Plain());
        EXPECT_EQ(&PreferenceStores::Protected(), &stores.Protected());
        EXPECT_TRUE(stores.Plain().IsPersistent());
        EXPECT_TRUE(stores.Protected().IsPersistent());
        PreferenceStores::Plain().SetInt("UISettingPopup_Music_Value", 2);
        PreferenceStores::Protected().SetString("OtherConfig", "{}");
    }
    EXPECT_FALSE(PreferenceStores::Plain().HasKey("UISettingPopup_Music_Value"))
        << "the in-memory store is back";
    EXPECT_TRUE(fs::exists(root / game::GameStores::kKeyName));

    game::GameStores again(host::DataDirectory(root), log);
    EXPECT_EQ(PreferenceStores::Plain().GetInt("UISettingPopup_Music_Value"), 2);
    EXPECT_EQ(PreferenceStores::Protected().GetString("OtherConfig"), "{}");
    EXPECT_FALSE(PreferenceStores::Plain().HasKey("OtherConfig"));
    EXPECT_TRUE(messages.empty()) << messages;
}

}  // namespace
}  // namespace frameworktest
