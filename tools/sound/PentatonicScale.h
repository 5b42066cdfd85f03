#pragma once

namespace sound_synth {

// The gong-mode pentatonic scale on D (D E F# A B), in equal temperament. Degree 0 is D4;
// each five degrees up or down is an octave (degree 5 is D5, degree -1 is B3, -5 is D3).
class PentatonicScale {
  public:
    static constexpr int kDegreesPerOctave = 5;

    static double frequency(int degree);
};

}  // namespace sound_synth
