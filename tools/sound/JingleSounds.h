#pragma once

#include "sound/AudioBuffer.h"

namespace sound_synth {

// The end-of-game phrases, played on the plucked zither: mono effect clips.
class JingleSounds {
  public:
    // A fast run up the pentatonic strings into a bright D major chord with bells.
    static AudioBuffer win();
    // A slow fall in the B minor (yu) mode onto a low B that sighs down in pitch.
    static AudioBuffer lose();
};

}  // namespace sound_synth
