#include "sound/PentatonicScale.h"

#include <array>
#include <cmath>

namespace sound_synth {

namespace {

constexpr double kD4 = 293.6648;  // Hz, with A4 at 440 Hz
constexpr std::array<int, PentatonicScale::kDegreesPerOctave> kSemitones = {0, 2, 4, 7, 9};

}  // namespace

double PentatonicScale::frequency(int degree) {
    // Floor division, so negative degrees fall into the octaves below.
    const int octave = degree >= 0 ? degree / kDegreesPerOctave
                                   : -((-degree + kDegreesPerOctave - 1) / kDegreesPerOctave);
    const int step = degree - octave * kDegreesPerOctave;
    const int semitones = 12 * octave + kSemitones[static_cast<std::size_t>(step)];
    return kD4 * std::exp2(semitones / 12.0);
}

}  // namespace sound_synth
