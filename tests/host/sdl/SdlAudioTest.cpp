// The SDL2_mixer backend on SDL's dummy audio driver: clips from a folder, the growing pool of
// effect players, the music player and decibel volumes.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "host/audio/SilentAudio.h"
#include "host/sdl/AssetFolder.h"
#include "host/sdl/OpenAudio.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SoundClips.h"
#include "tests/support/FifoHangGuard.h"
#include "tests/support/TempDirectory.h"

namespace {

using host::sdl::SdlAudio;

// A silent 8-bit mono WAV file, long enough to be still playing whenever a test looks.
void WriteSilence(const std::filesystem::path& path, int seconds = 60) {
    // At one byte per frame the rate is also the byte rate, and the sample count is also the size
    // of the data: 60 seconds give 480000 samples and 480000 bytes.
    constexpr std::uint32_t kRate = 8000;
    const std::uint32_t samples = kRate * static_cast<std::uint32_t>(seconds);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's header make 36, then the samples.
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);      // PCM
    u16(1);      // mono
    u32(kRate);  // samples per second
    u32(kRate);  // bytes per second
    u16(1);      // bytes per frame
    u16(8);      // bits per sample
    out << "data";
    u32(samples);
    // Unsigned 8-bit samples rest at 128, so this is silence; zeros would be the lowest level of
    // the wave.
    out << std::string(samples, static_cast<char>(128));
}

// The search goes on one character past each match's start. Tests pass a clip's name with its
// quotes, so a longer name that merely contains it is not counted.
std::size_t Occurrences(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// Each test gets its own folder, log and open device. The audio is declared last and so destroyed
// first, before the log and the folder it was opened with.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads the driver's name when audio starts, so this has to come before Open; the last
        // argument replaces a value the environment already holds.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteSilence(folder / "long.wav");
        WriteSilence(folder / "other.wav");
        audio = SdlAudio::Open(folder.Path(), log);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(audio, nullptr) << log.str();
    }

    TempDirectory folder;
    std::ostringstream log;
    std::unique_ptr<SdlAudio> audio;
};

// The pool starts empty and gains a player only when no idle one is left, so three overlapping
// sounds need three players, even where two share a clip.
TEST_F(SdlAudioTest, EffectPlayersGrowAndAreReused) {
    EXPECT_EQ(audio->SoundPlayerCount(), 0u);
    ASSERT_TRUE(audio->PlaySound("long"));
    ASSERT_TRUE(audio->PlaySound("long"));
    ASSERT_TRUE(audio->PlaySound("other"));
    EXPECT_EQ(audio->SoundPlayerCount(), 3u);
    // Passing -1 asks SDL_mixer for its channel count without changing it; the count must match
    // the pool, as player numbers serve as channel numbers in the volume test.
    EXPECT_EQ(Mix_AllocateChannels(-1), 3);
    for (std::size_t player = 0; player < 3; ++player)
        EXPECT_TRUE(audio->IsSoundPlaying(player)) << player;
    EXPECT_EQ(audio->SoundClip(2), "other");

    // The result counts the players stopped: 0 and 1 held the clip, while player 2 plays another
    // and goes on.
    EXPECT_EQ(audio->StopSound("long"), 2u);
    EXPECT_FALSE(audio->IsSoundPlaying(0));
    EXPECT_TRUE(audio->IsSoundPlaying(2));
    EXPECT_EQ(audio->SoundClip(0), "long") << "a stopped player keeps its clip";

    // The first idle player takes the next clip; the pool does not grow.
    ASSERT_TRUE(audio->PlaySound("other"));
    EXPECT_EQ(audio->SoundPlayerCount(), 3u);
    EXPECT_EQ(audio->SoundClip(0), "other");
    // An index beyond the pool is answered as idle with no clip, not treated as an error.
    EXPECT_FALSE(audio->IsSoundPlaying(7));
    EXPECT_EQ(audio->SoundClip(7), "");
}

TEST_F(SdlAudioTest, MusicPlaysLoopsAndStops) {
    EXPECT_EQ(audio->MusicClip(), "");
    ASSERT_TRUE(audio->PlayMusic("long", true));
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->MusicClip(), "long");
    EXPECT_TRUE(audio->IsMusicLooping());

    // New music takes the place of the one still playing, without a StopMusic between them, and
    // brings its own loop setting.
    ASSERT_TRUE(audio->PlayMusic("other", false));
    EXPECT_EQ(audio->MusicClip(), "other");
    EXPECT_FALSE(audio->IsMusicLooping());
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->MusicClip(), "other");
}

