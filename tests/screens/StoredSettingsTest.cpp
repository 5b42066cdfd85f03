// The owners' stored values: their keys and what a fresh installation reads.
#include <gtest/gtest.h>

#include <string>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "screens/UIHelpRoomView.h"
#include "screens/UIInroomView.h"
#include "screens/UIMainScreenView.h"
#include "screens/UISettingPopup.h"
#include "services/MiniAds.h"
#include "tests/support/InstalledStores.h"

using Quorin::MiniAds::MiniAds;

namespace {

// One row of the table that the tests walk through. The accessors are held as plain function
// pointers, which works because they are static and need no screen object.
struct IntSetting {
    const char* key;
    // What a get returns while the key is absent.
    int defaultValue;
    int (*get)();
    void (*set)(int);
    // A valid value other than the default.
    int other;
};

// Needs no second value, since the negated default serves as the other one.
struct BoolSetting {
    const char* key;
    bool defaultValue;
    bool (*get)();
    void (*set)(bool);
};

// The keys are spelled out here and not taken from the classes' constants. A renamed key would
// make existing installations lose their values, and this way it fails a test. A new stored number
// needs a row of its own to be covered.
const IntSetting kIntSettings[] = {
    {"UIMainScreenView_LanguageId", 42, screens::UIMainScreenView::LANGUAGE_ID,
     screens::UIMainScreenView::SetLANGUAGE_ID, 10},
    {"UIInroomView_LEVEL", 4, screens::UIInroomView::LEVEL, screens::UIInroomView::SetLEVEL, 7},
    {"UIInroomView_LEVEL_HARD", 0, screens::UIInroomView::LEVEL_HARD,
     screens::UIInroomView::SetLEVEL_HARD, 12},
    {"UIInroomView_COLOR", 0, screens::UIInroomView::COLOR, screens::UIInroomView::SetCOLOR, 1},
    {"UIInroomView_FIRST_CLASSIC", 0, screens::UIInroomView::FIRST_CLASSIC,
     screens::UIInroomView::SetFIRST_CLASSIC, 1},
    {"UIInroomView_FIRST_HIDE", 0, screens::UIInroomView::FIRST_HIDE,
     screens::UIInroomView::SetFIRST_HIDE, 1},
    {"UIInroomView_TOTAL_PLAY_COUNT", 0, screens::UIInroomView::TOTAL_PLAY_COUNT,
     screens::UIInroomView::SetTOTAL_PLAY_COUNT, 25},
    {"UIInroomView_TOTAL_PLAY_WIN", 0, screens::UIInroomView::TOTAL_PLAY_WIN,
     screens::UIInroomView::SetTOTAL_PLAY_WIN, 13},
    {"UIInroomView_TOTAL_PLAY_LOSE", 0, screens::UIInroomView::TOTAL_PLAY_LOSE,
     screens::UIInroomView::SetTOTAL_PLAY_LOSE, 3},
    {"UISettingPopup_Sound_Value", 4, screens::UISettingPopup::SOUND_VALUE,
     screens::UISettingPopup::SetSOUND_VALUE, 0},
    {"UISettingPopup_Music_Value", 4, screens::UISettingPopup::MUSIC_VALUE,
     screens::UISettingPopup::SetMUSIC_VALUE, 5},
    {"UISettingPopup_Weak_Color", 0, screens::UISettingPopup::WEAK_COLOR,
     screens::UISettingPopup::SetWEAK_COLOR, 1},
};

// The defaults are mixed, so an accessor that ignored its default and returned false would be
// caught by the last two rows.
const BoolSetting kBoolSettings[] = {
    {"UIInroomView_IS_REVIEW", false, screens::UIInroomView::IS_REVIEW,
     screens::UIInroomView::SetIS_REVIEW},
    {"UISettingPopup_Notification_IsOn", true, screens::UISettingPopup::NOTIFICATION_ISON,
     screens::UISettingPopup::SetNOTIFICATION_ISON},
    {"UISettingPopup_Vibrate_IsOn", true, screens::UISettingPopup::VIBRATE_ISON,
     screens::UISettingPopup::SetVIBRATE_ISON},
};

TEST(StoredSettingsTest, FreshStoreReadsEveryDefaultWithoutWriting) {
    xqtest::InstalledStores stores;
    for (const IntSetting& setting : kIntSettings) {
        EXPECT_EQ(setting.get(), setting.defaultValue) << setting.key;
        // Checked after the get: a default has to be returned without being saved, otherwise a
        // later change of the default would not reach players who had merely started the game.
        EXPECT_FALSE(stores.Plain().HasKey(setting.key)) << "reading wrote " << setting.key;
    }
    for (const BoolSetting& setting : kBoolSettings) {
        EXPECT_EQ(setting.get(), setting.defaultValue) << setting.key;
        EXPECT_FALSE(stores.Plain().HasKey(setting.key)) << "reading wrote " << setting.key;
    }
    EXPECT_EQ(MiniAds::tsLastUpdate(), 0);
    // The default is a valid list without entries, so a reader can parse it without a special case
    // for a first start.
    EXPECT_EQ(MiniAds::lastGameJson(), "{ \"Items\": [] }");
    EXPECT_FALSE(MiniAds::isDownloadIcon("https://icons.xiangqi.invalid/a.png"));
    EXPECT_FALSE(stores.Plain().HasKey("MiniAds_TsLastUpdate"));
}

TEST(StoredSettingsTest, EachIntAccessorWritesItsOwnKey) {
    for (const IntSetting& setting : kIntSettings) {
        // New stores in each round, so the inner loop sees only what this one setter wrote.
        xqtest::InstalledStores stores;
        setting.set(setting.other);
        // Reads the key past the accessor. If getter and setter shared the same wrong key they
        // would agree with each other, and only this line would show it.
        EXPECT_EQ(stores.Plain().GetInt(setting.key, -1), setting.other) << setting.key;
        EXPECT_EQ(setting.get(), setting.other) << setting.key;
        // No two accessors share a key: every other one still reads its default, unwritten.
        for (const IntSetting& another : kIntSettings) {
            // Compares addresses and not keys, so two rows with the same key would still be tested
            // against each other and fail.
            if (&another == &setting) continue;
            EXPECT_FALSE(stores.Plain().HasKey(another.key))
                << setting.key << " wrote " << another.key;
            EXPECT_EQ(another.get(), another.defaultValue) << setting.key << ": " << another.key;
        }
    }
}

TEST(StoredSettingsTest, EachBoolAccessorWritesOneOrZero) {
    xqtest::InstalledStores stores;
    for (const BoolSetting& setting : kBoolSettings) {
        // The value that is not the default comes first, because it can be read back only if it
        // was really stored.
        setting.set(!setting.defaultValue);
        EXPECT_EQ(stores.Plain().GetInt(setting.key, -1), setting.defaultValue ? 0 : 1)
            << setting.key;
        EXPECT_EQ(setting.get(), !setting.defaultValue) << setting.key;
        // Setting the default must write it too and not remove the key: for a default of true the
        // stored number goes from 0 to 1.
        setting.set(setting.defaultValue);
        EXPECT_EQ(stores.Plain().GetInt(setting.key, -1), setting.defaultValue ? 1 : 0)
            << setting.key;
    }
}

TEST(StoredSettingsTest, HardPuzzleMarkerKeysAreNotPadded) {
    // The puzzle number is appended as it is, with one, two or three digits as needed. Padding
    // would point to other keys, and solved puzzles would appear unsolved.
    EXPECT_EQ(screens::UIInroomView::HardModeKey(0), "UIInroomView_HardMode0");
    EXPECT_EQ(screens::UIInroomView::HardModeKey(7), "UIInroomView_HardMode7");
    EXPECT_EQ(screens::UIInroomView::HardModeKey(123), "UIInroomView_HardMode123");
}

TEST(StoredSettingsTest, EveryScreenReachesThePlayerSettings) {
    xqtest::InstalledStores stores;
    PlayerSettings& settings = PreferenceStores::Player();
    // Addresses are compared, so each screen must hand out the very event of the player settings.
    // A copy would have listeners of its own and miss changes made elsewhere.
    EXPECT_EQ(&screens::UISettingPopup::OnUpdateWeakColor(), &settings.OnUpdateWeakColor());
    screens::UIInroomView screen;
    EXPECT_EQ(&screen.OnUpdateWeakColor(), &settings.OnUpdateWeakColor());
    screens::UIHelpRoomView help;
    EXPECT_EQ(&help.OnUpdateWeakColor(), &settings.OnUpdateWeakColor());
    // Set once on the shared settings and read through two screens that were built before the
    // change, so neither may keep its own copy.
    settings.SetWeakColor(1);
    EXPECT_EQ(screen.WeakColor(), 1);
    EXPECT_EQ(help.WeakColor(), 1);
    // The opposite direction: a screen's setter changes what the shared settings return.
    screens::UIInroomView::SetTEMP_COLOR(1);
    EXPECT_EQ(settings.GameColor(), 1);
    EXPECT_EQ(screen.TempColor(), 1);
    // Puts the temporary colour back, so that the 1 does not outlast this test.
    screens::UIInroomView::SetTEMP_COLOR(0);
}

TEST(StoredSettingsTest, MiniAdsValuesUseTheirKeys) {
    xqtest::InstalledStores stores;
    // The time is kept as text because it does not fit a 32-bit integer, which ends at 2147483647.
    MiniAds::setTsLastUpdate(1700000000123);
    EXPECT_EQ(stores.Plain().GetString("MiniAds_TsLastUpdate"), "1700000000123");
    EXPECT_EQ(MiniAds::tsLastUpdate(), 1700000000123);
    // The text is stored unchanged; the setter neither checks nor reformats it.
    MiniAds::setLastGameJson("{\"Items\":[{}]}");
    EXPECT_EQ(stores.Plain().GetString("MiniAds_LastGameJson"), "{\"Items\":[{}]}");
    const std::string icon = "https://icons.xiangqi.invalid/b.png";
    MiniAds::setDownloadIcon(icon, true);
    // The icon's own address, after the prefix, is the key, so each icon has a separate mark and
    // the other address below still reads false.
    EXPECT_EQ(stores.Plain().GetInt("MiniAds_" + icon, -1), 1);
    EXPECT_TRUE(MiniAds::isDownloadIcon(icon));
    EXPECT_FALSE(MiniAds::isDownloadIcon("https://icons.xiangqi.invalid/other.png"));
}

TEST(StoredSettingsTest, TsLastUpdateRejectsTextThatIsNotADecimalInt64) {
    xqtest::InstalledStores stores;
    // Among these are letters, digits followed by a letter, a fraction, a leading space, and a
    // number of twenty digits that is beyond the largest 64-bit value, 9223372036854775807. The
    // whole text has to be a number; a valid beginning is not enough.
    for (const char* bad : {"", "abc", "12x", "1.5", " 12", "99999999999999999999"}) {
        stores.Plain().SetString("MiniAds_TsLastUpdate", bad);
        try {
            MiniAds::tsLastUpdate();
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const StoredFormatError& error) {
            // The message must name the key, so that a damaged value can be found in the store.
            EXPECT_NE(std::string(error.what()).find("MiniAds_TsLastUpdate"), std::string::npos);
        }
    }
    // A minus sign is part of a valid number, and the value is not limited to times after zero.
    stores.Plain().SetString("MiniAds_TsLastUpdate", "-5");
    EXPECT_EQ(MiniAds::tsLastUpdate(), -5);
}

}  // namespace
