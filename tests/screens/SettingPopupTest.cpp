// The settings popup through taps: what a show reads and writes back, the music switch, the
// switch animation, the version, the buttons and the back key, the flag and the piece preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "screens/Switch.h"
#include "screens/UISettingPopup.h"
#include "services/AnalyticsManager.h"
#include "sound/VolumeLevel.h"
#include "tests/screens/SettingPopupFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

using Quorin::MiniLocalization::SystemLanguage;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::VolumeLevel;
using settingtest::OpenedPopup;
using settingtest::SettingPopupFixture;

namespace {

// Index 1 is the icon for on and index 0 the one for off. Both are checked, so a row that shows
// the two together, or neither, fails as well.
bool Shows(const screens::UISettingPopup::SwitchIcons& icons, bool on) {
    return icons[1]->ActiveSelf() == on && icons[0]->ActiveSelf() == !on;
}

// One starting state of the store. Sound and music are levels, where 0 means off and anything
// above it means on.
struct StoredCase {
    const char* name;
    // Written before the show; a fresh store reads the defaults below.
    bool written;
    // For a store that is not written, this and the fields below hold the defaults the popup is
    // expected to read.
    bool notification;
    bool vibrate;
    int sound;
    int music;
};

TEST(SettingPopupTest, ShowReadsTheStoreAndWritesTheSwitchesBack) {
    const StoredCase cases[] = {
        {"fresh store", false, true, true, screens::UISettingPopup::kDefaultVolume,
         screens::UISettingPopup::kDefaultVolume},
        {"all off", true, false, false, 0, 0},
        {"mixed", true, false, true, 2, 0},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case brings new stores, so one case cannot leave values for the
        // next.
        SettingPopupFixture fixture;
        if (c.written) {
            // Must happen before Open, because the show is what reads these values.
            screens::UISettingPopup::SetNOTIFICATION_ISON(c.notification);
            screens::UISettingPopup::SetVIBRATE_ISON(c.vibrate);
            screens::UISettingPopup::SetSOUND_VALUE(c.sound);
            screens::UISettingPopup::SetMUSIC_VALUE(c.music);
        }
        // Levels that differ from both possible outcomes.
        Quorin::MiniSound::SoundManager::SetVolumeSoundInt(3);
        Quorin::MiniSound::SoundManager::SetVolumeMusicInt(3);

        screens::UISettingPopup& popup = fixture.Open();
        // The level is reduced to on or off, and on is written back as 5. In the "mixed" case a
        // sound level of 2 therefore ends as 5, while music at 0 stays 0.
        const bool soundOn = c.sound > 0;
        const bool musicOn = c.music > 0;
        EXPECT_EQ(popup.notificationSwitch()->isOn, c.notification);
        EXPECT_EQ(popup.vibrateSwitch()->isOn, c.vibrate);
        EXPECT_EQ(popup.soundSwitch()->isOn, soundOn);
        EXPECT_EQ(popup.musicSwitch()->isOn, musicOn);
        EXPECT_TRUE(Shows(popup.notificationImgs(), c.notification));
        EXPECT_TRUE(Shows(popup.vibrateImgs(), c.vibrate));
        EXPECT_TRUE(Shows(popup.soundImgs(), soundOn));
        EXPECT_TRUE(Shows(popup.musicImgs(), musicOn));

        // Every value is stored again; an untouched level of 4 comes back as 5.
        EXPECT_EQ(
            fixture.Stores().Plain().GetInt(screens::UISettingPopup::kNotificationIsOnKey, -1),
            c.notification ? 1 : 0);
        // The fallback of -1 is neither 0 nor 1, so a key that was never written cannot pass for a
        // stored switch.
        EXPECT_EQ(fixture.Stores().Plain().GetInt(screens::UISettingPopup::kVibrateIsOnKey, -1),
                  c.vibrate ? 1 : 0);
        EXPECT_EQ(screens::UISettingPopup::SOUND_VALUE(), soundOn ? 5 : 0);
        EXPECT_EQ(screens::UISettingPopup::MUSIC_VALUE(), musicOn ? 5 : 0);
        // The level must also reach the sound manager, in decibels; checking the store alone would
        // miss a popup that saves without applying.
        EXPECT_EQ(fixture.sound->LastSoundFloat(), VolumeLevel::ToDecibels(soundOn ? 5 : 0));
        EXPECT_EQ(fixture.sound->LastMusicFloat(), VolumeLevel::ToDecibels(musicOn ? 5 : 0));
        // With music off from the start the track is not started at all, unlike a switch turned
        // off later, which only silences it.
        EXPECT_EQ(fixture.MusicStarts(), musicOn ? 1 : 0);
    }
}

TEST(SettingPopupTest, MusicOffKeepsTheTrackPlayingSilentlyAndOnDoesNotRestartIt) {
    SettingPopupFixture fixture;
    fixture.Open();
    host::Audio& audio = fixture.Driver().Audio();
    ASSERT_TRUE(audio.IsMusicPlaying());

    // Turning music off changes the stored level and the volume, but the clip goes on playing, so
    // that it can be heard again without a new start.
    ASSERT_TRUE(fixture.Tap("Music/Switch"));
    EXPECT_EQ(screens::UISettingPopup::MUSIC_VALUE(), 0);
    EXPECT_EQ(fixture.sound->LastMusicFloat(), VolumeLevel::kSilentDecibels);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicClip(), SoundConstanceId::ThienChiChamThuTaiTamVariousArtists);

