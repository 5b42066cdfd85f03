#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The game's sound output: a mixer of named decibel parameters (Mixer.h), one music player and a
// pool of effect players, all playing clips by name (the clip "x" is the file x.wav among the
// sounds). A backend plays through a device (SDL) or plays nothing (SilentAudio, for tests).
//
// A clip the backend cannot find plays nothing: the call gives false and the backend reports the
// name once. The music player feeds the music group and the effect players the sound group;
// each plays at the master volume times its group's volume (Mixer::Volume), also when the
// parameters change while it plays.
class Audio {
  public:
    virtual ~Audio() = default;

    // --- Mixer --------------------------------------------------------------------------------
    // False when the mixer has no parameter of that name.
    virtual bool SetParameterDb(std::string_view name, float decibels) = 0;
    virtual std::optional<float> ParameterDb(std::string_view name) const = 0;

    // --- Clips --------------------------------------------------------------------------------
    virtual bool HasClip(std::string_view clip) const = 0;

    // --- Music player -------------------------------------------------------------------------
    // Plays the clip from its start, replacing what the player played; loops when `loop`.
    virtual bool PlayMusic(std::string_view clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    // Playing and not yet at its end.
    virtual bool IsMusicPlaying() const = 0;
    // The clip last given to the player ("" before any), kept when it stops.
    virtual std::string MusicClip() const = 0;
    virtual bool IsMusicLooping() const = 0;

    // --- Effect players -----------------------------------------------------------------------
    // Plays the clip once on the first idle player, or on a new player when all are busy; the
    // pool never shrinks.
    virtual bool PlaySound(std::string_view clip) = 0;
    // Stops every effect player playing the clip; gives how many.
    virtual std::size_t StopSound(std::string_view clip) = 0;
    virtual std::size_t SoundPlayerCount() const = 0;
    virtual bool IsSoundPlaying(std::size_t player) const = 0;
    // The clip the player last played ("" for a player that does not exist).
    virtual std::string SoundClip(std::size_t player) const = 0;
};

}  // namespace host
