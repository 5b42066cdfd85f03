// The splash's audio step: stored levels applied, the menu music started unless it is off.
#include <gtest/gtest.h>

#include "SoundSceneFixture.h"
#include "sound/StartupSound.h"

namespace soundtest {
namespace {

using StartupSoundTest = SoundSceneFixture;
using Quorin::MiniSound::StartupSound;

// Levels follow the manager's table, so 4 gives -4 dB and 0 gives -80. Only music level 0 keeps
// the music from starting; sound level 0 does not.
TEST_F(StartupSoundTest, AppliesLevelsAndStartsMusicUnlessOff) {
    const struct {
        int music;
        int sound;
        float musicDb;
        float soundDb;
        bool playing;
    } cases[] = {{4, 4, -4.0f, -4.0f, true},
                 {0, 5, -80.0f, 0.0f, false},
                 {5, 0, 0.0f, -80.0f, true},
                 {1, 2, -16.0f, -12.0f, true}};
    for (const auto& c : cases) {
        CreateManager();
        StartupSound(c.music, c.sound);
        EXPECT_EQ(Db(SoundManager::kMusicParameter), c.musicDb) << c.music;
        EXPECT_EQ(Db(SoundManager::kSoundParameter), c.soundDb) << c.sound;
        EXPECT_EQ(audio.IsMusicPlaying(), c.playing) << c.music;
        if (c.playing) {
            EXPECT_EQ(audio.MusicClip(), kMusic);
            EXPECT_TRUE(audio.IsMusicLooping());
        }
        // The backend is shared by all cases: without this stop, the music of the first would
        // still play in the second, which expects silence. The manager is also removed before the
        // next one is created.
        audio.StopMusic();
        managerNode->Destroy();
        Wait(0.016f);
    }
}

// The second call comes 5 s into the 60 s clip: it applies the new level, 0 dB, but adds no play.
TEST_F(StartupSoundTest, RunningMusicIsNotRestarted) {
    CreateManager();
    StartupSound(4, 4);
    Wait(5.0f);
    StartupSound(5, 5);
    EXPECT_EQ(audio.Played().size(), 1u);
    EXPECT_EQ(Db(SoundManager::kMusicParameter), 0.0f);
}

}  // namespace
}  // namespace soundtest
