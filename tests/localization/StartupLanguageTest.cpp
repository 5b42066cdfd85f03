// The language the game starts in, and the device language it falls back on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "LocalizationTestSupport.h"
#include "localization/ConfiguredLanguages.h"
#include "localization/DeviceLanguage.h"
#include "localization/StartupLanguage.h"

using namespace localization_test;
using Quorin::MiniLocalization::ConfiguredLanguages;
using Quorin::MiniLocalization::DeviceLanguage;
using Quorin::MiniLocalization::StartupLanguage;
using Quorin::MiniLocalization::SystemLanguageName;

TEST(DeviceLanguage, MapsTheFourShippedLanguagesAndNothingElse) {
    struct Case {
        const char* device;
        SystemLanguage expected;
    };
    // Names must match exactly, including case. A bare "zh" does not say which script is meant, so
    // it maps to Unknown like any other unlisted name.
    const Case cases[] = {
        {"en", SystemLanguage::English},
        {"vi", SystemLanguage::Vietnamese},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Unknown},
        {"fr", SystemLanguage::Unknown},
        {"EN", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceLanguage::FromName(c.device), static_cast<int>(c.expected)) << c.device;
}

TEST(SystemLanguage, NamesMembersAndWritesOtherCodesInDecimal) {
    struct Case {
        int code;
        const char* name;
    };
    // Code 42 is the last one with a name, and it is Unknown itself. Codes just outside the range,
    // 43 and -1, are written as numbers.
    const Case cases[] = {{0, "Afrikaans"},
                          {10, "English"},
                          {31, "SerboCroatian"},
                          {39, "Vietnamese"},
                          {40, "ChineseSimplified"},
                          {41, "ChineseTraditional"},
                          {42, "Unknown"},
                          {43, "43"},
                          {-1, "-1"}};
    for (const Case& c : cases)
        EXPECT_EQ(SystemLanguageName(c.code), c.name) << c.code;
}

TEST(StartupLanguage, PrefersTheStoredChoiceThenTheDeviceThenEnglish) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        int device;
        int expected;
    };
    const int unknown = static_cast<int>(SystemLanguage::Unknown);
    const int japanese = static_cast<int>(SystemLanguage::Japanese);
    // In the last row the stored Japanese is tried and refused, and English follows directly: the
    // Vietnamese device language is used only when nothing usable is stored. A stored Unknown
    // counts as nothing stored, so there the device decides.
    const Case cases[] = {
        {"stored choice wins", kVietnamese, kEnglish, kVietnamese},
        {"device when none stored", -1, kVietnamese, kVietnamese},
        {"stored Unknown means none", unknown, kVietnamese, kVietnamese},
        {"unknown device", -1, unknown, kEnglish},
        {"stored language not configured", japanese, kVietnamese, kEnglish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManagerScene s(TwoLanguages());
        // This has to come after the scene is built, because its constructor empties the store.
        // Rows with -1 write nothing and leave the key absent.
        if (c.stored >= 0)
            PreferenceStores::Plain().SetInt(StartupLanguage::kLanguageIdKey, c.stored);
        ASSERT_TRUE(StartupLanguage::Choose(c.device));
        EXPECT_EQ(LocalizationManager::GetCurrentLanguage()->SystemLanguage(), c.expected);
    }
}

TEST(StartupLanguage, AnUnreadableLanguageFallsBackToEnglish) {
    ManagerScene s({TwoLanguages().front(), Item(kVietnamese, "flag_vi", "<broken")});
    // ChooseLanguage throws for a file it cannot read. Choose must catch that, log the message
    // that names the language and go on to English, so the game still starts with texts.
    ASSERT_TRUE(StartupLanguage::Choose(kVietnamese));
    EXPECT_EQ(LocalizationManager::GetText("hello"), "Hello");
    EXPECT_THAT(s.logged, ::testing::Contains(::testing::HasSubstr("Vietnamese")));
}

TEST(StartupLanguage, FailsQuietlyWhenNeitherLanguageCanBeChosen) {
    ManagerScene s({Item(kVietnamese, "flag_vi", "<broken")});
    // The Vietnamese file is broken and English is not configured, so the fallback fails as well.
    // The caller gets false instead of an exception, and no language is current.
    EXPECT_FALSE(StartupLanguage::Choose(kVietnamese));
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), nullptr);
}

TEST(ConfiguredLanguages, LoadsTheShippedLanguagesInListOrder) {
    const auto items = ConfiguredLanguages::Load(std::string(XQ_ASSET_DIR) + "/localization");
    ASSERT_TRUE(items) << items.Error();
    struct Expected {
        SystemLanguage language;
        const char* flag;
    };
    const Expected expected[] = {
        {SystemLanguage::English, "flag_en"},
        {SystemLanguage::Vietnamese, "flag_vi"},
        {SystemLanguage::ChineseSimplified, "flag_zh_hans"},
        {SystemLanguage::ChineseTraditional, "flag_zh_hant"},
    };
    // Sizes are asserted first because the loop below indexes the loaded items by the expected
    // positions.
    ASSERT_EQ(items.Value().size(), std::size(expected));
    // The scene takes its own copy of the items, so the loaded list can still be compared in the
    // loop.
    ManagerScene s(items.Value());
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Item& item = items.Value()[i];
        EXPECT_EQ(item.SystemLanguage(), static_cast<int>(expected[i].language));
        EXPECT_EQ(item.FlagSpr(), expected[i].flag);
        EXPECT_TRUE(LocalizationManager::ChooseLanguage(item.SystemLanguage()));
        // A missing key comes back as itself, so a different text proves that this language's file
        // was read and holds the key.
        EXPECT_NE(LocalizationManager::GetText("setting_btn"), "setting_btn");
    }
}

TEST(ConfiguredLanguages, NamesTheFileThatIsMissing) {
    const auto items = ConfiguredLanguages::Load("/nonexistent/localization");
    ASSERT_FALSE(items);
    // English is first in the list, so its file is the one reported when the whole directory is
    // missing.
    EXPECT_THAT(items.Error(), ::testing::HasSubstr("English.xml"));
}