// A clip shipped as Ogg Vorbis is taken before a WAV of the same name.
TEST(SoundClipsTest, OggFileIsTakenBeforeWav) {
    TempDirectory folder;
    // Only names and paths are looked up here, so four bytes do for a song. The temporary stream
    // closes at the end of its statement, so the file is complete before the clips are looked up.
    std::ofstream(folder / "song.ogg") << "OggS";
    WriteSilence(folder / "song.wav", 1);
    std::ofstream(folder / "only.ogg") << "OggS";
    WriteSilence(folder / "plain.wav", 1);
    std::ostringstream log;
    const host::sdl::SoundClips clips(folder.Path(), log);
    EXPECT_EQ(clips.PathOf("song").filename(), "song.ogg");
    EXPECT_EQ(clips.PathOf("plain").filename(), "plain.wav");
    EXPECT_TRUE(clips.Has("only"));
    EXPECT_FALSE(clips.Has("missing"));
}

// Three refused requests, two for a sound and one for music, share a single message, and a refused
// sound adds no player to the pool.
TEST_F(SdlAudioTest, MissingClipPlaysNothingAndIsReportedOnce) {
    EXPECT_TRUE(audio->HasClip("long"));
    EXPECT_FALSE(audio->HasClip("absent"));
    EXPECT_FALSE(audio->PlaySound("absent"));
    EXPECT_FALSE(audio->PlaySound("absent"));
    EXPECT_FALSE(audio->PlayMusic("absent", true));
    EXPECT_EQ(audio->SoundPlayerCount(), 0u);
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(Occurrences(log.str(), "\"absent\""), 1u) << log.str();
}

TEST_F(SdlAudioTest, UnreadableClipIsReportedAndSilent) {
    // SetUp has already opened the folder, so this file joins it while the audio is running.
    std::ofstream(folder / "broken.wav") << "not a wave file";
    EXPECT_FALSE(audio->PlaySound("broken"));
    EXPECT_NE(log.str().find("\"broken\""), std::string::npos) << log.str();
}

// A clip is read by the shared reader: a FIFO named as a clip is refused without waiting on
// it, and a clip beyond the cap is refused naming the cap; both are reported once and silent.
TEST_F(SdlAudioTest, ClipThatIsNotARegularFileIsReportedAndSilent) {
    const std::filesystem::path fifo = folder / "fifo.wav";
    ASSERT_TRUE(FifoHangGuard::Make(fifo));
    // It starts as true so that the check for false below also proves that the guarded call
    // finished and stored its result.
    bool played = true;
    EXPECT_TRUE(FifoHangGuard::ReturnsByItself(fifo, [&] { played = audio->PlaySound("fifo"); }));
    EXPECT_FALSE(played);
    EXPECT_NE(log.str().find("\"fifo\""), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("not a regular file"), std::string::npos) << log.str();
}

TEST_F(SdlAudioTest, ClipBeyondTheCapIsReportedAndSilent) {
    const std::filesystem::path huge = folder / "huge.wav";
    WriteSilence(huge, 1);
    // Growing the file pads it with zeros to one byte over the cap, the smallest size that must be
    // refused; the header still describes one second of sound.
    std::filesystem::resize_file(huge, host::sdl::SoundClips::kMaxClipBytes + 1);
    EXPECT_FALSE(audio->PlayMusic("huge", true));
    EXPECT_FALSE(audio->PlaySound("huge"));
    EXPECT_EQ(Occurrences(log.str(), "\"huge\""), 1u) << log.str();
    EXPECT_NE(log.str().find("too large"), std::string::npos) << log.str();
    // A refused clip does not stop a good one from playing afterwards.
    EXPECT_TRUE(audio->PlayMusic("long", true)) << log.str();
}

// Levels go in as decibels and are expected back in SDL_mixer's steps, 0 to 128. A decibel value
// stands for the factor 10^(dB/20), and the master's factor multiplies that of music and of sound.
struct VolumeCase {
    std::string name;
    float master;
    float music;
    float sound;
    int musicVolume;
    int soundVolume;
};

// Test names print as the case's name.
void PrintTo(const VolumeCase& c, std::ostream* out) {
    *out << c.name;
}

