#pragma once

#include <vector>

#include "sound/AudioBuffer.h"
#include "sound/MusicScore.h"

namespace sound_synth {

// Renders the background music: a plucked zither melody with bass strings and broken
// chords, a soft reed pad and a low drone, in a reverberant room, as one stereo loop of
// MusicScore::kLoopFrames samples. Everything that rings past the end of the loop is wrapped
// to its start and every sustained layer repeats exactly, so the loop plays without a seam.
class MusicLoop {
  public:
    static constexpr float kPeak = 0.45f;  // about -7 dB full scale: moderate beside the effects

    static AudioBuffer render();

  private:
    static void addMelody(AudioBuffer& mix);
    static void addBassStrings(AudioBuffer& mix, const std::vector<int>& roots);
    static void addBrokenChords(AudioBuffer& mix, const std::vector<int>& roots);
    static void addSweeps(AudioBuffer& mix);
    static void addPad(AudioBuffer& mix, const std::vector<int>& roots);
    static void addDrone(AudioBuffer& mix);
};

}  // namespace sound_synth
