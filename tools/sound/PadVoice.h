#pragma once

#include <vector>

#include "sound/Envelope.h"

namespace sound_synth {

// A soft sustained reed-organ tone (sheng-like) for chords and drones: a few gentle
// harmonics under a slow swell.
class PadVoice {
  public:
    struct Note {
        double frequency;  // Hz
        double amplitude;
        Envelope envelope;  // must end (have a release), which also sets the length
    };

    static std::vector<float> render(const Note& note);
};

}  // namespace sound_synth
