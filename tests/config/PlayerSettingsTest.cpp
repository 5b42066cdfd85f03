// The player's settings: their stored values follow whichever plain store is installed, and the
// values of the run belong to no store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/storage/PreferenceStore.h"
#include "tests/support/InstalledStores.h"

namespace {

// Runs PlayerSettings through tables of cases, each naming a store key, a value and the function
// that reads it back. Stored settings are looked up in whichever plain store is installed at the
// moment of the call, so swapping stores changes what the same object returns. Corrections of bad
// values are passed to a log callback, which the tests collect in a vector. Values of the run stay
// in the object itself and must be put back by the test that changes them.
struct StoredCase {
    const char* name;
    std::function<void(PlayerSettings&)> write;
    std::function<int(const PlayerSettings&)> read;
    const char* key;
    int stored;
    // What a fresh store reads.
    int fresh;
};

// Several rows store 0, which is also what a fresh store reads. They still prove a write, because
// the key is looked up with -1 as the fallback.
const StoredCase kStoredCases[] = {
    {"hint level", [](PlayerSettings& s) { s.SetHintLevel(3); },
     [](const PlayerSettings& s) { return s.HintLevel(); }, "UIInroomView_HINT_LEVEL", 3,
     PlayerSettings::kHintLevelStrong},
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
    // The shared object of the process, not a local one, so it must not hold on to a store from an
    // earlier case.
    PlayerSettings& settings = PreferenceStores::Player();
    for (const StoredCase& c : kStoredCases) {
        xqtest::InstalledStores first;
        c.write(settings);
        EXPECT_EQ(first.Plain().GetInt(c.key, -1), c.stored) << c.name;
        EXPECT_EQ(c.read(settings), c.stored) << c.name;
        {
            // Installed while the first is still alive, so the first keeps its value and can be
            // brought back afterwards.
            xqtest::InstalledStores second;
            EXPECT_EQ(c.read(settings), c.fresh) << c.name << ": another store";
            // A read that falls back to the default must not leave that default behind as a stored
            // value.
            EXPECT_FALSE(second.Plain().HasKey(c.key)) << c.name << ": reading wrote";
        }
        // Puts the first pair back explicitly, so the next read does not depend on what the end of
        // the inner scope left installed.
        PreferenceStores::Install(&first.Plain(), &first.Protected());
        EXPECT_EQ(c.read(settings), c.stored) << c.name << ": the first store again";
    }
}

// A stored value out of range, as a hand-edited or foreign store may hold it.
struct OutOfRangeCase {
    const char* key;
    int stored;
    std::function<int(const PlayerSettings&)> read;
    // What it reads as: the nearest end of the range, or the default.
    int read_as;
};

// Settings differ in how they are corrected. Volumes go to the nearest end, so -3 reads as 0 and 9
// as 5, while the level goes to its default: both 99 and -1 read as 4. A huge play count is cut to
// kMaxCount.
const OutOfRangeCase kOutOfRange[] = {
    {"UIMainScreenView_LanguageId", 99999, [](const PlayerSettings& s) { return s.LanguageId(); },
     PlayerSettings::kNoLanguage},
    {"UIMainScreenView_LanguageId", -1, [](const PlayerSettings& s) { return s.LanguageId(); },
     PlayerSettings::kNoLanguage},
    {"UISettingPopup_Sound_Value", -3, [](const PlayerSettings& s) { return s.SoundValue(); }, 0},
    {"UISettingPopup_Music_Value", 9, [](const PlayerSettings& s) { return s.MusicValue(); }, 5},
    {"UISettingPopup_Weak_Color", 2, [](const PlayerSettings& s) { return s.WeakColor(); }, 0},
    {"UIInroomView_LEVEL", 99, [](const PlayerSettings& s) { return s.Level(); }, 4},
    {"UIInroomView_LEVEL", -1, [](const PlayerSettings& s) { return s.Level(); }, 4},
    {"UIInroomView_LEVEL_HARD", -7, [](const PlayerSettings& s) { return s.LevelHard(); }, 0},
    {"UIInroomView_COLOR", 5, [](const PlayerSettings& s) { return s.Color(); }, 0},
    {"UIInroomView_FIRST_CLASSIC", -1, [](const PlayerSettings& s) { return s.FirstClassic(); }, 0},
    {"UIInroomView_FIRST_HIDE", 2, [](const PlayerSettings& s) { return s.FirstHide(); }, 0},
    {"UIInroomView_HINT_LEVEL", -3, [](const PlayerSettings& s) { return s.HintLevel(); },
     PlayerSettings::kHintLevelStrong},
    {"UIInroomView_HINT_LEVEL", 9, [](const PlayerSettings& s) { return s.HintLevel(); },
     PlayerSettings::kHintLevelStrong},
    {"UIInroomView_TOTAL_PLAY_COUNT", -5,
     [](const PlayerSettings& s) { return s.TotalPlayCount(); }, 0},
    {"UIInroomView_TOTAL_PLAY_COUNT", 2147483647,
     [](const PlayerSettings& s) { return s.TotalPlayCount(); }, PlayerSettings::kMaxCount},
    {"UIInroomView_TOTAL_PLAY_WIN", -7, [](const PlayerSettings& s) { return s.TotalPlayWin(); },
     0},
    {"UIInroomView_TOTAL_PLAY_LOSE", -2, [](const PlayerSettings& s) { return s.TotalPlayLose(); },
     0},
};

TEST(PlayerSettingsTest, StoredValuesOutOfRangeReadAsValidOnesWithOneLogLine) {
    for (const OutOfRangeCase& c : kOutOfRange) {
        xqtest::InstalledStores stores;
        std::vector<std::string> lines;
        // A local object with its own log callback, so that lines from other settings objects are
        // not counted.
        const PlayerSettings settings(&PreferenceStores::Plain,
                                      [&lines](const std::string& line) { lines.push_back(line); });
        // Written to the store directly, because the setter would correct the value before storing
        // it.
        ASSERT_TRUE(stores.Plain().SetInt(c.key, c.stored));
        EXPECT_EQ(c.read(settings), c.read_as) << c.key << " " << c.stored;
        // Read a second time on purpose: the value is corrected again, but the line count below
        // must remain at one.
        EXPECT_EQ(c.read(settings), c.read_as) << c.key << " " << c.stored;
        // An assertion that stops the test, since the next lines index the first entry and would
        // be invalid on an empty vector.
        ASSERT_EQ(lines.size(), 1u) << c.key << " " << c.stored;
        EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::to_string(c.stored)), std::string::npos) << lines[0];
        // The correction applies to what is returned; the stored number stays as it was found.
        EXPECT_EQ(stores.Plain().GetInt(c.key), c.stored) << "reading wrote";
    }
}