class SdlAudioVolumeTest : public SdlAudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SdlAudioVolumeTest, VolumesFollowTheDecibels) {
    const VolumeCase& c = GetParam();
    ASSERT_TRUE(audio->PlaySound("long"));
    ASSERT_TRUE(audio->PlayMusic("other", true));
    // Set while playing: the players follow at once.
    ASSERT_TRUE(audio->SetParameterDb("Master", c.master));
    ASSERT_TRUE(audio->SetParameterDb("Music", c.music));
    ASSERT_TRUE(audio->SetParameterDb("Sound", c.sound));
    // A volume of -1 only asks for the present value, here and in the channel checks below.
    EXPECT_EQ(Mix_VolumeMusic(-1), c.musicVolume);
    EXPECT_EQ(Mix_Volume(0, -1), c.soundVolume);
    // A player added later starts at the same volume.
    ASSERT_TRUE(audio->PlaySound("long"));
    // Player 0 is still busy with the long clip, so this sound had to open channel 1.
    EXPECT_EQ(Mix_Volume(1, -1), c.soundVolume);
    EXPECT_EQ(audio->ParameterDb("Sound"), c.sound);
}

// Half volume is about -6.0206 dB, so 128 becomes 64, and 32 where master and sound are both
// halved. At -20 dB the factor is 0.1 and 12.8 must round up to 13; at -80 dB it is 0.0001 and
// 0.0128 ends as 0.
INSTANTIATE_TEST_SUITE_P(Levels, SdlAudioVolumeTest,
                         ::testing::Values(VolumeCase{"Full", 0, 0, 0, 128, 128},
                                           VolumeCase{"MasterHalf", -6.0206f, 0, 0, 64, 64},
                                           VolumeCase{"MusicSilent", 0, -80, 0, 0, 128},
                                           VolumeCase{"SoundTenth", 0, 0, -20, 128, 13},
                                           VolumeCase{"Both", -6.0206f, 0, -6.0206f, 64, 32}),
                         [](const auto& info) { return info.param.name; });

// Reading an unknown name gives an empty optional, so it cannot be mistaken for a level of 0 dB,
// which is full volume.
TEST_F(SdlAudioTest, UnknownParameterIsRefused) {
    EXPECT_FALSE(audio->SetParameterDb("Voices", -10));
    EXPECT_FALSE(audio->ParameterDb("Voices").has_value());
}

// Values outside 0 to 1 are clamped to the ends. NaN needs its own case, since it compares false
// with both limits and has no integer value to convert to.
TEST(SdlAudioMixVolumeTest, MapsLinearVolumeToMixerSteps) {
    const std::pair<float, int> cases[] = {
        {0.0f, 0},  {1.0f, 128}, {0.5f, 64},
        {-1.0f, 0}, {2.0f, 128}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [volume, expected] : cases)
        EXPECT_EQ(SdlAudio::MixVolume(volume), expected) << volume;
}

TEST(SdlAudioFallbackTest, NoDeviceGivesSilentAudioAndOneMessage) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream log;
    EXPECT_EQ(SdlAudio::Open("/nonexistent", log), nullptr);
    EXPECT_NE(log.str().find("silently"), std::string::npos) << log.str();
    std::ostringstream again;
    const auto fallback = host::sdl::OpenAudio("/nonexistent", again);
    // The working driver is put back before the assertion below, which may leave the test early;
    // the variable belongs to the process and would reach later tests.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(dynamic_cast<host::SilentAudio*>(fallback.get()), nullptr);
    EXPECT_EQ(Occurrences(again.str(), "silently"), 1u) << again.str();
    EXPECT_FALSE(fallback->PlaySound("Tap-02"));
}

TEST(SdlAudioGameClipsTest, BuiltClipsPlayFromTheAssetFolder) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ostringstream log;
    const auto audio = host::sdl::OpenAudio(host::sdl::AssetFolder::Sounds(), log);
    // OpenAudio also returns an object when no device opens, so the cast makes sure that real
    // playback is being tested.
    ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr) << log.str();
    EXPECT_TRUE(audio->HasClip("Tap-02"));
    EXPECT_TRUE(audio->PlaySound("Tap-02")) << log.str();
    EXPECT_TRUE(audio->PlayMusic("Thien-Chi-Cham-Thu-Tai-Tam-Various-Artists", true)) << log.str();
    // Refused clips are reported in the log, so an empty one confirms that both were accepted
    // without a message.
    EXPECT_EQ(log.str(), "");
}

}  // namespace
