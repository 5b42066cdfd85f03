#pragma once

#include <cstddef>
#include <string>

#include "host/audio/AudioGroup.h"

namespace host {

// One start of a clip on a player, as SilentAudio records it.
struct PlayedClip {
    std::string clip{};
    AudioGroup group = AudioGroup::Sound;
    // The effect player's index in the pool; 0 for the music player.
    std::size_t player = 0;
    // The linear volume it started at (Mixer::Volume of its group).
    float volume = 1.0f;
    // When it started, in the backend's seconds.
    double time = 0.0;
    bool loop = false;

    bool operator==(const PlayedClip&) const = default;
};

}  // namespace host