    ASSERT_TRUE(fixture.Tap("Music/Switch"));
    EXPECT_EQ(screens::UISettingPopup::MUSIC_VALUE(), 5);
    EXPECT_EQ(fixture.sound->LastMusicFloat(), VolumeLevel::kFullDecibels);
    EXPECT_TRUE(audio.IsMusicLooping());
    // Still the single start from the show: two taps have changed only the volume.
    EXPECT_EQ(fixture.MusicStarts(), 1);
}

TEST(SettingPopupTest, StatisticsOffStopsCollectingAndEmptiesTheOutbox) {
    SettingPopupFixture fixture;
    // The fixture has no analytics manager, so this test adds one. It has to exist before the
    // first LogCustom, whose event is then waiting in the outbox when the popup opens.
    fixture.Driver().Scene().Root().CreateChild("Analytics").AddComponent<AnalyticsManager>();
    AnalyticsManager::LogCustom("UIMainScreenView", "PressShare", "");
    screens::UISettingPopup& popup = fixture.Open();
    ASSERT_TRUE(popup.statisticsSwitch()->isOn);
    EXPECT_TRUE(Shows(popup.statisticsImgs(), true));
    EXPECT_EQ(AnalyticsManager::Instance()->OutboxCount(), 1u) << "a show keeps what is there";

    ASSERT_TRUE(fixture.Tap("Statistics/Switch"));
    EXPECT_TRUE(Shows(popup.statisticsImgs(), false));
    // Turning the switch off has two effects: the choice is stored as 0, and the event already
    // waiting is discarded.
    EXPECT_EQ(fixture.Stores().Plain().GetInt(AnalyticsManager::kCollectionIsOnKey, -1), 0);
    EXPECT_EQ(AnalyticsManager::Instance()->OutboxCount(), 0u);
    // An event logged while collecting is off must not be queued, so the outbox stays at 0.
    AnalyticsManager::LogCustom("UIMainScreenView", "PressShare", "");
    EXPECT_EQ(AnalyticsManager::Instance()->OutboxCount(), 0u);

    ASSERT_TRUE(fixture.Tap("Statistics/Switch"));
    EXPECT_TRUE(AnalyticsManager::COLLECTION_ISON());
}

