// The framework after the start, as the screens will use it: dialogs popping in and shrinking
// away, the back key reaching the top dialog (not under the loading overlay), texts following
// a language change, and sounds on the game's mixer.
#include <gtest/gtest.h>

#include <string>

#include "host/widgets/RichText.h"
#include "localization/LocalizationManager.h"
#include "screens/UIMainScreenView.h"
#include "screens/UISettingPopup.h"
#include "sound/VolumeLevel.h"
#include "tests/app/game/FrameworkTestSupport.h"
#include "ui/UIManager.h"

namespace frameworktest {
namespace {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::Core::UIPopupBase;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

constexpr int kEnglish = 10;

class FrameworkInUseTest : public FirstSceneTest {
  protected:
    void SetUp() override {
        screens::UIMainScreenView::SetLANGUAGE_ID(kEnglish);
        screens::UISettingPopup::SetSOUND_VALUE(2);
        Start();
        RunSplash();
        mainScreen = dynamic_cast<MainScreenProbe*>(UIManager::GetView("UIMainScreenView"));
        ASSERT_NE(mainScreen, nullptr);
    }

    static float PanelScale(const UIPopupBase& popup) {
        return popup.GetNode().Find("Panel")->LocalScale().x;
    }
    static bool InStack(const UIPopupBase* popup) {
        for (const UIPopupBase* entry : UIManager::Instance()->PopupStack()) {
            if (entry == popup) return true;
        }
        return false;
    }

    MainScreenProbe* mainScreen = nullptr;
};

TEST_F(FrameworkInUseTest, DialogsPopInShrinkAwayAndTakeTheBackKey) {
    UIPopupBase* first = UIManager::MessageBox("First", "Body", true);
    driver.AdvanceFrames(2);
    EXPECT_LT(PanelScale(*first), 0.5f) << "pops in from small";
    driver.AdvanceSeconds(0.6f);
    EXPECT_FLOAT_EQ(PanelScale(*first), 1.0f);

    // A second box is a second instance, on top; the back key closes it alone.
    UIPopupBase* second = UIManager::MessageBox("Second", "Body", true);
    ASSERT_NE(second, first);
    driver.AdvanceSeconds(0.6f);
    BackKey();
    EXPECT_FALSE(InStack(second));
    EXPECT_TRUE(InStack(first));
    EXPECT_TRUE(second->GetNode().ActiveSelf()) << "still shrinking";
    driver.AdvanceSeconds(0.2f);
    EXPECT_LT(PanelScale(*second), 0.9f);
    driver.AdvanceSeconds(0.2f);
    EXPECT_FALSE(second->GetNode().ActiveSelf());
    EXPECT_TRUE(first->GetNode().ActiveSelf());

    // Under the loading overlay the back key does nothing.
    UIManager::ShowLoading(true, "...");
    BackKey();
    EXPECT_TRUE(InStack(first));
    UIManager::ShowLoading(false);
    BackKey();
    EXPECT_FALSE(InStack(first));
    driver.AdvanceSeconds(0.4f);
    EXPECT_FALSE(first->GetNode().ActiveSelf());

    // With no dialog left the main screen gets it.
    EXPECT_EQ(mainScreen->forceCloses, 0);
    BackKey();
    EXPECT_EQ(mainScreen->forceCloses, 1);
}

TEST_F(FrameworkInUseTest, TextsFollowTheLanguageAndSoundsPlayOnTheMixer) {
    UIPopupBase* yesNo = UIManager::YesNoMessageBox("Title", "Body", nullptr);
    driver.AdvanceFrames(1);
    auto* cancel = yesNo->GetNode().Find("Panel/NoButton/Caption")->GetComponent<host::RichText>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetText(), "Cancel");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(39));
    EXPECT_EQ(cancel->GetText(), "Hủy");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(40));
    EXPECT_EQ(cancel->GetText(), LocalizationManager::GetText("cancel_btn"));
    EXPECT_NE(cancel->GetText(), "Hủy");
    // A hidden text catches up when shown again.
    UIManager::HideAllPopup();
    driver.AdvanceSeconds(0.5f);
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(kEnglish));
    UIManager::YesNoMessageBox("Title", "Body", nullptr);
    EXPECT_EQ(cancel->GetText(), "Cancel");

    host::SilentAudio& audio = driver.Audio();
    audio.TakePlayed();
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    SoundManager::PlaySound(SoundConstanceId::Kill59c628f1dce84);
    SoundManager::PlaySound("NoSuchClip");
    const auto played = audio.TakePlayed();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, SoundConstanceId::Tap02);
    EXPECT_EQ(played[1].clip, SoundConstanceId::Kill59c628f1dce84);
    // Both at the stored effect level (2), below full and above silence.
    EXPECT_EQ(played[0].group, host::AudioGroup::Sound);
    EXPECT_FLOAT_EQ(played[0].volume, audio.Volume(host::AudioGroup::Sound));
    EXPECT_GT(played[0].volume, 0.0f);
    EXPECT_LT(played[0].volume, 1.0f);
    EXPECT_EQ(log.back(), "NoSuchClip does not exits!");

    SoundManager::SetVolumeSoundInt(0);
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    EXPECT_FLOAT_EQ(audio.TakePlayed().at(0).volume, 0.0f);
}

}  // namespace
}  // namespace frameworktest
