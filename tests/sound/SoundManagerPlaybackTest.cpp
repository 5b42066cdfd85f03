// Music and effect playback by clip name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundSceneFixture.h"

namespace soundtest {
namespace {

using PlaybackTest = SoundSceneFixture;

// The second call for the playing clip is ignored as a whole, its loop argument included: looping
// stays true though false was passed. A different clip replaces the music without waiting for the
// old one to end, and is recorded at 10.0, the scene time after the single ten-second frame.
TEST_F(PlaybackTest, SameMusicClipKeepsPlayingAnotherSwitchesAtOnce) {
    CreateManager();
    SoundManager::PlayMusic(kMusic, true);
    Wait(10.0f);
    SoundManager::PlayMusic(kMusic, false);
    EXPECT_EQ(audio.Played().size(), 1u) << "the playing clip is not restarted";
    EXPECT_TRUE(audio.IsMusicLooping()) << "nor is its loop setting changed";

    SoundManager::PlayMusic(kWin, false);
    ASSERT_EQ(audio.Played().size(), 2u);
    EXPECT_EQ(audio.Played().back().clip, kWin);
    EXPECT_EQ(audio.Played().back().time, 10.0);
    EXPECT_FALSE(audio.IsMusicLooping());
    EXPECT_TRUE(audio.IsMusicPlaying());
}

// A repeated clip is ignored only while it is playing. Here the same clip is started three times:
// first, after running out (4 s waited against a length of 3 s), and after StopMusic.
TEST_F(PlaybackTest, FinishedOrStoppedMusicStartsAgain) {
    CreateManager();
    SoundManager::StopMusic();  // nothing played yet: harmless
    SoundManager::PlayMusic(kWin, false);
    Wait(4.0f);  // the 3 s clip has ended
    SoundManager::PlayMusic(kWin, false);
    EXPECT_EQ(audio.Played().size(), 2u);

    SoundManager::StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    SoundManager::PlayMusic(kWin, true);
    EXPECT_EQ(audio.Played().size(), 3u);
    EXPECT_TRUE(audio.IsMusicLooping());
}

// The three overlapping effects take players 0 (tap), 1 (kill) and 2 (tap).
TEST_F(PlaybackTest, EffectsOverlapOnNewPlayersAndReuseTheFirstFinished) {
    CreateManager();
    SoundManager::PlaySound(kTap);
    SoundManager::PlaySound(kKill);
    SoundManager::PlaySound(kTap);
    ASSERT_EQ(audio.SoundPlayerCount(), 3u);

    // At 0.75 s the 0.5 s taps on players 0 and 2 are over, while the 1 s kill on player 1 goes
    // on. The next effect takes player 0, the lowest idle one, and player 2 stays idle.
    Wait(0.75f);  // both taps ended, the kill still sounds
    SoundManager::PlaySound(kWin);
    EXPECT_EQ(audio.SoundPlayerCount(), 3u) << "the pool does not grow while a player is idle";
    EXPECT_EQ(audio.Played().back().player, 0u);
    EXPECT_EQ(audio.SoundClip(0), kWin);
    EXPECT_TRUE(audio.IsSoundPlaying(1));
    EXPECT_FALSE(audio.IsSoundPlaying(2));
}

TEST_F(PlaybackTest, StopSoundStopsOnlyPlayersPlayingThatClip) {
    CreateManager();
    SoundManager::PlaySound(kTap);
    SoundManager::PlaySound(kKill);
    SoundManager::PlaySound(kTap);

    // A configured clip that is not playing is no error: nothing stops and, as the last check
    // shows, nothing is logged.
    SoundManager::StopSound(kWin);  // not playing
    for (std::size_t player = 0; player < 3; ++player)
        EXPECT_TRUE(audio.IsSoundPlaying(player));

    // Stops both overlapping taps, not just the first one found.
    SoundManager::StopSound(kTap);
    EXPECT_FALSE(audio.IsSoundPlaying(0));
    EXPECT_TRUE(audio.IsSoundPlaying(1));
    EXPECT_FALSE(audio.IsSoundPlaying(2));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlaybackTest, UnknownClipLogsAndChangesNothing) {
    audio.AddClip("Unlisted", 1.0);  // the backend has it, the manager was not given it
    CreateManager();
    SoundManager::PlayMusic(kMusic, true);
    SoundManager::PlaySound(kKill);
    // Drops anything logged so far, so the list below holds just the three refusals.
    messages.clear();

    SoundManager::PlayMusic("Unlisted", false);
    SoundManager::PlaySound("Nope");
    SoundManager::StopSound("");
    // One message per call, in call order, with the name put in front unchanged; the empty name
    // therefore gives a text that starts with a space.
    EXPECT_EQ(messages, (std::vector<std::string>{"Unlisted does not exits!",
                                                  "Nope does not exits!", " does not exits!"}));
    // The two plays are those made before the refused calls; the music and the effect are still
    // running.
    EXPECT_EQ(audio.Played().size(), 2u);
    EXPECT_EQ(audio.MusicClip(), kMusic);
    EXPECT_TRUE(audio.IsMusicLooping());
    EXPECT_EQ(audio.SoundPlayerCount(), 1u);
    EXPECT_TRUE(audio.IsSoundPlaying(0));
}

// Of the five entries two clips remain. The empty name and the repeat are dropped silently, and
// only the name without a clip in the backend is logged.
TEST_F(PlaybackTest, ClipListSkipsEmptyRepeatedAndMissingNames) {
    SoundManager& manager = CreateManager({"", kTap, kTap, "NoFile", kKill});
    EXPECT_TRUE(manager.HasClip(kTap));
    EXPECT_TRUE(manager.HasClip(kKill));
    EXPECT_FALSE(manager.HasClip(""));
    EXPECT_FALSE(manager.HasClip(kMusic)) << "not configured, though the backend has it";
    EXPECT_FALSE(manager.HasClip("NoFile"));
    ASSERT_EQ(messages.size(), 1u) << "the missing file is reported once, at start";
    EXPECT_NE(messages[0].find("NoFile"), std::string::npos);

    SoundManager::PlaySound(kTap);
    EXPECT_EQ(audio.Played().size(), 1u) << "a repeated name is one clip";
    SoundManager::PlaySound("NoFile");
    EXPECT_EQ(messages.back(), "NoFile does not exits!");
    EXPECT_TRUE(audio.MissingClips().empty()) << "the backend was never asked for it";
}

TEST_F(PlaybackTest, EveryOperationIsANoOpWithoutAManager) {
    CreateManager();
    managerNode->Destroy();
    // Runs a frame so that the destroyed manager is gone before the static calls below.
    Wait(0.016f);
    ASSERT_FALSE(SoundManager::IsExists());

    SoundManager::PlayMusic(kMusic, true);
    SoundManager::StopMusic();
    SoundManager::PlaySound(kTap);
    SoundManager::StopSound(kTap);
    SoundManager::SetVolumeAll(-10.0f);
    SoundManager::SetVolumeMusic(-10.0f);
    SoundManager::SetVolumeSound(-10.0f);
    SoundManager::SetVolumeMusicInt(1);
    SoundManager::SetVolumeSoundInt(1);
    SoundManager::MuteAll();
    SoundManager::MuteMusic();
    SoundManager::MuteSound();
    // Put at -80 directly on the backend because an untouched parameter reads 0, which is also
    // what unmuting to full volume would write; only from -80 would an unmute that got through be
    // visible.
    audio.SetParameterDb(SoundManager::kMusicParameter, -80.0f);
    audio.SetParameterDb(SoundManager::kSoundParameter, -80.0f);
    SoundManager::UnmuteAll();
    SoundManager::UnmuteMusic();
    SoundManager::UnmuteSound();

    EXPECT_TRUE(audio.Played().empty());
    EXPECT_EQ(Db(SoundManager::kMasterParameter), 0.0f);
    EXPECT_EQ(Db(SoundManager::kMusicParameter), -80.0f) << "unmute did not reach the mixer";
    // The mixer is at -80 here, yet both queries answer false: without a manager they do not
    // report the mixer's level.
    EXPECT_FALSE(SoundManager::IsMuteMusic());
    EXPECT_FALSE(SoundManager::IsMuteSound());
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace soundtest
