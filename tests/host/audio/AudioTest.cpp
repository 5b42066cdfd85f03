/*
 * Checks the decibel conversion, the mixer and the silent audio backend, which plays no sound but
 * records what would have been heard. A volume starts as a decibel parameter in the mixer, becomes
 * a linear factor, and is stored with a clip when that clip starts. Time moves only when a test
 * advances it or when a scene clock is supplied, so the ends of clips can be checked to the tenth
 * of a second. Because playing, stopping and advancing change the backend's state, the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/audio/AudioGroup.h"
#include "host/audio/Decibel.h"
#include "host/audio/Mixer.h"
#include "host/audio/PlayedClip.h"
#include "host/audio/SilentAudio.h"
#include "host/scene/Scene.h"

using host::AudioGroup;
using host::Mixer;
using host::MixerRouting;
using host::PlayedClip;
using host::SilentAudio;

namespace {

// The names the game's sound manager uses.
const MixerRouting kGameRouting{"MasterValue", "MusicValue", "SoundValue"};

// A silent backend with the game's routing and a few clips of known lengths.
SilentAudio GameAudio() {
    SilentAudio audio(kGameRouting);
    // The length decides when a single play is over, so the time steps in the tests are chosen
    // around 0.5, 1 and 3 seconds.
    audio.AddClip("Music", 60.0);
    audio.AddClip("Tap-02", 0.5);
    audio.AddClip("Kill", 1.0);
    audio.AddClip("WinGame", 3.0);
    return audio;
}

}  // namespace

// The linear volume is 10^(dB/20), so -20 dB gives 0.1 and -40 dB gives 0.01. The scale is cut at
// both ends: -80 dB and below is exact silence although the formula would give 0.0001, and
// anything above 0 dB stays at 1.
TEST(Decibel, ConvertsToAClampedLinearVolume) {
    struct Case {
        float decibels;
        float volume;
    };
    const Case cases[] = {
        {0.0f, 1.0f},        {-6.0206f, 0.5f},   {-20.0f, 0.1f},         {-40.0f, 0.01f},
        {-16.0f, 0.158489f}, {-4.0f, 0.630957f}, {-79.0f, 1.122018e-4f}, {-80.0f, 0.0f},
        {-120.0f, 0.0f},     {6.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // The tolerance is relative with a small fixed part. At -79 dB the relative part is only
        // about 1e-8, so the 1e-7 keeps float rounding from failing the row, and it is the whole
        // tolerance where the expected volume is 0.
        EXPECT_NEAR(host::DecibelToVolume(c.decibels), c.volume, c.volume * 1e-4f + 1e-7f)
            << c.decibels << " dB";
    }
    // NaN compares false with both limits, so it needs its own outcome: silence rather than a NaN
    // that spreads into later products.
    EXPECT_EQ(host::DecibelToVolume(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(host::kSilentDecibels, -80.0f);
}

// The three routing names exist from the start at 0 dB, which is full volume. Setting an unknown
// name returns false and does not create it, so a misspelt name shows up as a failed call.
TEST(Mixer, HasItsRoutingParametersAndOnlyThoseAdded) {
    Mixer mixer(kGameRouting);
    EXPECT_EQ(mixer.ParameterDb("MasterValue"), 0.0f);
    EXPECT_EQ(mixer.ParameterDb("MusicValue"), 0.0f);
    EXPECT_EQ(mixer.ParameterDb("SoundValue"), 0.0f);
    EXPECT_EQ(mixer.ParameterDb("Master"), std::nullopt);
    EXPECT_FALSE(mixer.SetParameterDb("Voices", -10.0f));
    EXPECT_EQ(mixer.ParameterDb("Voices"), std::nullopt);

    // Adding creates a parameter with a starting value, but adding it again must not reset what
    // was set since, so -12 survives the second call with 0.
    mixer.AddParameter("Voices", -6.0f);
    EXPECT_TRUE(mixer.SetParameterDb("Voices", -12.0f));
    mixer.AddParameter("Voices", 0.0f);  // already there: kept
    EXPECT_EQ(mixer.ParameterDb("Voices"), -12.0f);

    // Without a routing the mixer falls back to the plain names, which differ from the ones the
    // game uses.
    const Mixer plain;
    EXPECT_EQ(plain.Routing().master, "Master");
    EXPECT_EQ(plain.ParameterDb("Music"), 0.0f);
    EXPECT_EQ(plain.ParameterDb("Sound"), 0.0f);
}

// Both decibel values are converted and clamped first and then multiplied. With master and music
// at -6.0206 dB that is 0.5 * 0.5 = 0.25. With master at -200 and the groups at 12 it is 0 * 1 =
// 0, so a boosted group cannot lift a silent master.
TEST(Mixer, GroupVolumeIsMasterTimesGroup) {
    struct Case {
        float master;
        float music;
        float sound;
        float musicVolume;
        float soundVolume;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1},   {0, -80, -4, 0, 0.630957f}, {-6.0206f, -6.0206f, 0, 0.25f, 0.5f},
        {-80, 0, 0, 0, 0}, {-200, 12, 12, 0, 0},  // values are kept as set; the volumes clamp them
    };
    for (const Case& c : cases) {
        Mixer mixer(kGameRouting);
        mixer.SetParameterDb("MasterValue", c.master);
        mixer.SetParameterDb("MusicValue", c.music);
        mixer.SetParameterDb("SoundValue", c.sound);
        EXPECT_NEAR(mixer.Volume(AudioGroup::Music), c.musicVolume, 1e-4f) << c.master;
        EXPECT_NEAR(mixer.Volume(AudioGroup::Sound), c.soundVolume, 1e-4f) << c.master;
        // The parameter reads back unclamped, so -200 stays -200 even though the volume treats it
        // like -80.
        EXPECT_EQ(mixer.ParameterDb("MasterValue"), c.master);
    }
}

// Follows one music player through a looping play that has to be stopped and a single play that
// ends by itself. Stopping leaves the clip name in place, so the name alone does not tell whether
// music is playing.
TEST(SilentAudio, MusicPlaysUntilStoppedOrOverAndKeepsItsClip) {
    SilentAudio audio = GameAudio();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicClip(), "");

    audio.SetParameterDb("MusicValue", -6.0206f);
    EXPECT_TRUE(audio.PlayMusic("Music", true));
    audio.AdvanceTime(600.0);
    EXPECT_TRUE(audio.IsMusicPlaying());  // looping
    EXPECT_TRUE(audio.IsMusicLooping());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicClip(), "Music");

    EXPECT_TRUE(audio.PlayMusic("WinGame", false));
    // The clip lasts 3 seconds: at 2.9 it is still playing, and at 3.1 it is over without a call
    // to stop it.
    audio.AdvanceTime(2.9);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.AdvanceTime(0.2);
    EXPECT_FALSE(audio.IsMusicPlaying());  // a single play ends with its clip

    // Taking the record hands it over and empties it, which is why the list is empty at the end of
    // the test.
    const std::vector<PlayedClip> played = audio.TakePlayed();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "Music");
    EXPECT_EQ(played[0].group, AudioGroup::Music);
    EXPECT_EQ(played[0].player, 0u);
    EXPECT_NEAR(played[0].volume, 0.5f, 1e-4f);
    EXPECT_EQ(played[0].time, 0.0);
    EXPECT_TRUE(played[0].loop);
    EXPECT_EQ(played[1].clip, "WinGame");
    // The time is the clock at the start of the play. The 600 seconds passed during the looping
    // music, and the 3.1 seconds after this start do not change the entry.
    EXPECT_EQ(played[1].time, 600.0);
    EXPECT_FALSE(played[1].loop);
    EXPECT_TRUE(audio.Played().empty());
}

// An effect goes to the idle player with the lowest index, and the pool grows by one only if none
// is idle. At 0.6 s players 1 and 2 are over (0.5 s clips) while player 0 still has its 3 s clip,
// so the next two effects take 1 and 2 and a third needs player 3. At 3.6 s all four are idle and
// player 0 is next.
TEST(SilentAudio, EffectPoolGrowsWhenBusyAndReusesTheFirstIdlePlayer) {
    SilentAudio audio = GameAudio();
    struct Step {
        double advance;  // seconds before the call
        const char* clip;
        std::size_t player;
        std::size_t poolSize;
    };
    const Step steps[] = {
        {0.0, "WinGame", 0, 1}, {0.0, "Tap-02", 1, 2}, {0.0, "Tap-02", 2, 3},
        {0.6, "Kill", 1, 3},  // both taps are over: the first of them is reused
        {0.0, "Tap-02", 2, 3},  {0.0, "Tap-02", 3, 4}, {3.0, "Kill", 0, 4},  // everything is over
    };
    for (const Step& step : steps) {
        audio.AdvanceTime(step.advance);
        // This must stop the test on failure, because the next line takes the last record and
        // there might be none.
        ASSERT_TRUE(audio.PlaySound(step.clip)) << step.clip;
        const PlayedClip& last = audio.Played().back();
        EXPECT_EQ(last.clip, step.clip);
        EXPECT_EQ(last.group, AudioGroup::Sound);
        EXPECT_EQ(last.player, step.player) << step.clip << " at " << audio.Now();
        EXPECT_EQ(audio.SoundPlayerCount(), step.poolSize);
        EXPECT_TRUE(audio.IsSoundPlaying(step.player));
        EXPECT_EQ(audio.SoundClip(step.player), step.clip);
    }
    // An index past the end of the pool is answered as idle instead of being an error; the pool
    // holds only players 0 to 3 here.
    EXPECT_FALSE(audio.IsSoundPlaying(99));
    EXPECT_EQ(audio.SoundClip(99), "");
}

// The result counts the players actually stopped. Players 0 and 2 hold the tap and player 1
// another clip, so the first call returns 2. The same call again returns 0 because those players
// are no longer busy.
TEST(SilentAudio, StopSoundStopsOnlyThatClipsBusyPlayers) {
    SilentAudio audio = GameAudio();
    audio.PlaySound("Tap-02");
    audio.PlaySound("Kill");
    audio.PlaySound("Tap-02");
    EXPECT_EQ(audio.StopSound("Tap-02"), 2u);
    EXPECT_FALSE(audio.IsSoundPlaying(0));
    EXPECT_TRUE(audio.IsSoundPlaying(1));
    EXPECT_FALSE(audio.IsSoundPlaying(2));
    EXPECT_EQ(audio.StopSound("Tap-02"), 0u);
    EXPECT_EQ(audio.StopSound("WinGame"), 0u);
    // A stopped player is idle again.
    audio.PlaySound("WinGame");
    EXPECT_EQ(audio.Played().back().player, 0u);
}

// A missing clip is refused before a player is chosen, so the pool stays at zero. The noted names
// keep the order of their first miss, and the second request for the same name, though for music,
// adds nothing.
TEST(SilentAudio, MissingClipsPlayNothingAndAreNotedOnce) {
    SilentAudio audio = GameAudio();
    EXPECT_FALSE(audio.HasClip("Nope"));
    EXPECT_TRUE(audio.HasClip("Kill"));
    EXPECT_FALSE(audio.PlaySound("Nope"));
    EXPECT_FALSE(audio.PlayMusic("Nope", true));
    EXPECT_FALSE(audio.PlaySound("Other"));
    EXPECT_EQ(audio.MissingClips(), (std::vector<std::string>{"Nope", "Other"}));
    EXPECT_TRUE(audio.Played().empty());
    EXPECT_EQ(audio.SoundPlayerCount(), 0u);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(SilentAudio, RecordsTheVolumeAtTheStartAndFollowsTheMixer) {
    SilentAudio audio = GameAudio();
    audio.SetParameterDb("SoundValue", -80.0f);
    audio.PlaySound("Kill");
    EXPECT_TRUE(audio.SetParameterDb("SoundValue", -4.0f));
    // The routing calls this parameter SoundValue, so the plain name is unknown and the -4 set
    // just before must stand.
    EXPECT_FALSE(audio.SetParameterDb("Sound", 0.0f));
    audio.PlaySound("Kill");
    audio.SetParameterDb("MasterValue", -6.0206f);
    audio.PlaySound("Kill");

    // This refers to the live record, unlike taking it. The entries hold the volume at each start:
    // 0, then 0.630957 at -4 dB, then half of that, 0.315479, once the master is at -6.0206 dB.
    // Later mixer changes do not rewrite earlier entries, while the current group volume does
    // follow them.
    const std::vector<PlayedClip>& played = audio.Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].volume, 0.0f);
    EXPECT_NEAR(played[1].volume, 0.630957f, 1e-5f);
    EXPECT_NEAR(played[2].volume, 0.315479f, 1e-5f);
    EXPECT_NEAR(audio.Volume(AudioGroup::Sound), 0.315479f, 1e-5f);
    EXPECT_NEAR(audio.Volume(AudioGroup::Music), 0.5f, 1e-4f);
    EXPECT_EQ(audio.ParameterDb("SoundValue"), -4.0f);
}

TEST(SilentAudio, CanFollowASceneClock) {
    host::Scene scene;
    // The clock function holds a reference to the scene, so the scene is declared first and
    // outlives the audio.
    SilentAudio audio({}, [&scene] { return scene.GetClock().UnscaledTime(); });
    audio.AddClip("Tap", 0.5);
    audio.PlaySound("Tap");
    scene.GetClock().SetTimeScale(0.0f);  // sound runs on real time
    scene.Frame(0.25f);
    EXPECT_TRUE(audio.IsSoundPlaying(0));
    // Two frames of 0.25 add up to exactly 0.5 in binary floating point, so this also pins the
    // edge: a clip is over at the very moment its length is reached.
    scene.Frame(0.25f);
    EXPECT_FALSE(audio.IsSoundPlaying(0));
    audio.PlaySound("Tap");
    EXPECT_EQ(audio.Played().back().time, 0.5);
    EXPECT_EQ(audio.Played().back().player, 0u);
}
