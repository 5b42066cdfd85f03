#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "host/audio/Audio.h"
#include "host/audio/MixerRouting.h"

namespace Quorin::MiniSound {

// Plays the background music and the sound effects by clip name and sets the three volumes
// (everything, music, effects) as decibel attenuations on the backend's mixer.
//
// Every operation is static and does nothing (the queries answer false) when no manager
// exists. A name that is not among the configured clips sends name + " does not exits!" to the
// debug log and changes nothing. The backend owns the players: one music player and a pool of
// effect players that grows when all are busy and never shrinks. The volume operations
// remember the last level set, which the unmute operations return to; the manager stores
// nothing itself.
class SoundManager : public MiniSingleton::Singleton<SoundManager> {
  public:
    static constexpr std::string_view kMasterParameter = "MasterValue";
    static constexpr std::string_view kMusicParameter = "MusicValue";
    static constexpr std::string_view kSoundParameter = "SoundValue";
    // Mute queries report true at or below this level.
    static constexpr float kMuteThresholdDecibels = -50.0f;

    // The routing a backend needs so that the manager's parameters set its volumes.
    static host::MixerRouting MixerRouting();

    // `audio` must outlive the manager. `audioClips` are the clip names it may play; empty
    // names and names the backend does not have are left out, and the first of a name counts.
    SoundManager(host::Audio& audio, std::vector<std::string> audioClips);

    // Plays the clip as music. The clip already playing is left alone (not restarted, its loop
    // setting kept); any other clip replaces it at once.
    static void PlayMusic(std::string_view name, bool loop);
    static void StopMusic();
    // Plays the clip once on an idle effect player (a new one when all are busy).
    static void PlaySound(std::string_view name);
    // Stops every effect player playing the clip.
    static void StopSound(std::string_view name);

    // Attenuations in decibels, clamped to -80..0; a value that is not a number is refused.
    static void SetVolumeAll(float value);
    static void SetVolumeMusic(float value);
    static void SetVolumeSound(float value);
    // The same from a settings level (VolumeLevel::ToDecibels).
    static void SetVolumeMusicInt(int intValue);
    static void SetVolumeSoundInt(int intValue);

    // Silence a volume, keeping the remembered level.
    static void MuteAll();
    static void MuteMusic();
    static void MuteSound();
    // Return a volume to the remembered level (0 dB before any volume was set).
    static void UnmuteAll();
    static void UnmuteMusic();
    static void UnmuteSound();

    // The mixer's current level is -50 dB or lower; a missing parameter reads 0 dB.
    static bool IsMuteMusic();
    static bool IsMuteSound();

    // Whether the clip name is playable (configured and present in the backend).
    bool HasClip(std::string_view name) const;
    float LastAllFloat() const { return lastAllFloat; }
    float LastMusicFloat() const { return lastMusicFloat; }
    float LastSoundFloat() const { return lastSoundFloat; }

  protected:
    void OnInit() override;

  private:
    // The clip is configured; otherwise logs that it does not exist.
    bool Known(std::string_view name) const;
    void PlayMusicClip(std::string_view name, bool loop);
    // Stores a clamped level in `remembered` and sets the parameter.
    void SetVolume(float value, float& remembered, std::string_view parameter);
    void SetParameter(std::string_view parameter, float decibels);
    bool IsMute(std::string_view parameter) const;

    host::Audio& audio;
    std::vector<std::string> audioClips;
    std::set<std::string, std::less<>> soundDic;
    float lastMusicFloat = 0.0f;
    float lastSoundFloat = 0.0f;
    float lastAllFloat = 0.0f;
};

}  // namespace Quorin::MiniSound
