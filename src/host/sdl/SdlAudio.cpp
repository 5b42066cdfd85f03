/*
 * Plays one music stream and a growing pool of sound effects through SDL_mixer, with volumes taken
 * from the mixer's parameters. The index into the list of clip names is also the SDL_mixer channel
 * number, so the list and the allocated channels have to grow together. Starting a sound finds or
 * adds an idle channel, notes the clip's name, sets the volume and plays; a parameter change
 * pushes the volumes to everything already running.
 */
#include "host/sdl/SdlAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/audio/AudioGroup.h"

namespace host::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(const std::filesystem::path& soundFolder,
                                         std::ostream& diagnostics, MixerRouting routing) {
    auto session = std::make_unique<SdlSession>(SDL_INIT_AUDIO);
    if (!session->Ok()) {
        diagnostics << "No audio (" << session->Error() << "); the game plays silently\n";
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        diagnostics << "No audio device (" << Mix_GetError() << "); the game plays silently\n";
        return nullptr;
    }
    return std::unique_ptr<SdlAudio>(
        new SdlAudio(std::move(session), soundFolder, diagnostics, std::move(routing)));
}

SdlAudio::SdlAudio(std::unique_ptr<SdlSession> session, const std::filesystem::path& soundFolder,
                   std::ostream& diagnostics, MixerRouting routing)
    : session_(std::move(session)), mixer_(std::move(routing)), clips_(soundFolder, diagnostics) {
    // The pool starts empty and grows with the players.
    Mix_AllocateChannels(0);
    // Sets the music volume from the mixer's starting parameters; there are no effect channels to
    // set yet.
    ApplyVolumes();
}

SdlAudio::~SdlAudio() {
    Mix_HaltMusic();
    // Playback stops before the clips are freed, as channels read their sample data while playing,
    // and the clips are freed before the mixer library closes. The session member goes last, after
    // this body.
    Mix_HaltChannel(-1);
    clips_.Clear();
    Mix_CloseAudio();
}

int SdlAudio::MixVolume(float volume) {
    // NaN is turned into silence first, because clamp would let it through and rounding it to an
    // integer has no defined result. With a maximum of 128, 0.5 gives 64, 0.3 gives 38 (from 38.4)
    // and 1.7 is clamped to 128.
    const float clamped = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

bool SdlAudio::SetParameterDb(std::string_view name, float decibels) {
    if (!mixer_.SetParameterDb(name, decibels)) return false;
    ApplyVolumes();
    return true;
}

std::optional<float> SdlAudio::ParameterDb(std::string_view name) const {
    return mixer_.ParameterDb(name);
}

bool SdlAudio::HasClip(std::string_view clip) const {
    return clips_.Has(clip);
}

bool SdlAudio::PlayMusic(std::string_view clip, bool loop) {
    Mix_Music* music = clips_.Music(clip);
    if (music == nullptr) return false;
    musicClip_ = std::string(clip);
    musicLoop_ = loop;
    Mix_VolumeMusic(MixVolume(mixer_.Volume(AudioGroup::Music)));
    // Music counts total plays, so 1 means once and -1 means forever; for the effects in PlaySound
    // the number counts repeats, so 0 means once.
    return Mix_PlayMusic(music, loop ? -1 : 1) == 0;
}

void SdlAudio::StopMusic() {
    Mix_HaltMusic();
}

bool SdlAudio::IsMusicPlaying() const {
    // SDL_mixer still reports paused music as playing, hence the second test.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

bool SdlAudio::PlaySound(std::string_view clip) {
    Mix_Chunk* chunk = clips_.Effect(clip);
    if (chunk == nullptr) return false;
    const int channel = IdleChannel();
    if (channel < 0) return false;
    soundClips_[static_cast<std::size_t>(channel)] = std::string(clip);
    // Set before playback starts, because a channel just added to the pool has not received the
    // current sound volume.
    Mix_Volume(channel, MixVolume(mixer_.Volume(AudioGroup::Sound)));
    return Mix_PlayChannel(channel, chunk, 0) == channel;
}

std::size_t SdlAudio::StopSound(std::string_view clip) {
    std::size_t stopped = 0;
    for (std::size_t player = 0; player < soundClips_.size(); ++player) {
        // A name stays in its slot after the sound ends, so the name alone does not show that the
        // clip is still playing.
        if (soundClips_[player] != clip || !IsSoundPlaying(player)) continue;
        Mix_HaltChannel(static_cast<int>(player));
        ++stopped;
    }
    return stopped;
}

bool SdlAudio::IsSoundPlaying(std::size_t player) const {
    return player < soundClips_.size() && Mix_Playing(static_cast<int>(player)) != 0;
}

std::string SdlAudio::SoundClip(std::size_t player) const {
    return player < soundClips_.size() ? soundClips_[player] : std::string();
}

int SdlAudio::IdleChannel() {
    for (std::size_t player = 0; player < soundClips_.size(); ++player) {
        if (!IsSoundPlaying(player)) return static_cast<int>(player);
    }
    const int wanted = static_cast<int>(soundClips_.size()) + 1;
    // With players 0 to 2 all busy, 4 channels are requested and the new one is number 3. If
    // SDL_mixer grants fewer, the list stays as it is and the sound is not played.
    if (Mix_AllocateChannels(wanted) < wanted) return -1;
    soundClips_.emplace_back();
    return wanted - 1;
}

void SdlAudio::ApplyVolumes() const {
    Mix_VolumeMusic(MixVolume(mixer_.Volume(AudioGroup::Music)));
    // Channel -1 addresses all channels at once; the call is skipped while the pool is empty.
    if (!soundClips_.empty()) Mix_Volume(-1, MixVolume(mixer_.Volume(AudioGroup::Sound)));
}

}  // namespace host::sdl