TEST(SettingPopupTest, SwitchStoresAtOnceAndATapMidwayTurnsBackFromWhereItIs) {
    SettingPopupFixture fixture;
    screens::UISettingPopup& popup = fixture.Open();
    // The taps in this test go to the driver and not through the fixture's Tap, which would wait
    // 0.6 seconds and let the slide finish before it could be seen midway.
    screens::Switch& control = *popup.soundSwitch();
    host::Node& handle = *control.Handle();
    // The starting point is fully on: the handle rests at plus kHandleTravel, and off is the same
    // distance on the negative side.
    ASSERT_FLOAT_EQ(handle.LocalPosition().x, screens::Switch::kHandleTravel);
    ASSERT_FLOAT_EQ(control.ImageBgOn()->Alpha(), 1.0f);

    // The store follows the tap in the same frame, long before the slide ends.
    fixture.Driver().TapPath(handle.Parent()->Path());
    EXPECT_FALSE(control.isOn);
    EXPECT_EQ(screens::UISettingPopup::SOUND_VALUE(), 0);
    EXPECT_TRUE(Shows(popup.soundImgs(), false));

    // Four frames are enough to leave the right end but not to reach the left one. The two
    // assertions below make sure of that, since the rest of the test means nothing without a true
    // midway position.
    fixture.Driver().AdvanceFrames(4);
    const float midX = handle.LocalPosition().x;
    const float midAlpha = control.ImageHandleOn()->Alpha();
    ASSERT_LT(midX, screens::Switch::kHandleTravel);
    ASSERT_GT(midX, -screens::Switch::kHandleTravel);

    // Back on: the parts move on from their current values, with no jump to either end.
    fixture.Driver().TapPath(handle.Parent()->Path());
    EXPECT_TRUE(control.isOn);
    EXPECT_EQ(screens::UISettingPopup::SOUND_VALUE(), 5);
    fixture.Driver().AdvanceFrames(1);
    // One frame after the second tap the handle may be at most one unit left of where it was
    // caught, and must not have reached the right end yet. A restart from the off position would
    // fail the first check, a jump to on the second.
    EXPECT_GE(handle.LocalPosition().x, midX - 1.0f);
    EXPECT_LT(handle.LocalPosition().x, screens::Switch::kHandleTravel);
    EXPECT_GE(control.ImageHandleOn()->Alpha(), midAlpha);

    // A full slide's duration and a small margin, after which each part must sit exactly at its on
    // value.
    fixture.Driver().AdvanceSeconds(screens::Switch::kTapSeconds + 0.05f);
    EXPECT_FLOAT_EQ(handle.LocalPosition().x, screens::Switch::kHandleTravel);
    EXPECT_FLOAT_EQ(control.ImageBgOn()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(control.ImageHandleOn()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(control.TextSwitchOn()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(control.TextSwitchOff()->Alpha(), 0.0f);
}

TEST(SettingPopupTest, VersionReadsAppVersionAndBuildNumber) {
    SettingPopupFixture fixture;
    screens::UISettingPopup& popup = fixture.Open();
    // The build number 12 follows the version name in brackets, both taken from the fixture's
    // configuration.
    EXPECT_EQ(popup.versionTxt()->GetText(), "Beta 1.0 (12)");
}

TEST(SettingPopupTest, ButtonsOpenTheChoicesAndCloseOrBackHidesThePopup) {
    SettingPopupFixture fixture;
    fixture.Open();

    ASSERT_TRUE(fixture.Tap("Language/Button"));
    auto* language = fixture.Opened<OpenedPopup>(UIPopupConstanceId::UIChooseLanguagePopup);
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->lastData.empty());
    // Hidden again so that the settings popup is in front for the next tap.
    UIManager::HidePopup(language);

    ASSERT_TRUE(fixture.Tap("PieceColor/Button"));
    auto* colour = fixture.Opened<OpenedPopup>(UIPopupConstanceId::UIChooseChessColorPopup);
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->lastData.empty());
    UIManager::HidePopup(colour);
    fixture.Driver().AdvanceSeconds(SettingPopupFixture::kSettle);

    ASSERT_TRUE(fixture.Tap("CloseButton"));
    EXPECT_FALSE(fixture.IsOpen());

    // Opened a second time, because the tap above has closed it and the back key needs a popup to
    // hide.
    fixture.Open();
    ASSERT_TRUE(fixture.IsOpen());
    fixture.Driver().Scene().GetInput().PushKeyDown(host::kBackKeyCode);
    fixture.Driver().AdvanceSeconds(SettingPopupFixture::kSettle);
    EXPECT_FALSE(fixture.IsOpen());
    // The comparison is exact: only the two choice buttons report an event, while neither closing
    // by button nor closing by key adds one.
    EXPECT_EQ(fixture.events, (std::vector<std::string>{"UISettingPopup|PressLanguage|",
                                                        "UISettingPopup|PressChooseChessColor|"}));
}

TEST(SettingPopupTest, FlagFollowsTheLanguageOnlyWhileShownAndPreviewTheStoredSet) {
    SettingPopupFixture fixture;
    screens::UISettingPopup& popup = fixture.Open();
    // The piece preview is checked against this list: set 0 shows entry 13 and set 1 shows entry
    // 20, seven places further on. A change to the order of the list moves both.
    const auto& sprites = fixture.gameManager->ConfigGame().ChessSprs();
    EXPECT_EQ(popup.languageImg()->Sprite(), "flag_en");
    EXPECT_EQ(popup.weakChessImg()->Sprite(), sprites[13]);

    // No new show comes between the choice and the check, so the open popup must react to the
    // language change by itself.
    SettingPopupFixture::ChooseLanguage(SystemLanguage::Vietnamese);
    EXPECT_EQ(popup.languageImg()->Sprite(), "flag_vi");

    // The colour choice stores a set and opens the settings again.
    screens::UISettingPopup::SetWEAK_COLOR(1);
    fixture.Open();
    EXPECT_EQ(popup.weakChessImg()->Sprite(), sprites[20]);

    // From here on the popup is hidden and must ignore language changes. Its image therefore still
    // holds the Vietnamese flag after English is chosen.
    ASSERT_TRUE(fixture.Tap("CloseButton"));
    SettingPopupFixture::ChooseLanguage(SystemLanguage::English);
    EXPECT_EQ(popup.languageImg()->Sprite(), "flag_vi");
}

TEST(SettingPopupTest, Screenshot) {
    SettingPopupFixture fixture(true);
    // Drawing needs a video device; where there is none the test is skipped and gives the driver's
    // messages as the reason.
    if (!fixture.Driver().HasVideo()) GTEST_SKIP() << fixture.Driver().Messages();
    // Vibration and music are turned off before the show, so the picture has switches in both
    // states.
    screens::UISettingPopup::SetVIBRATE_ISON(false);
    screens::UISettingPopup::SetMUSIC_VALUE(0);
    fixture.Open();
    EXPECT_FALSE(fixture.Driver().SaveScreenshot("setting_popup").empty())
        << fixture.Driver().Messages();
}

}  // namespace
