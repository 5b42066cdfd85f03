// Volumes as mixer attenuations: levels, clamping, mute and unmute.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "SoundSceneFixture.h"

namespace soundtest {
namespace {

using VolumeTest = SoundSceneFixture;

// Levels 1 to 5 rise in steps of 4 dB, (level - 5) * 4, so level 1 gives -16 and level 5 gives 0.
// Level 0 leaves that line and goes to the -80 floor instead of -20. Values outside 0 to 5 act as
// the nearest end: -3 as 0, and 9 as 5.
TEST_F(VolumeTest, LevelsMapToDecibelsOnMusicAndSound) {
    const struct {
        int level;
        float decibels;
    } cases[] = {{-3, -80.0f}, {0, -80.0f}, {1, -16.0f}, {2, -12.0f},
                 {3, -8.0f},   {4, -4.0f},  {5, 0.0f},   {9, 0.0f}};
    SoundManager& manager = CreateManager();
    for (const auto& c : cases) {
        SoundManager::SetVolumeMusicInt(c.level);
        SoundManager::SetVolumeSoundInt(c.level);
        EXPECT_EQ(Db(SoundManager::kMusicParameter), c.decibels) << "level " << c.level;
        EXPECT_EQ(Db(SoundManager::kSoundParameter), c.decibels) << "level " << c.level;
        EXPECT_EQ(manager.LastMusicFloat(), c.decibels) << "level " << c.level;
        EXPECT_EQ(manager.LastSoundFloat(), c.decibels) << "level " << c.level;
    }
    EXPECT_EQ(Db(SoundManager::kMasterParameter), 0.0f) << "levels never touch the master";
}

TEST_F(VolumeTest, DecibelSettersClampEachToItsOwnParameter) {
    using Setter = void (*)(float);
    // Pairs each static setter with the mixer parameter it must write and the getter of the level
    // the manager remembers, so one loop checks all three alike.
    const struct {
        Setter set;
        std::string_view parameter;
        float (SoundManager::*last)() const;
    } setters[] = {
        {&SoundManager::SetVolumeAll, SoundManager::kMasterParameter, &SoundManager::LastAllFloat},
        {&SoundManager::SetVolumeMusic, SoundManager::kMusicParameter,
         &SoundManager::LastMusicFloat},
        {&SoundManager::SetVolumeSound, SoundManager::kSoundParameter,
         &SoundManager::LastSoundFloat},
    };
    // The range is -80 to 0 dB: -120 and minus infinity end at -80, 6 ends at 0, and values inside
    // such as -33.5 pass unchanged.
    const struct {
        float value;
        float decibels;
    } cases[] = {{-120.0f, -80.0f}, {-80.0f, -80.0f},
                 {-33.5f, -33.5f},  {0.0f, 0.0f},
                 {6.0f, 0.0f},      {-std::numeric_limits<float>::infinity(), -80.0f}};
    SoundManager& manager = CreateManager();
    for (const auto& setter : setters) {
        for (const auto& c : cases) {
            setter.set(c.value);
            EXPECT_EQ(Db(setter.parameter), c.decibels) << setter.parameter << " " << c.value;
            // The remembered level is the clamped one, not the value passed in.
            EXPECT_EQ((manager.*setter.last)(), c.decibels) << setter.parameter << " " << c.value;
        }
        // Leaves a known level behind before the next setter runs its cases; if a later setter
        // wrote to the wrong parameter, the checks after the loop would no longer find -20.
        setter.set(-20.0f);
    }
    EXPECT_EQ(Db(SoundManager::kMasterParameter), -20.0f) << "later setters left it alone";
    EXPECT_EQ(Db(SoundManager::kMusicParameter), -20.0f);
}

// Comparisons with a NaN are false, so a plain clamp would let it through. It has to be refused
// before it reaches either the mixer or the remembered level, with one message naming the
// parameter.
TEST_F(VolumeTest, NotANumberIsRefusedAndKeepsTheLevel) {
    SoundManager& manager = CreateManager();
    SoundManager::SetVolumeMusic(-12.0f);
    SoundManager::SetVolumeMusic(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Db(SoundManager::kMusicParameter), -12.0f);
    EXPECT_EQ(manager.LastMusicFloat(), -12.0f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("MusicValue"), std::string::npos);
}

TEST_F(VolumeTest, MuteKeepsTheRememberedLevelForUnmute) {
    SoundManager& manager = CreateManager();
    SoundManager::UnmuteSound();  // before any level: full volume
    EXPECT_EQ(Db(SoundManager::kSoundParameter), 0.0f);

    // Remembered levels before muting: music -8 (level 3), sound -30, master -6.
    SoundManager::SetVolumeMusicInt(3);
    SoundManager::SetVolumeSound(-30.0f);
    SoundManager::SetVolumeAll(-6.0f);
    SoundManager::MuteMusic();
    SoundManager::MuteSound();
    SoundManager::MuteAll();
    EXPECT_EQ(Db(SoundManager::kMusicParameter), -80.0f);
    EXPECT_EQ(Db(SoundManager::kSoundParameter), -80.0f);
    EXPECT_EQ(Db(SoundManager::kMasterParameter), -80.0f);
    EXPECT_TRUE(SoundManager::IsMuteMusic());
    EXPECT_TRUE(SoundManager::IsMuteSound());
    // Mute writes -80 to the mixer only. Were it to overwrite the remembered level, the unmute
    // calls below would have nothing but -80 to restore.
    EXPECT_EQ(manager.LastMusicFloat(), -8.0f);

    SoundManager::UnmuteMusic();
    SoundManager::UnmuteSound();
    SoundManager::UnmuteAll();
    EXPECT_EQ(Db(SoundManager::kMusicParameter), -8.0f);
    EXPECT_EQ(Db(SoundManager::kSoundParameter), -30.0f);
    EXPECT_EQ(Db(SoundManager::kMasterParameter), -6.0f);
    EXPECT_FALSE(SoundManager::IsMuteMusic());
}

// Muted means at or below -50 dB, the limit included: -50 counts and -49.9 does not. A low volume
// set without any mute call is therefore reported as muted too.
TEST_F(VolumeTest, MuteQueriesReadTheMixerAtMinusFifty) {
    const struct {
        float decibels;
        bool muted;
    } cases[] = {{-80.0f, true}, {-50.0f, true}, {-49.9f, false}, {-48.0f, false}, {0.0f, false}};
    CreateManager();
    for (const auto& c : cases) {
        SoundManager::SetVolumeMusic(c.decibels);
        // Goes past the manager, so its remembered sound level does not change; the query can
        // follow only by reading the mixer.
        audio.SetParameterDb(SoundManager::kSoundParameter, c.decibels);  // set from outside
        EXPECT_EQ(SoundManager::IsMuteMusic(), c.muted) << c.decibels;
        EXPECT_EQ(SoundManager::IsMuteSound(), c.muted) << c.decibels;
    }
}

// The manager writes to MusicValue and SoundValue, which this backend lacks. Both writes are
// logged and change nothing, and the mute queries answer false without adding a message.
TEST(VolumeMixerTest, MixerWithoutTheParametersReadsFullVolume) {
    host::Scene scene;
    host::SilentAudio audio;  // parameters "Master", "Music", "Sound" only
    std::vector<std::string> messages;
    Quorin::xDebug::Capture capture([&](std::string_view m) { messages.emplace_back(m); });
    scene.Root().CreateChild("Sound").AddComponent<SoundManager>(audio, std::vector<std::string>{});
    SoundManager::MuteMusic();
    // Would be -80 dB on a mixer that had the parameter.
    SoundManager::SetVolumeSoundInt(0);
    EXPECT_FALSE(SoundManager::IsMuteMusic());
    EXPECT_FALSE(SoundManager::IsMuteSound());
    EXPECT_EQ(audio.ParameterDb("Music"), 0.0f);
    EXPECT_EQ(messages, (std::vector<std::string>{"The mixer has no parameter MusicValue",
                                                  "The mixer has no parameter SoundValue"}));
}

}  // namespace
}  // namespace soundtest