// A count kept negative outside the game goes on from 0, and a value out of range given to a
// setter is stored corrected.
TEST(PlayerSettingsTest, NothingOutOfRangeIsWrittenBack) {
    xqtest::InstalledStores stores;
    std::vector<std::string> lines;
    PlayerSettings settings(&PreferenceStores::Plain,
                            [&lines](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(stores.Plain().SetInt("UIInroomView_TOTAL_PLAY_COUNT", -5));
    // The stored -5 reads as 0, so adding one stores 1 and not -4.
    settings.SetTotalPlayCount(settings.TotalPlayCount() + 1);
    EXPECT_EQ(stores.Plain().GetInt("UIInroomView_TOTAL_PLAY_COUNT"), 1);
    settings.SetLanguageId(99999);
    EXPECT_EQ(stores.Plain().GetInt("UIMainScreenView_LanguageId"), PlayerSettings::kNoLanguage);
    // One above the highest volume, so the setter stores kMaxVolume.
    settings.SetSoundValue(6);
    EXPECT_EQ(stores.Plain().GetInt("UISettingPopup_Sound_Value"), PlayerSettings::kMaxVolume);
    // One line for the count that was read and one for each of the two setters given a bad value.
    EXPECT_EQ(lines.size(), 3u);
    // Values in range pass as they are, without a line.
    settings.SetLevel(PlayerSettings::kLevelCount - 1);
    // The bot's own hint level counts as in range, so it is kept and not replaced by the default.
    settings.SetHintLevel(PlayerSettings::kHintLevelOfBot);
    EXPECT_EQ(settings.Level(), PlayerSettings::kLevelCount - 1);
    EXPECT_EQ(settings.HintLevel(), PlayerSettings::kHintLevelOfBot);
    EXPECT_EQ(lines.size(), 3u);
}

TEST(PlayerSettingsTest, RunValuesOutliveAStoreChange) {
    PlayerSettings& settings = PreferenceStores::Player();
    {
        // These stores last only for the inner block, so by the time the values are read back the
        // stores they were set under are gone.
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
    // The object is shared by the whole process, so the values are reset here or later tests would
    // start with a streak of 3. The checks above don't stop the test when they fail, so this still
    // runs.
    settings.SetWinStreak(0);
    settings.SetReviewAsked(false);
    settings.SetGameColor(0);
    settings.SetPlayerFirst(false);
}

}  // namespace
