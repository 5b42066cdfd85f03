#pragma once

#include <cstddef>

#include "sound/AudioBuffer.h"

namespace sound_synth {

// Helpers for building a mono effect clip: placing events in seconds, and finishing it.
class EffectClip {
  public:
    static std::ptrdiff_t frameAt(double seconds) {
        return static_cast<std::ptrdiff_t>(seconds * AudioBuffer::kSampleRate + 0.5);
    }
    static std::size_t frames(double seconds) { return static_cast<std::size_t>(frameAt(seconds)); }
    // Fades the clip's edges and sets its peak: every effect starts and ends in silence.
    static void finish(AudioBuffer& clip, float peak, double fadeOut) {
        clip.normalize(peak);
        clip.fadeEdges(0.001, fadeOut);
    }
};

}  // namespace sound_synth
