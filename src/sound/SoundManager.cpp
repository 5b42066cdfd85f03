/*
 * Checks clip names against a set built at start and forwards playback to the audio backend. The
 * static calls find the manager through Instance() and return quietly without one. Volumes take
 * two paths: SetVolume clamps, remembers and applies a level, while mute and unmute go straight to
 * SetParameter and leave the remembered level alone. Whether something is muted is read back from
 * the mixer, not kept as a flag.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/xDebug.h"
#include "sound/VolumeLevel.h"

namespace Quorin::MiniSound {

host::MixerRouting SoundManager::MixerRouting() {
    // All three are strings, so swapped names would still compile but tie the volumes to the wrong
    // parameters.
    return {std::string(kMasterParameter), std::string(kMusicParameter),
            std::string(kSoundParameter)};
}

SoundManager::SoundManager(host::Audio& audio, std::vector<std::string> audioClips)
    : audio(audio), audioClips(std::move(audioClips)) {}

void SoundManager::OnInit() {
    Singleton::OnInit();
    // The backend is asked about each clip only here; later calls trust soundDic, so a clip
    // missing now stays unplayable for this manager.
    for (const std::string& clip : audioClips) {
        if (clip.empty()) continue;
        if (!audio.HasClip(clip)) {
            xDebug::LogWarning("Sound clip " + clip + " has no sound file; it is left out");
            continue;
        }
        soundDic.insert(clip);  // a repeated name keeps its first entry
    }
}

bool SoundManager::HasClip(std::string_view name) const {
    return soundDic.find(name) != soundDic.end();
}

bool SoundManager::Known(std::string_view name) const {
    if (HasClip(name)) return true;
    xDebug::Log(std::string(name) + " does not exits!");
    return false;
}

void SoundManager::PlayMusic(std::string_view name, bool loop) {
    if (SoundManager* self = Instance()) self->PlayMusicClip(name, loop);
}

void SoundManager::PlayMusicClip(std::string_view name, bool loop) {
    if (!Known(name)) return;
    // The name alone is not enough: a clip that has stopped must start again when asked for. For a
    // clip still playing, a different loop argument has no effect.
    if (audio.IsMusicPlaying() && audio.MusicClip() == name) return;
    audio.PlayMusic(name, loop);
}

void SoundManager::StopMusic() {
    SoundManager* self = Instance();
    if (self != nullptr && self->audio.IsMusicPlaying()) self->audio.StopMusic();
}

void SoundManager::PlaySound(std::string_view name) {
    SoundManager* self = Instance();
    if (self != nullptr && self->Known(name)) self->audio.PlaySound(name);
}

void SoundManager::StopSound(std::string_view name) {
    SoundManager* self = Instance();
    if (self != nullptr && self->Known(name)) self->audio.StopSound(name);
}

void SoundManager::SetVolumeAll(float value) {
    if (SoundManager* self = Instance())
        self->SetVolume(value, self->lastAllFloat, kMasterParameter);
}

void SoundManager::SetVolumeMusic(float value) {
    if (SoundManager* self = Instance())
        self->SetVolume(value, self->lastMusicFloat, kMusicParameter);
}

void SoundManager::SetVolumeSound(float value) {
    if (SoundManager* self = Instance())
        self->SetVolume(value, self->lastSoundFloat, kSoundParameter);
}

void SoundManager::SetVolumeMusicInt(int intValue) {
    // Goes through SetVolumeMusic, so the converted level is clamped and remembered like one given
    // in decibels.
    SetVolumeMusic(VolumeLevel::ToDecibels(intValue));
}

void SoundManager::SetVolumeSoundInt(int intValue) {
    SetVolumeSound(VolumeLevel::ToDecibels(intValue));
}

void SoundManager::SetVolume(float value, float& remembered, std::string_view parameter) {
    // Tested before the clamp because comparisons with NaN are false, so std::clamp would let it
    // through into the remembered level.
    if (std::isnan(value)) {
        xDebug::LogWarning(std::string(parameter) + " volume is not a number; left unchanged");
        return;
    }
    // With the range -80..0, 6 becomes 0 and -95 becomes -80. The clamped level goes straight to
    // the mixer, so setting a volume also replaces a mute. It stays remembered even if the mixer
    // lacks the parameter.
    remembered = std::clamp(value, VolumeLevel::kSilentDecibels, VolumeLevel::kFullDecibels);
    SetParameter(parameter, remembered);
}

void SoundManager::SetParameter(std::string_view parameter, float decibels) {
    if (!audio.SetParameterDb(parameter, decibels))
        xDebug::LogWarning("The mixer has no parameter " + std::string(parameter));
}

// Uses SetParameter rather than SetVolume so the remembered level survives: after a volume of -12,
// muting sends -80 and UnmuteAll sends -12 again.
void SoundManager::MuteAll() {
    if (SoundManager* self = Instance())
        self->SetParameter(kMasterParameter, VolumeLevel::kSilentDecibels);
}

void SoundManager::MuteMusic() {
    if (SoundManager* self = Instance())
        self->SetParameter(kMusicParameter, VolumeLevel::kSilentDecibels);
}

void SoundManager::MuteSound() {
    if (SoundManager* self = Instance())
        self->SetParameter(kSoundParameter, VolumeLevel::kSilentDecibels);
}

void SoundManager::UnmuteAll() {
    if (SoundManager* self = Instance()) self->SetParameter(kMasterParameter, self->lastAllFloat);
}

void SoundManager::UnmuteMusic() {
    if (SoundManager* self = Instance()) self->SetParameter(kMusicParameter, self->lastMusicFloat);
}

void SoundManager::UnmuteSound() {
    if (SoundManager* self = Instance()) self->SetParameter(kSoundParameter, self->lastSoundFloat);
}

bool SoundManager::IsMuteMusic() {
    const SoundManager* self = Instance();
    return self != nullptr && self->IsMute(kMusicParameter);
}

bool SoundManager::IsMuteSound() {
    const SoundManager* self = Instance();
    return self != nullptr && self->IsMute(kSoundParameter);
}

bool SoundManager::IsMute(std::string_view parameter) const {
    // Judges the level, not how it was reached: a volume set to -60 counts as muted, and still
    // does after an unmute returns to it. A missing parameter gives 0, which is above -50 and so
    // not muted.
    return audio.ParameterDb(parameter).value_or(0.0f) <= kMuteThresholdDecibels;
}

}  // namespace Quorin::MiniSound
