#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/Audio.h"
#include "host/audio/Mixer.h"
#include "host/audio/MixerRouting.h"
#include "host/sdl/SdlSession.h"
#include "host/sdl/SoundClips.h"

namespace host::sdl {

// The Audio backend on SDL2_mixer: the music player is SDL2_mixer's music stream (looping when
// asked), the effect players are mixer channels, one per player, allocated as the pool grows.
// Volumes follow the mixer's decibel parameters (Mixer::Volume) at once, also for clips already
// playing. Clips are `<sound folder>/<name>.wav`; a missing one plays nothing and is reported
// once.
class SdlAudio : public Audio {
  public:
    // Opens the default output device; null, with one message, when there is none (then use
    // SilentAudio, as OpenAudio does).
    static std::unique_ptr<SdlAudio> Open(const std::filesystem::path& soundFolder,
                                          std::ostream& diagnostics, MixerRouting routing = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool SetParameterDb(std::string_view name, float decibels) override;
    std::optional<float> ParameterDb(std::string_view name) const override;
    bool HasClip(std::string_view clip) const override;

    bool PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    std::string MusicClip() const override { return musicClip_; }
    bool IsMusicLooping() const override { return musicLoop_; }

    bool PlaySound(std::string_view clip) override;
    std::size_t StopSound(std::string_view clip) override;
    std::size_t SoundPlayerCount() const override { return soundClips_.size(); }
    bool IsSoundPlaying(std::size_t player) const override;
    std::string SoundClip(std::size_t player) const override;

    // SDL2_mixer's volume (0..128) for a linear volume (0..1).
    static int MixVolume(float volume);

  private:
    SdlAudio(std::unique_ptr<SdlSession> session, const std::filesystem::path& soundFolder,
             std::ostream& diagnostics, MixerRouting routing);

    // The first idle effect channel, or a new one.
    int IdleChannel();
    void ApplyVolumes() const;

    std::unique_ptr<SdlSession> session_;
    Mixer mixer_;
    SoundClips clips_;
    std::string musicClip_;
    bool musicLoop_ = false;
    std::vector<std::string> soundClips_;  // by channel
};

}  // namespace host::sdl
