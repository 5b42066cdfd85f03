#pragma once

#include <cstddef>
#include <vector>

#include "sound/AudioBuffer.h"

namespace sound_synth {

// A note of the score: start and length in sixteenths from the start of the loop, pitch as a
// degree of the pentatonic scale (PentatonicScale).
struct ScoreNote {
    int start;
    int length;
    int degree;
};

// The composition of the music loop: twenty bars of 4/4 at 75 beats a minute in the D gong
// pentatonic mode, a melody in five four-bar phrases over a two-note harmony per bar.
class MusicScore {
  public:
    static constexpr int kBeatsPerMinute = 75;
    static constexpr int kSixteenthsPerBar = 16;
    static constexpr int kBars = 20;
    // 75 beats a minute makes a sixteenth exactly 8820 samples, so every bar and the loop are
    // whole numbers of samples.
    static constexpr std::size_t kFramesPerSixteenth =
        AudioBuffer::kSampleRate * 60 / (kBeatsPerMinute * 4);
    static_assert(AudioBuffer::kSampleRate * 60 % (kBeatsPerMinute * 4) == 0);
    static constexpr std::size_t kFramesPerBar = kFramesPerSixteenth * kSixteenthsPerBar;
    static constexpr std::size_t kLoopFrames = kFramesPerBar * kBars;

    static double secondsPerSixteenth() {
        return static_cast<double>(kFramesPerSixteenth) / AudioBuffer::kSampleRate;
    }

    static std::vector<ScoreNote> melody();
    // For each bar, the scale degree (0..4, octave of D4) of the root of its harmony; the
    // harmony is the root and the fifth above it (three degrees up).
    static std::vector<int> harmonyRoots();
    // Bars whose last beat sweeps up the strings into the next bar, with the degree the
    // sweep lands on.
    struct Sweep {
        int bar;
        int target;
    };
    static std::vector<Sweep> sweeps();
};

}  // namespace sound_synth
