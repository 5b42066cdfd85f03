// The player's settings: their stored values follow whichever plain store is installed, and the
// values of the run belong to no store.
#include <gtest/gtest.h>

#include <functional>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/storage/PreferenceStore.h"
#include "tests/support/InstalledStores.h"

namespace {

struct StoredCase {
    const char* name;
    std::function<void(PlayerSettings&)> write;
    std::function<int(const PlayerSettings&)> read;
    const char* key;
    int stored;
    // What a fresh store reads.
    int fresh;
};

const StoredCase kStoredCases[] = {
    {"hint level", [](PlayerSettings& s) { s.SetHintLevel(3); },
     [](const PlayerSettings& s) { return s.HintLevel(); }, "UIInroomView_HINT_LEVEL", 3,
     PlayerSettings::kHintLevelOfBot},
    {"WXF notation", [](PlayerSettings& s) { s.SetWxfNotation(true); },
     [](const PlayerSettings& s) { return s.WxfNotation() ? 1 : 0; }, "UIMoveListPanel_NOTATION", 1,
     0},
    {"Chinese notation", [](PlayerSettings& s) { s.SetWxfNotation(false); },
     [](const PlayerSettings& s) { return s.WxfNotation() ? 1 : 0; }, "UIMoveListPanel_NOTATION", 0,
     0},
    {"puzzle solved", [](PlayerSettings& s) { s.SetHardSolved(12, true); },
     [](const PlayerSettings& s) { return s.IsHardSolved(12) ? 1 : 0; }, "UIInroomView_HardMode12",
     1, 0},
    {"puzzle unsolved", [](PlayerSettings& s) { s.SetHardSolved(12, false); },
     [](const PlayerSettings& s) { return s.IsHardSolved(12) ? 1 : 0; }, "UIInroomView_HardMode12",
     0, 0},
    {"language", [](PlayerSettings& s) { s.SetLanguageId(10); },
     [](const PlayerSettings& s) { return s.LanguageId(); }, "UIMainScreenView_LanguageId", 10,
     PlayerSettings::kNoLanguage},
};

TEST(PlayerSettingsTest, StoredValuesFollowTheInstalledStore) {
    PlayerSettings& settings = PreferenceStores::Player();
    for (const StoredCase& c : kStoredCases) {
        xqtest::InstalledStores first;
        c.write(settings);
        EXPECT_EQ(first.Plain().GetInt(c.key, -1), c.stored) << c.name;
        EXPECT_EQ(c.read(settings), c.stored) << c.name;
        {
            xqtest::InstalledStores second;
            EXPECT_EQ(c.read(settings), c.fresh) << c.name << ": another store";
            EXPECT_FALSE(second.Plain().HasKey(c.key)) << c.name << ": reading wrote";
        }
        PreferenceStores::Install(&first.Plain(), &first.Protected());
        EXPECT_EQ(c.read(settings), c.stored) << c.name << ": the first store again";
    }
}

TEST(PlayerSettingsTest, RunValuesOutliveAStoreChange) {
    PlayerSettings& settings = PreferenceStores::Player();
    {
        xqtest::InstalledStores stores;
        settings.SetWinStreak(3);
        settings.SetReviewAsked(true);
        settings.SetGameColor(1);
        settings.SetPlayerFirst(true);
    }
    xqtest::InstalledStores fresh;
    EXPECT_EQ(settings.WinStreak(), 3);
    EXPECT_TRUE(settings.ReviewAsked());
    EXPECT_EQ(settings.GameColor(), 1);
    EXPECT_TRUE(settings.PlayerFirst());
    settings.SetWinStreak(0);
    settings.SetReviewAsked(false);
    settings.SetGameColor(0);
    settings.SetPlayerFirst(false);
}

}  // namespace
