// The game's start as the player sees it: the first scene's managers, then the splash fading
// its logo in, loading the configuration, choosing the language, starting the music and
// handing over to the main screen, each step in its turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/GameManager.h"
#include "engine/EngineCode.h"
#include "localization/LocalizationManager.h"
#include "screens/UIMainScreenView.h"
#include "screens/UISettingPopup.h"
#include "screens/UISplashScreenPopup.h"
#include "services/AnalyticsManager.h"
#include "sound/VolumeLevel.h"
#include "tests/app/game/FrameworkTestSupport.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

namespace frameworktest {
namespace {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;
using Quorin::MiniSound::VolumeLevel;

constexpr int kEnglish = 10;
constexpr int kVietnamese = 39;
constexpr int kChineseTraditional = 41;
constexpr int kFrench = 14;

struct StartCase {
    const char* name;
    std::optional<int> storedLanguage;
    const char* deviceLocale;
    int music;
    int sound;
    int expectedLanguage;
    // What the start reports to the debug log (nothing for a clean start).
    std::vector<std::string> expectedLog;
};

const StartCase kStartCases[] = {
    {"StoredLanguageWinsOverTheDevice", kVietnamese, "zh_TW.UTF-8", 3, 2, kVietnamese, {}},
    {"DeviceLanguageWhenNoneStored", std::nullopt, "zh_TW.UTF-8", 5, 0, kChineseTraditional, {}},
    {"UnconfiguredLanguageFallsBackToEnglishAndMusicOffStaysSilent",
     kFrench,
     "vi_VN.UTF-8",
     0,
     5,
     kEnglish,
     {"French does not esixts!"}},
};

// Sets LC_ALL for one test and puts the old value back.
class LocaleOverride {
  public:
    explicit LocaleOverride(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) old_ = old;
        setenv("LC_ALL", locale, 1);
    }
    ~LocaleOverride() {
        if (old_) {
            setenv("LC_ALL", old_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

  private:
    std::optional<std::string> old_;
};

class StartupSequenceTest : public FirstSceneTest,
                            public ::testing::WithParamInterface<StartCase> {};

int CurrentLanguage() {
    const auto* item = LocalizationManager::GetCurrentLanguage();
    return item != nullptr ? item->SystemLanguage() : -1;
}

screens::UISplashScreenPopup* Splash() {
    auto stack = UIManager::Instance()->PopupStack();
    return stack.empty() ? nullptr : dynamic_cast<screens::UISplashScreenPopup*>(stack.back());
}

TEST_P(StartupSequenceTest, StepsRunInTurnAndEndOnTheMainScreen) {
    const StartCase& start = GetParam();
    const LocaleOverride locale(start.deviceLocale);
    if (start.storedLanguage) screens::UIMainScreenView::SetLANGUAGE_ID(*start.storedLanguage);
    screens::UISettingPopup::SetMUSIC_VALUE(start.music);
    screens::UISettingPopup::SetSOUND_VALUE(start.sound);
    // A table without levels: the splash must install the shipped one.
    EngineCode::SetBotTable(nlohmann::json::object());

    Start();
    // The managers are up and the bootstrap object handed the device id to analytics.
    ASSERT_TRUE(GameManager::IsExists() && SoundManager::IsExists() &&
                LocalizationManager::IsExists());
    EXPECT_EQ(GameManager::DeviceId(), kDeviceId);
    EXPECT_EQ(made.analytics->UserIdentifier(), kDeviceId);
    // The manager's start hid everything and opened the splash, logo transparent.
    screens::UISplashScreenPopup* splash = Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(UIManager::Instance()->PopupStack().size(), 1u);
    EXPECT_FLOAT_EQ(splash->LogoImg()->Alpha(), 0.0f);
    const Config::ConfigGame& config = made.gameManager->ConfigGame();

    driver.AdvanceSeconds(0.5f);
    EXPECT_EQ(made.gameManager->Policy().targetFrameRate, GameManager::kTargetFrameRate);
    EXPECT_TRUE(made.gameManager->Policy().keepScreenAwake);
    EXPECT_GT(splash->LogoImg()->Alpha(), 0.2f);
    EXPECT_LT(splash->LogoImg()->Alpha(), 0.95f);
    driver.AdvanceSeconds(0.4f);
    EXPECT_TRUE(config.ChessHardItemLst().empty()) << "loaded before the fade ended";

    driver.AdvanceSeconds(0.35f);  // 1.25 s: loading done, language not yet
    EXPECT_FLOAT_EQ(splash->LogoImg()->Alpha(), 1.0f);
    ASSERT_EQ(config.ChessHardItemLst().size(), 30u);
    std::set<int> ids;
    for (const auto& puzzle : config.ChessHardItemLst()) {
        ids.insert(puzzle->Id());
        EXPECT_FALSE(puzzle->FEN().empty());
        EXPECT_FALSE(puzzle->Help().empty());
    }
    std::set<int> expected;
    for (int id = 0; id < 30; ++id)
        expected.insert(id);
    EXPECT_EQ(ids, expected);
    for (int level = 0; level < EngineCode::LEVEL_COUNT; ++level) {
        const auto& entry = config.GsBots().at(EngineCode::botNames[level]);
        EXPECT_EQ(EngineCode::SettingsFor(level).depth, entry.value("depth", 0)) << level;
    }
    EXPECT_EQ(CurrentLanguage(), -1);

    driver.AdvanceSeconds(0.5f);  // 1.75 s: language chosen, sound not yet
    EXPECT_EQ(CurrentLanguage(), start.expectedLanguage);
    EXPECT_FALSE(driver.Audio().IsMusicPlaying());
    EXPECT_TRUE(splash->GetNode().ActiveSelf());

    driver.AdvanceSeconds(0.5f);  // 2.25 s: volumes, music and the main screen
    EXPECT_EQ(driver.Audio().ParameterDb(SoundManager::kMusicParameter),
              VolumeLevel::ToDecibels(start.music));
    EXPECT_EQ(driver.Audio().ParameterDb(SoundManager::kSoundParameter),
              VolumeLevel::ToDecibels(start.sound));
    if (start.music != 0) {
        EXPECT_TRUE(driver.Audio().IsMusicPlaying());
        EXPECT_EQ(driver.Audio().MusicClip(),
                  SoundConstanceId::ThienChiChamThuTaiTamVariousArtists);
        EXPECT_TRUE(driver.Audio().IsMusicLooping());
    } else {
        EXPECT_FALSE(driver.Audio().IsMusicPlaying());
    }
    EXPECT_FALSE(splash->GetNode().ActiveSelf());
    EXPECT_TRUE(UIManager::Instance()->PopupStack().empty());
    const auto views = UIManager::Instance()->ViewStack();
    ASSERT_EQ(views.size(), 1u);
    auto* mainScreen = dynamic_cast<MainScreenProbe*>(views.back());
    ASSERT_NE(mainScreen, nullptr);
    EXPECT_EQ(mainScreen->shows, 1);
    EXPECT_TRUE(mainScreen->lastData.empty());

    // Nothing runs again later, and the start reported no problem.
    driver.AdvanceSeconds(2.0f);
    EXPECT_EQ(mainScreen->shows, 1);
    EXPECT_FALSE(splash->IsSequenceRunning());
    EXPECT_EQ(log, start.expectedLog);
}

INSTANTIATE_TEST_SUITE_P(Stored, StartupSequenceTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstSceneTest, BackKeyDuringTheSplashIsIgnored) {
    Start();
    driver.AdvanceSeconds(0.3f);
    BackKey();
    screens::UISplashScreenPopup* splash = Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->GetNode().ActiveSelf());
    // Showing it again meanwhile neither restarts nor doubles the sequence.
    UIManager::ShowPopup(Quorin::MiniPopup::UIPopupConstanceId::UISplashScreenPopup);
    EXPECT_GT(splash->LogoImg()->Alpha(), 0.0f);
    RunSplash();
    const auto views = UIManager::Instance()->ViewStack();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(dynamic_cast<MainScreenProbe*>(views.back())->shows, 1);
}

}  // namespace
}  // namespace frameworktest
